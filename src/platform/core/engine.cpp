/*
 * Advances the game in frames: step() and stepReal() settle on a time step and frame() runs the
 * phases with it. Activation, enabling and disabling meet in reconcileComponent(), which compares
 * what a component should be doing with what it is doing and calls the handlers for the
 * difference. Handlers may change the tree in mid-pass, so call lists are walked by index,
 * removals leave null holes, and requested destruction waits for the end of the frame. Delayed
 * calls and routines store absolute times on the shared clock, so the clock has to advance before
 * they are checked.
 */
#include "platform/core/engine.h"

#include <algorithm>

#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/time/tween.h"

namespace sw {

namespace detail {
// Points into the engine that g_current names. The constructor and destructor change the two
// together, so they must stay a pair.
const Clock* g_clock = nullptr;
}  // namespace detail

namespace {
// The newest living engine. Each engine remembers the one before it in previous_ as a plain
// pointer, so nested engines have to be destroyed in reverse order of creation.
Engine* g_current = nullptr;
// Waits compare against a clock summed from float steps; this keeps 1.05 s at 60 fps from
// landing a frame late on rounding alone.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// The standard heap functions keep the largest element in front, so "later" has to compare as
// "less" for the earliest call to surface. Equal due times fall back to seq: two calls both due at
// 2.0 run in the order they were scheduled.
bool Engine::invokeLater(const InvokeEntry& a, const InvokeEntry& b) {
    if (a.due != b.due) return a.due > b.due;
    return a.seq > b.seq;
}

Engine::Engine(EngineConfig cfg) : cfg_(cfg), startedAt_(std::chrono::steady_clock::now()) {
    previous_ = g_current;
    // Set before the subsystems are built, so Engine::current() already answers inside their
    // constructors.
    g_current = this;
    detail::g_clock = &clock_;
    tweens_ = std::make_unique<TweenSystem>(*this);
    scenes_ = std::make_unique<SceneManager>(*this);
    input_ = std::make_unique<InputSystem>(*this);
    // Room for what a level's play keeps in flight at once, taken now so that play never grows
    // these lists (a list growing mid-level is an allocation in a frame that should make none).
    invokes_.reserve(kWorkRoom);
    routines_.reserve(kWorkRoom);
    spareRoutines_.reserve(kWorkRoom);
    destroyObjects_.reserve(kWorkRoom);
    destroyComponents_.reserve(kWorkRoom);
    for (size_t i = 0; i < kSpareRoutineStates; ++i)
        spareRoutines_.push_back(std::make_unique<RoutineState>());
}

Engine::~Engine() {
    // Free everything, persistent objects included, then the rest of the engine.
    while (!roots_.empty()) destroyImmediate(roots_.back());
    // Behaviours destroy and clear the handles of their suspended routines when they die, so the
    // null check keeps a handle from being destroyed twice.
    for (auto& r : routines_)
        if (r->handle) r->handle.destroy();
    routines_.clear();
    // Subsystems go in reverse order of creation; later ones may use earlier ones.
    for (auto it = ownedOrder_.rbegin(); it != ownedOrder_.rend(); ++it) {
        EngineSystem* s = *it;
        // Taken out of the phase list before its owner frees it, so systems_ never holds a
        // dangling pointer while the remaining systems shut down.
        removeSystem(s);
        for (auto o = owned_.begin(); o != owned_.end(); ++o)
            if (o->second.get() == s) {
                owned_.erase(o);
                break;
            }
    }
    scenes_.reset();
    input_.reset();
    tweens_.reset();
    if (g_current == this) {
        g_current = previous_;
        detail::g_clock = previous_ ? &previous_->clock_ : nullptr;
    }
}

// Needs a living engine, as the pointer is not checked. Code that may run without one has to ask
// currentOrNull().
Engine& Engine::current() {
    return *g_current;
}
Engine* Engine::currentOrNull() {
    return g_current;
}

// Takes no ownership. The phase loops read the size again on each turn, so a system added during a
// phase still gets its call in that phase.
void Engine::addSystem(EngineSystem* s) {
    systems_.push_back(s);
}
void Engine::removeSystem(EngineSystem* s) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), s), systems_.end());
}

void Engine::step() {
    frame(cfg_.fixedStep);
}

// The first call switches realtimeSinceStartup to the steady clock for good. The step itself is
// clamped: with the default maxDelta a stall of 2 s advances the game by 0.25 s, and a negative
// elapsed time counts as 0.
void Engine::stepReal(double elapsed) {
    realClock_ = true;
    frame(std::min(std::max(elapsed, 0.0), cfg_.maxDelta));
}

void Engine::frame(double dt) {
    // 1. clocks
    clock_.frameCount++;
    // Only the scaled pair follows timeScale. With dt 0.02 and a scale of 0.5, time gains 0.01 and
    // unscaledTime gains 0.02; at a scale of 0, game time stands still while frames and unscaled
    // time go on.
    clock_.unscaledDeltaTime = static_cast<float>(dt);
    clock_.deltaTime = static_cast<float>(dt * clock_.timeScale);
    clock_.unscaledTime += dt;
    clock_.time += dt * clock_.timeScale;
    clock_.realtimeSinceStartup =
        realClock_
            ? std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt_).count()
            : clock_.unscaledTime;
    input_->beginFrame();
    // 2. start handlers
    runStarts();
    // 3, 4. contacts, pointer
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->PhysicsPhase();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->PointerPhase();
    // 5. per-frame
    runUpdates(false);
    // 6. delayed calls, routines
    runInvokes();
    runRoutines();
    // 7. tweens
    tweens_->update();
    // 8. late per-frame
    runUpdates(true);
    // end of frame
    endOfFrame();
    // Runs after the queued destruction, so systems see the tree without the objects freed in this
    // frame.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndOfFrame();
    // 9. render
    if (renderEnabled)
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Render();
}

// ---- activation ----

void Engine::reconcileTree(Object* root) {
    // Snapshot first: handlers may change the tree, and every change reconciles what it
    // touched itself, so this pass only has to re-check each object it knew about.
    if (static_cast<int>(snapshots_.size()) <= snapshotDepth_) snapshots_.emplace_back();
    // One buffer for each nesting depth, since a handler can start another reconcile while this
    // one is still walking its list. The list grows as it is read, which puts parents ahead of
    // their children.
    std::vector<Object*>& list = snapshots_[static_cast<size_t>(snapshotDepth_)];
    list.clear();
    list.push_back(root);
    for (size_t i = 0; i < list.size(); ++i)
        for (Object* c : list[i]->children()) list.push_back(c);
    ++snapshotDepth_;
    // Looked up through snapshots_ on each turn because a nested call may grow that vector and
    // move the buffers, which would leave the reference above dangling.
    for (size_t i = 0; i < snapshots_[static_cast<size_t>(snapshotDepth_ - 1)].size(); ++i)
        reconcileObject(snapshots_[static_cast<size_t>(snapshotDepth_ - 1)][i]);
    --snapshotDepth_;
}

// wasActive_ holds the state at the last visit, so routines are stopped only on the change from
// active to inactive, and before the components get their disable handlers.
void Engine::reconcileObject(Object* o) {
    bool active = o->activeInHierarchy();
    if (o->wasActive_ && !active) stopRoutinesOf(o);
    o->wasActive_ = active;
    for (size_t i = 0; i < o->components_.size(); ++i) reconcileComponent(o->components_[i]);
}

// Safe to call again from inside the handlers it triggers: each flag is set before its handler
// runs, so a nested call sees the new state and does not repeat the work. If OnEnable() disables
// its own behaviour, the nested call runs OnDisable() before OnEnable() has returned.
void Engine::reconcileComponent(Component* c) {
    Object* o = c->object_;
    auto activeNow = [&] { return o->activeInHierarchy(); };
    if (!c->awake_ && activeNow()) {
        c->awake_ = true;
        c->Awake();
    }
    Behaviour* b = c->behaviour_;
    if (!b) return;
    // Activity is asked again here rather than reused, because Awake() may have deactivated the
    // object.
    bool want = b->enabled_ && activeNow() && c->awake_;
    if (want && !b->running_) {
        b->running_ = true;
        // A behaviour joins the update list only once its Start() has run, so the first enabling
        // goes through the start queue and later ones go straight to the list.
        if (b->started_)
            addToUpdate(b);
        else
            queueStart(b);
        b->OnEnable();
    } else if (!want && b->running_) {
        b->running_ = false;
        removeFromUpdate(b);
        b->OnDisable();
    }
}

// The flag allows one queue entry per behaviour, however often it is switched off and on before
// the queue runs.
void Engine::queueStart(Behaviour* b) {
    if (b->startQueued_) return;
    b->startQueued_ = true;
    startQueue_.emplace_back(b);
}

void Engine::runStarts() {
    // Behaviours enabled by a start handler also start in this pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Behaviour* b = startQueue_[i].get();
        if (!b) continue;
        // Cleared even when the behaviour is skipped below. One that was disabled before its first
        // Start() can then be queued again when it is next enabled.
        b->startQueued_ = false;
        if (!b->running_ || b->started_) continue;
        b->started_ = true;
        b->Start();
        // Start() may have disabled the behaviour, in which case it must stay out of the update
        // list.
        if (b->running_) addToUpdate(b);
    }
    startQueue_.clear();
}

void Engine::addToUpdate(Behaviour* b) {
    // Start() can switch its behaviour off and on, which already adds it through
    // reconcileComponent(). Without this check runStarts() would then list it twice.
    if (b->updateSlot_ >= 0) return;
    b->updateSlot_ = static_cast<int32_t>(updateList_.size());
    updateList_.push_back(b);
    // Only classes with a late update of their own get that call.
    if (b->classInfo().lateUpdate) {
        b->lateSlot_ = static_cast<int32_t>(lateList_.size());
        lateList_.push_back(b);
    }
}

void Engine::removeFromUpdate(Behaviour* b) {
    if (b->updateSlot_ < 0) return;
    // Nulled rather than erased, because a pass may be walking this list and erasing would shift
    // its neighbours. Compact() closes the hole later, and the counter tells it there is work.
    updateList_[static_cast<size_t>(b->updateSlot_)] = nullptr;
    b->updateSlot_ = -1;
    ++updateHoles_;
    if (b->lateSlot_ >= 0) {
        lateList_[static_cast<size_t>(b->lateSlot_)] = nullptr;
        b->lateSlot_ = -1;
        ++lateHoles_;
    }
}

namespace {
// Drops the holes of a call list, keeping its order and each behaviour's slot in it.
void Compact(std::vector<Behaviour*>& list, size_t& holes, int32_t Behaviour::*slot) {
    // Surviving entries slide down over the holes. For [A, null, C], C moves to index 1, its slot
    // becomes 1 and the list shrinks to 2. The slots must follow, since removeFromUpdate() uses
    // them as indices.
    if (holes == 0) return;
    size_t w = 0;
    for (size_t r = 0; r < list.size(); ++r) {
        Behaviour* b = list[r];
        if (!b) continue;
        b->*slot = static_cast<int32_t>(w);
        list[w++] = b;
    }
    list.resize(w);
    holes = 0;
}
}  // namespace

void Engine::runUpdates(bool late) {
    // Behaviours added during the pass wait for the next frame.
    std::vector<Behaviour*>& list = late ? lateList_ : updateList_;
    // Fixed before the first call. Entries are never moved during the pass, so index i keeps its
    // meaning even if a handler adds or removes behaviours.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i];
        if (!b) continue;
        if (late)
            b->LateUpdate();
        else
            b->Update();
    }
    Compact(updateList_, updateHoles_, &Behaviour::updateSlot_);
    Compact(lateList_, lateHoles_, &Behaviour::lateSlot_);
}

// Gathers the targets first and calls them afterwards, so handlers are free to change the tree.
// Each target is checked again before its call, as an earlier handler may have disabled or freed
// it. Pushing in reverse makes the stack yield hierarchy order: for root A with children a1 and
// a2, then root B, the calls go A, a1, a2, B.
void Engine::broadcast(void (*fn)(Behaviour*, bool), bool arg) {
    std::vector<Ref<Behaviour>> targets;
    std::vector<Object*> stack(roots().rbegin(), roots().rend());
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        for (Component* c : o->components_)
            if (Behaviour* b = c->behaviour_)
                if (b->running_) targets.emplace_back(b);
        const auto& children = o->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
    }
    for (auto& r : targets)
        if (Behaviour* b = r.get())
            if (b->running_) fn(b, arg);
}

void Engine::sendFocus(bool focused) {
    broadcast([](Behaviour* b, bool v) { b->OnApplicationFocus(v); }, focused);
}
void Engine::sendPause(bool paused) {
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->ApplicationPaused(paused);
    broadcast([](Behaviour* b, bool v) { b->OnApplicationPause(v); }, paused);
}
void Engine::sendQuit() {
    broadcast([](Behaviour* b, bool) { b->OnApplicationQuit(); }, false);
}

// ---- destruction ----

void Engine::requestDestroy(Object* o) {
    if (o->destroyPending_) return;
    o->destroyPending_ = true;
    destroyObjects_.push_back(o);
    // Stores the index plus one, so that 0 can mean "not queued". The first object queued sits at
    // index 0 and gets slot 1, and freeTree() subtracts the one again.
    o->queueSlot_ = static_cast<uint32_t>(destroyObjects_.size());
}

void Engine::requestDestroy(Component* c) {
    if (c->destroyPending_) return;
    c->destroyPending_ = true;
    destroyComponents_.push_back(c);
    c->queueSlot_ = static_cast<uint32_t>(destroyComponents_.size());
}

void Engine::endOfFrame() {
    // Destroy handlers may destroy more; those go in this same pass.
    for (size_t i = 0; i < destroyComponents_.size(); ++i) {
        Component* c = destroyComponents_[i];
        if (c) destroyComponentNow(c);
    }
    destroyComponents_.clear();
    for (size_t i = 0; i < destroyObjects_.size(); ++i) {
        Object* o = destroyObjects_[i];
        // An entry is null if the object was already freed with an ancestor, as when a parent and
        // its child are both queued and the parent comes first.
        if (o) destroyNow(o);
    }
    destroyObjects_.clear();
}

void Engine::destroyComponentNow(Component* c) {
    Object* o = c->object_;
    Behaviour* b = c->behaviour_;
    if (b && b->running_) {
        b->running_ = false;
        removeFromUpdate(b);
        b->OnDisable();
    }
    // A component whose object was never active has not had Awake(), so it gets no OnDestroy()
    // either.
    if (c->awake_) c->OnDestroy();
    auto& list = o->components_;
    list.erase(std::remove(list.begin(), list.end(), c), list.end());
    if (tweens_) tweens_->targetGone(c);
    // Ended before the delete so that delayed calls watching this lifetime expire. They hold a
    // plain pointer to the target, and runInvokes() relies on the watch before it uses that
    // pointer.
    c->lifetime_.end();
    delete c;
}

// Works in three passes over the subtree: disable, OnDestroy(), then free. Nothing in it is
// deleted until the last handler has run, so a handler can still reach its parent, children and
// sibling components.
void Engine::destroyNow(Object* o) {
    // Deactivate first so the whole subtree gets its disable handlers and its routines stop.
    o->destroyPending_ = true;
    if (o->activeSelf_) {
        o->activeSelf_ = false;
        reconcileTree(o);
    }
    // A buffer kept from earlier frees (by depth: a destroy handler may free another tree).
    if (static_cast<int>(snapshots_.size()) <= snapshotDepth_) snapshots_.emplace_back();
    const auto depth = static_cast<size_t>(snapshotDepth_++);
    snapshots_[depth].assign(1, o);
    for (size_t i = 0; i < snapshots_[depth].size(); ++i)
        for (Object* c : snapshots_[depth][i]->children()) snapshots_[depth].push_back(c);
    for (size_t k = 0; k < snapshots_[depth].size(); ++k) {
        Object* x = snapshots_[depth][k];
        for (size_t i = 0; i < x->components_.size(); ++i) {
            Component* c = x->components_[i];
            if (c->awake_) {
                // Cleared before the call so that a component cannot get OnDestroy() twice if its
                // handler leads back here.
                c->awake_ = false;
                c->OnDestroy();
            }
        }
    }
    --snapshotDepth_;
    o->detach();
    freeTree(o);
}

// Frees children before their parent. It calls no disable or destroy handlers, so destroyNow()
// must have run those first. What remains is to remove the plain pointers that the queues, call
// lists, tweens and systems still hold.
void Engine::freeTree(Object* o) {
    for (Object* c : o->children_) {
        if (!c) continue;
        c->parent_ = nullptr;
        freeTree(c);
    }
    o->children_.clear();
    // Still queued for the end of the frame: that entry goes, in O(1).
    if (o->queueSlot_) destroyObjects_[o->queueSlot_ - 1] = nullptr;
    for (Component* c : o->components_) {
        if (c->queueSlot_) destroyComponents_[c->queueSlot_ - 1] = nullptr;
        if (Behaviour* b = c->behaviour_) {
            removeFromUpdate(b);
            b->StopAllRoutines();
        }
        if (tweens_) tweens_->targetGone(c);
        c->lifetime_.end();
    }
    if (tweens_) tweens_->targetGone(o);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->ObjectDestroyed(o);
    o->lifetime_.end();
    delete o;
}

void Engine::destroyImmediate(Object* o) {
    destroyNow(o);
}

void Engine::destroySceneObjects() {
    // Copied out first, because each destroyNow() changes the root list.
    std::vector<Object*> doomed;
    for (Object* r : roots())
        if (!r->persistent_) doomed.push_back(r);
    for (Object* r : doomed) destroyNow(r);
}

// ---- delayed calls ----

void Engine::schedule(Behaviour* b, const OpDesc* op, double delay, double repeat) {
    // The due time is absolute game time: at time 10 a delay of 2 gives 12, and a negative delay
    // counts as 0. A call due at once still runs in the current frame if it was scheduled before
    // or during runInvokes().
    invokes_.push_back(
        {clock_.time + std::max(0.0, delay), invokeSeq_++, repeat, b, b->lifetime().watch(), op});
    std::push_heap(invokes_.begin(), invokes_.end(), invokeLater);
}

void Engine::cancel(const Behaviour* b, const OpDesc* op) {
    // Dropped now rather than when due, so calls cancelled early do not pile up.
    const auto end = std::remove_if(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& e) {
        return e.target == b && (op == nullptr || e.op == op);
    });
    if (end == invokes_.end()) return;
    invokes_.erase(end, invokes_.end());
    // Removing entries from the middle breaks the heap order, so it has to be rebuilt before the
    // next push or pop.
    std::make_heap(invokes_.begin(), invokes_.end(), invokeLater);
}

bool Engine::isInvoking(const Behaviour* b, const OpDesc* op) const {
    for (const auto& e : invokes_)
        if (e.target == b && !e.watch.expired() && (!op || e.op == op)) return true;
    return false;
}

size_t Engine::pendingInvokeCount() const {
    size_t n = 0;
    for (const auto& e : invokes_)
        if (!e.watch.expired()) ++n;
    return n;
}

// Runs whatever is due, in order of due time. The loop looks at the heap afresh after each call,
// so calls added or cancelled by an operation take effect in the same pass.
void Engine::runInvokes() {
    while (!invokes_.empty() && invokes_.front().due <= clock_.time + kTimeEpsilon) {
        std::pop_heap(invokes_.begin(), invokes_.end(), invokeLater);
        InvokeEntry e = std::move(invokes_.back());
        invokes_.pop_back();
        if (e.watch.expired()) continue;
        if (e.repeat > 0) {
            InvokeEntry next = e;
            // Counts from the due time rather than from now, so repeats do not drift and a long
            // frame catches up. With a repeat of 0.1, a due time of 1.0 and the clock at 1.25, the
            // call runs for 1.0, 1.1 and 1.2 in this frame. The next entry is queued before the
            // operation runs, which lets the operation cancel its own repeat.
            next.due = e.due + e.repeat;
            next.seq = invokeSeq_++;
            invokes_.push_back(std::move(next));
            std::push_heap(invokes_.begin(), invokes_.end(), invokeLater);
        }
        e.op->call(e.target, 0);
    }
}

// ---- routines ----

namespace detail {
void SuspendGame(RoutineState* s, double seconds) {
    s->wait = WaitKind::GameTime;
    s->wakeAt = Engine::current().clock_.time + seconds;
}
void SuspendUnscaled(RoutineState* s, double seconds) {
    s->wait = WaitKind::Unscaled;
    s->wakeAt = Engine::current().clock_.unscaledTime + seconds;
}
void SuspendFrames(RoutineState* s, int frames) {
    s->wait = WaitKind::Frames;
    // With frameCount at 100, a wait of 1 frame wakes at 101, which runRoutines() first sees in
    // the next frame.
    s->wakeFrame = Engine::current().clock_.frameCount + frames;
}
}  // namespace detail

// Runs the routine at once up to its first suspension, so it may already have finished when the id
// is returned. An empty routine or an inactive object gives an empty id.
RoutineId Engine::startRoutine(Behaviour* b, Routine r) {
    Routine::Handle h = r.release();
    if (!h) return {};
    if (!b->object()->activeInHierarchy()) {
        log::Warn("routine not started: '" + b->object()->name + "' is inactive");
        // release() handed the coroutine over to this function, so it has to be destroyed here or
        // it would leak.
        h.destroy();
        return {};
    }
    // States of finished routines are kept for the next ones.
    std::unique_ptr<RoutineState> s;
    if (spareRoutines_.empty()) {
        s = std::make_unique<RoutineState>();
    } else {
        s = std::move(spareRoutines_.back());
        spareRoutines_.pop_back();
        *s = RoutineState{};
    }
    s->handle = h;
    s->owner = b;
    s->id = nextRoutineId_++;
    h.promise().state = s.get();
    RoutineState* raw = s.get();
    routines_.push_back(std::move(s));
    // Linked in at the head of the owner's list, which lets finishRoutine() unlink it later
    // without a search.
    raw->ownerNext = b->routines_;
    if (b->routines_) b->routines_->ownerPrev = raw;
    b->routines_ = raw;
    ++b->routineCount_;
    RoutineId id{raw->id};
    resumeRoutine(raw);
    return id;
}

void Engine::resumeRoutine(RoutineState* s) {
    // Reset before resuming, so that a wait set by the routine's body is not overwritten. While
    // running is set, a stop request only marks the state; the coroutine is destroyed below, once
    // control has come back out of it.
    s->wait = WaitKind::None;
    s->running = true;
    s->handle.resume();
    s->running = false;
    if (s->stopped || s->handle.done()) finishRoutine(s);
}

// Ends the coroutine and unlinks it from its owner, but leaves the state in routines_, since
// runRoutines() may be walking that list. The owner is already null if the behaviour died while
// the routine was running.
void Engine::finishRoutine(RoutineState* s) {
    if (s->handle) {
        s->handle.destroy();
        s->handle = {};
    }
    if (Behaviour* b = s->owner) {
        if (s->ownerPrev)
            s->ownerPrev->ownerNext = s->ownerNext;
        else
            b->routines_ = s->ownerNext;
        if (s->ownerNext) s->ownerNext->ownerPrev = s->ownerPrev;
        s->ownerPrev = s->ownerNext = nullptr;
        --b->routineCount_;
        s->owner = nullptr;
    }
    s->stopped = true;
    routinesDirty_ = true;
}

void Engine::stopRoutine(RoutineState* s) {
    if (s->stopped) return;
    s->stopped = true;
    // A routine that stops itself is destroyed once it reaches its next suspension.
    if (!s->running) finishRoutine(s);
}

void Engine::stopRoutinesOf(Object* o) {
    for (Component* c : o->components_)
        if (Behaviour* b = c->behaviour_) b->StopAllRoutines();
}

void Engine::runRoutines() {
    // Routines started during this pass have just run to their first suspension, so they are not
    // looked at again until the next frame.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineState* s = routines_[i].get();
        if (s->stopped || s->running) continue;
        bool due = false;
        switch (s->wait) {
            case WaitKind::GameTime:
                due = clock_.time + kTimeEpsilon >= s->wakeAt;
                break;
            case WaitKind::Unscaled:
                due = clock_.unscaledTime + kTimeEpsilon >= s->wakeAt;
                break;
            case WaitKind::Frames:
                due = clock_.frameCount >= s->wakeFrame;
                break;
            case WaitKind::None:
                due = true;
                break;
        }
        if (due) resumeRoutine(s);
    }
    if (routinesDirty_) {
        size_t kept = 0;
        for (size_t i = 0; i < routines_.size(); ++i) {
            // Finished states go to the spare list for startRoutine() to reuse, and the others
            // close ranks in their old order. This waits until the pass is over because it changes
            // the indices.
            if (routines_[i]->stopped && !routines_[i]->running)
                spareRoutines_.push_back(std::move(routines_[i]));
            else
                routines_[kept++] = std::move(routines_[i]);
        }
        routines_.resize(kept);
        routinesDirty_ = false;
    }
}

// ---- behaviour ----

void Behaviour::setEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    // Without an object only the flag is stored, to be read when the component is next reconciled.
    if (object()) object()->engine().reconcileComponent(this);
}

static const OpDesc* FindOp(const Behaviour* b, std::string_view op) {
    const OpDesc* d = b->classInfo().findOp(op);
    if (!d)
        log::Error("'" + b->object()->name + "': " + b->classInfo().name + " has no operation '" +
                   std::string(op) + "'");
    return d;
}

void Behaviour::Invoke(std::string_view op, float seconds) {
    if (const OpDesc* d = FindOp(this, op)) object()->engine().schedule(this, d, seconds, 0);
}

void Behaviour::InvokeRepeating(std::string_view op, float seconds, float repeatRate) {
    const OpDesc* d = FindOp(this, op);
    if (!d) return;
    if (repeatRate <= 0) {
        log::Warn("InvokeRepeating('" + std::string(op) + "') with a repeat rate of 0 runs once");
        repeatRate = 0;
    }
    object()->engine().schedule(this, d, seconds, repeatRate);
}

void Behaviour::CancelInvoke(std::string_view op) {
    // Looks the name up directly instead of through FindOp(), so cancelling an unknown operation
    // does nothing and logs nothing.
    if (const OpDesc* d = classInfo().findOp(op)) object()->engine().cancel(this, d);
}

void Behaviour::CancelInvoke() {
    object()->engine().cancel(this, nullptr);
}

bool Behaviour::IsInvoking(std::string_view op) const {
    const OpDesc* d = classInfo().findOp(op);
    return d && object()->engine().isInvoking(this, d);
}

// Runs the operation immediately with the given argument, while delayed calls pass 0. The result
// tells whether the operation exists, not how it went.
bool Behaviour::CallOperation(std::string_view op, int arg) {
    const OpDesc* d = FindOp(this, op);
    if (!d) return false;
    d->call(this, arg);
    return true;
}

RoutineId Behaviour::StartRoutine(Routine r) {
    return object()->engine().startRoutine(this, std::move(r));
}

// Searches only this behaviour's own routines, so the id of a finished routine or of another
// behaviour's routine is ignored.
void Behaviour::StopRoutine(RoutineId id) {
    for (RoutineState* s = routines_; s; s = s->ownerNext)
        if (s->id == id.id) {
            object()->engine().stopRoutine(s);
            return;
        }
}

void Behaviour::StopAllRoutines() {
    if (!routines_) return;
    Engine& e = object()->engine();
    // From the head again after each stop: ending one routine may end others of ours. One
    // that is running stays listed, stopped, until its next suspension.
    for (;;) {
        RoutineState* s = routines_;
        while (s && s->stopped) s = s->ownerNext;
        if (!s) return;
        e.stopRoutine(s);
    }
}

Behaviour::~Behaviour() {
    // A routine still suspended holds a pointer to us; it must not outlive us.
    for (RoutineState* s = routines_; s;) {
        RoutineState* next = s->ownerNext;
        // A running coroutine cannot be destroyed from within itself. It is only marked stopped,
        // and resumeRoutine() destroys it when it next suspends or ends.
        if (s->handle && !s->running) {
            s->handle.destroy();
            s->handle = {};
        }
        s->owner = nullptr;
        s->ownerPrev = s->ownerNext = nullptr;
        s->stopped = true;
        s = next;
    }
    routines_ = nullptr;
    routineCount_ = 0;
}

// ---- time ----

float Time::time() {
    return static_cast<float>(Engine::current().clock().time);
}
float Time::unscaledTime() {
    return static_cast<float>(Engine::current().clock().unscaledTime);
}
float Time::unscaledDeltaTime() {
    return Engine::current().clock().unscaledDeltaTime;
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(Engine::current().clock().realtimeSinceStartup);
}
float Time::timeScale() {
    return Engine::current().clock().timeScale;
}
void Time::setTimeScale(float s) {
    // Negative scales become 0, so game time can pause but not run backwards.
    Engine::current().clock().timeScale = s < 0 ? 0 : s;
}
int64_t Time::frameCount() {
    return Engine::current().clock().frameCount;
}
// Keeps the precision that time() loses in its cast to float. Past 131072 s, neighbouring floats
// are 1/64 s apart, about one frame at 60 fps.
double Time::timeD() {
    return Engine::current().clock().time;
}
double Time::unscaledTimeD() {
    return Engine::current().clock().unscaledTime;
}

}  // namespace sw
