/*
 * Turns what the current step needs into pointer events, one small move per frame. BeforeFrame
 * first sends a release still owed for a tap, then lets an ad, the description screen or the pause
 * screen claim the frame; otherwise it carries out the want that Decide picks and Considered may
 * hold back. held_, placing_ and tracing_ each mark a finger that is down for a different reason,
 * and the gesture code relies on at most one of them being set. Every gesture works in screen
 * pixels from pointer_, the last position sent, and taps are spaced on the unscaled clock through
 * lastTap_.
 */
#include "app/autoplay/autoplayer.h"

#include <algorithm>
#include <cmath>

#include "app/autoplay/ad_on_screen.h"
#include "gameplay/game_manager.h"
#include "gameplay/gp_ui_manager.h"
#include "platform/draw/render.h"
#include "platform/headless/script.h"
#include "platform/physics/physics2d.h"
#include "platform/services/ad_overlay.h"
#include "platform/time/time.h"
#include "procedure/input_thro_col.h"
#include "procedure/level_manager.h"
#include "procedure/step.h"
#include "procedure/sub_step.h"

namespace sw {

namespace {

// A player lifts the finger between taps; the game's tap limits are one a second.
constexpr double kTapInterval = 1.05;
// How far the finger travels in one frame while carrying a tool, in world units.
constexpr float kCarryStep = 0.45f;
// Rubbing: a stroke of this many world units, ten frames one way and two frames back.
constexpr float kRubStroke = 0.5f;
// Seconds a player takes to read a new step's notice before pressing one of its buttons.
constexpr double kReadTime = 1.2;
// The unhurried player: seconds spent reading a new step's notice, and finding each new
// target; its carrying speed as a share of the quick player's.
constexpr double kReadNotice = 2.5;
constexpr double kFindTarget = 0.8;
// Applied to kCarryStep this gives 0.15 world units a frame instead of 0.45.
constexpr float kUnhurriedCarry = 1.0f / 3;

// Accepts null, so callers can pass an unset reference straight in. A tool without a box collider
// still counts as usable; one whose box is switched off does not.
bool Usable(const DragInput* tool) {
    if (!tool || !tool->object()->activeInHierarchy() || !tool->enabled()) return false;
    const BoxCollider2D* box = tool->object()->getComponent<BoxCollider2D>();
    return !box || box->enabled();
}

// Depth first, a parent before its children. An inactive object rules out its whole subtree, while
// a tagged object whose collider is missing or disabled is passed over and its children are still
// searched.
Object* FindTagged(Object* root, const std::string& tag) {
    if (!root || !root->activeInHierarchy()) return nullptr;
    if (root->tag == tag) {
        const Collider2D* c = root->getComponent<Collider2D>();
        if (c && c->enabled()) return root;
    }
    for (Object* child : root->children())
        if (Object* found = FindTagged(child, tag)) return found;
    return nullptr;
}

// Tests only descendants, not `o` itself, and unlike FindTagged ignores whether they are active.
Object* FindTip(Object* o) {
    for (Object* child : o->children()) {
        if (child->tag == "ToolHit") return child;
        if (Object* found = FindTip(child)) return found;
    }
    return nullptr;
}

// Prefers the middle of the collider to the object's position, which may lie off the area a press
// has to hit.
Vec3 CentreOf(const Object* o) {
    if (const Collider2D* c = o->getComponent<Collider2D>()) {
        Vec2 lo, hi;
        c->bounds(lo, hi);
        return {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, 0};
    }
    return o->position();
}

Level_Manager* Level() {
    GameManager* gm = GameManager::Instance;
    return gm ? gm->current_Level.get() : nullptr;
}

// Where the finger sits in frame f of a rubbing stroke, as a share of the stroke, centred on
// the anchor: ten frames forward, two frames back.
float StrokeAt(int f) {
    // Frames 0 to 9 run from -0.4 to 0.5 in steps of 0.1, frame 10 is back at 0 and frame 11 at
    // -0.5, so frame 12 carries on at -0.4 without a jump.
    const int k = f % 12;
    return k < 10 ? -0.5f + 0.1f * static_cast<float>(k + 1)
                  : 0.5f - 0.5f * static_cast<float>(k - 9);
}

}  // namespace

Vec2 Autoplayer::ToScreen(Vec3 world) const {
    if (Camera* cam = Camera::main()) {
        Vec3 s = cam->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    return {};
}

Vec3 Autoplayer::ToWorld(Vec2 screen) const {
    return engine_.input().screenToWorld(screen);
}

Vec3 Autoplayer::patientPoint() const {
    // The patient lies in the middle of the view, clear of the screens' buttons.
    if (Camera* cam = Camera::main()) {
        Vec2 c = cam->viewRect().center();
        return {c.x, c.y, 0};
    }
    return {};
}

// Looks from the most specific source to the most general: the sub-steps in list order, the step's
// placeholder, everything under the step, and last the level's shared tool. A tool that is not
// usable falls through to the next source, so null means that none of them has one ready.
DragInput* Autoplayer::StepTool() const {
    GameManager* gm = GameManager::Instance;
    Step* step = gm ? gm->currentStep.get() : nullptr;
    if (!step) return nullptr;
    for (const Ref<SubStep>& s : step->_subSteps) {
        if (!s) continue;
        if (s->dragColInput && Usable(s->dragColInput->Draginput))
            return s->dragColInput->Draginput;
        if (Usable(s->dragInput)) return s->dragInput;
    }
    if (Object* p = step->Placeholder.get())
        if (DragInput* d = p->getComponentInChildren<DragInput>(); Usable(d)) return d;
    for (DragInput* d : step->object()->getComponentsInChildren<DragInput>())
        if (Usable(d)) return d;
    Level_Manager* level = Level();
    if (level && Usable(level->DragTool)) return level->DragTool;
    return nullptr;
}

// The sub-step's own tools come first because StepTool starts from the first sub-step in the list,
// whose tool may belong to another task.
DragInput* Autoplayer::toolFor(const SubStep& s) const {
    if (s.dragColInput && Usable(s.dragColInput->Draginput)) return s.dragColInput->Draginput;
    if (Usable(s.dragInput)) return s.dragInput;
    return StepTool();
}

// A sub-step with its own collider input is rubbed there. Otherwise the step's tagged colliders
// are tried, and `worksOn` is the fallback when the step has neither tag.
Object* Autoplayer::rubTargetFor(const SubStep& s, Object* worksOn) const {
    if (s.dragColInput) return s.dragColInput->object();
    GameManager* gm = GameManager::Instance;
    Step* step = gm ? gm->currentStep.get() : nullptr;
    if (step) {
        if (Object* t = FindTagged(step->object(), "TaskCollider")) return t;
        if (Object* t = FindTagged(step->object(), "SinglTask")) return t;
    }
    return worksOn;
}

// `screen` is written only on success, so a caller must test the result before using it.
bool Autoplayer::buttonFor(const Component& target, const std::string& operation, int argument,
                           Vec2& screen) const {
    TapTarget t;
    if (!FindCallTarget(engine_, &target, operation, argument, t)) return false;
    screen = t.screen;
    return true;
}

// Sub-steps are asked in list order and the first complete want wins. Tap, Press and Trace are
// complete as they are, Reach and Rub need both a tool and a target, and Place needs a target. An
// incomplete want or a Wait passes the turn on, so one idle sub-step does not block the next; the
// step's trigger and its relays are tried only after all of them.
AutoplayWant Autoplayer::Decide() const {
    GameManager* gm = GameManager::Instance;
    if (!gm || gm->IsGamePlayHalted) return AutoplayWant::Wait();
    Step* step = gm->currentStep.get();
    if (!step || !step->isActiveAndEnabled() || step->completing()) return AutoplayWant::Wait();
    bool anyRunning = false;
    for (const Ref<SubStep>& s : step->_subSteps) {
        if (!s || !s->object()->activeInHierarchy()) continue;
        // Set even when the sub-step then asks to wait, which keeps the plain click at the end
        // from tapping the patient while a sub-step runs by itself.
        anyRunning = true;
        AutoplayWant w = AutoplayMoves::Play(*s, *this);
        if (w.kind == AutoplayWant::Kind::Tap || w.kind == AutoplayWant::Kind::Press ||
            w.kind == AutoplayWant::Kind::Trace)
            return w;
        if (w.kind != AutoplayWant::Kind::Wait && w.tool && w.target) return w;
        if (w.kind == AutoplayWant::Kind::Place && w.target) return w;
    }
    // The step's trigger: its main target while the placeholder still waits for the tool.
    Object* placeholder = step->TrayObjectPlaceHolder.get();
    if (placeholder && placeholder->activeInHierarchy()) {
        // The step's own collider is preferred; the search widens to the whole level only when the
        // step has none active.
        Object* target = FindTagged(step->object(), "TaskCollider");
        if (!target)
            if (Level_Manager* level = Level())
                target = FindTagged(level->object(), "TaskCollider");
        if (DragInput* tool = StepTool(); tool && target)
            return AutoplayWant::ReachWith(tool, target);
    }
    // Relay targets that start one sub-step each.
    for (InputThroCol* relay : step->object()->getComponentsInChildren<InputThroCol>()) {
        if (relay->MultiAction || relay->TaskActive) continue;
        DragInput* tool = Usable(relay->Draginput) ? relay->Draginput.get() : StepTool();
        if (tool) return AutoplayWant::ReachWith(tool, relay->object());
    }
    if (step->_input == InputType::Click && !anyRunning) return AutoplayWant::TapAt(patientPoint());
    return AutoplayWant::Wait();
}

// Sends the press alone. The release goes out on the next call of BeforeFrame or
// TapButtonAfterLevel, so the engine steps once with the finger down.
void Autoplayer::Tap(Vec2 screen) {
    pointer_ = screen;
    engine_.input().push(InputSystem::EventKind::Press, screen);
    pendingRelease_ = true;
    lastTap_ = engine_.clock().unscaledTime;
}

// Lifts the finger where it last was and forgets tool, piece and rub anchor together. lastTap_
// stays as it is, so letting go of a tool does not restart the tap interval.
void Autoplayer::Release() {
    engine_.input().push(InputSystem::EventKind::Release, pointer_);
    held_.reset();
    placing_.reset();
    rubTarget_.reset();
    anchored_ = false;
}

// The path is turned into screen points once, at the press; later changes to w.path have no effect
// until this trace has ended.
void Autoplayer::Trace(const AutoplayWant& w) {
    Camera* cam = Camera::main();
    // Without a camera 100 pixels per unit is assumed, which makes a frame's travel 45 pixels, or
    // 15 when unhurried.
    const float pixelsPerUnit = cam ? 1 / cam->unitsPerPixel() : 100;
    const float step = kCarryStep * pixelsPerUnit * (unhurried_ ? kUnhurriedCarry : 1);
    if (!tracing_) {
        // The empty check also protects the read of trace_[0] below.
        if (w.path.empty() || engine_.clock().unscaledTime - lastTap_ < kTapInterval) return;
        trace_.clear();
        for (const Vec3& p : w.path) trace_.push_back(ToScreen(p));
        pointer_ = trace_[0];
        engine_.input().push(InputSystem::EventKind::Press, pointer_);
        tracing_ = true;
        traceNext_ = 1;
        return;
    }
    // Reached one frame after the last point, so the final move is handled with the finger still
    // down. A path of one point is pressed and then lifted here.
    if (traceNext_ >= trace_.size()) {
        EndTrace();
        return;
    }
    PointerTo(trace_[traceNext_], step);
    // Moves on by at most one point a frame, even where points lie closer together than a full
    // step, so no point of the path is skipped.
    if ((trace_[traceNext_] - pointer_).length() < 0.5f) ++traceNext_;
}

// Counts the lift as a tap, which makes the next tap or trace wait a full interval.
void Autoplayer::EndTrace() {
    engine_.input().push(InputSystem::EventKind::Release, pointer_);
    tracing_ = false;
    lastTap_ = engine_.clock().unscaledTime;
}

void Autoplayer::PointerTo(Vec2 screen, float maxStep) {
    Vec2 d = screen - pointer_;
    float len = d.length();
    // Shortens the move but keeps its direction: 300 pixels to go with a limit of 45 moves 45 and
    // leaves 255 for later frames.
    if (len > maxStep && len > 0) d = d * (maxStep / len);
    pointer_ = pointer_ + d;
    engine_.input().push(InputSystem::EventKind::Move, pointer_);
}

// True claims the frame even when nothing was pressed, so no game input is sent beneath an ad that
// is still running or whose close control has not appeared.
bool Autoplayer::CloseAd() {
    const AdOverlay* ad = FullScreenAd(engine_);
    if (!ad) {
        // Reset here so that the next ad gets its own time for finding the control.
        adCloseSeen_ = -1;
        return false;
    }
    // The finger on the ad holds nothing of the game's.
    if (tracing_) {
        EndTrace();
        return true;
    }
    if (held_ || placing_) {
        Release();
        return true;
    }
    // Closing a rewarded video before its end forfeits the reward.
    if (ad->kind() == AdOverlay::Kind::Rewarded && !ad->ended()) return true;
    TapTarget close;
    if (!FindTapTarget(engine_, "AdClose", close)) return true;
    const double now = engine_.clock().unscaledTime;
    if (adCloseSeen_ < 0) adCloseSeen_ = now;
    if (unhurried_ && now - adCloseSeen_ < kFindTarget) return true;
    if (now - lastTap_ >= kTapInterval) Tap(close.screen);
    return true;
}

// Claims every frame while the description screen is active, whether or not a button was tapped.
// startAt_ is set once per player, so if the screen comes back only the tap interval holds the
// press up.
bool Autoplayer::PressStart() {
    GameManager* gm = GameManager::Instance;
    GP_UI_Manager* ui = gm ? gm->ui_manager.get() : nullptr;
    Object* screen = ui ? ui->description_Canvas.get() : nullptr;
    if (!screen || !screen->activeInHierarchy()) return false;
    // A player reads the description for a moment before pressing start.
    if (startAt_ < 0) startAt_ = engine_.clock().unscaledTime + 0.5;
    if (engine_.clock().unscaledTime < startAt_) return true;
    if (engine_.clock().unscaledTime - lastTap_ < kTapInterval) return true;
    TapOperation("StartButton_Pressed");
    return true;
}

bool Autoplayer::PressResume() {
    GameManager* gm = GameManager::Instance;
    GP_UI_Manager* ui = gm ? gm->ui_manager.get() : nullptr;
    Object* screen = ui ? ui->pasue_Canvas.get() : nullptr;
    if (!screen || !screen->activeInHierarchy()) return false;
    // A focus loss paused the level: let go of the tool and play on, as a player coming back.
    if (held_) {
        Release();
        return true;
    }
    if (engine_.clock().unscaledTime - lastTap_ >= kTapInterval) TapOperation("Resume");
    return true;
}

// The button a player sees for that operation, found as a script's `tap-op` finds it.
bool Autoplayer::TapOperation(const std::string& operation) {
    TapTarget target;
    if (!FindTapOpTarget(engine_, operation, target)) return false;
    Tap(target.screen);
    return true;
}

// BeforeFrame no longer runs at this point, so the release of a tap falls to the next call here. A
// caller has to keep calling after a true result for the finger to lift.
bool Autoplayer::TapButtonAfterLevel(const std::string& operation) {
    if (pendingRelease_) {
        engine_.input().push(InputSystem::EventKind::Release, pointer_);
        pendingRelease_ = false;
        return false;
    }
    // A button beneath an ad is found but not reached: the tap would land on the ad.
    if (CloseAd()) return false;
    if (engine_.clock().unscaledTime - lastTap_ < kTapInterval) return false;
    return TapOperation(operation);
}

// One frame of a carry: grab the tool, check that it is still held, bring its tip to the target,
// then hold still or rub. Changing tools takes one frame to let go and another to press the new
// one.
void Autoplayer::Carry(const AutoplayWant& w) {
    DragInput* tool = w.tool;
    if (held_.get() != tool) {
        if (held_) {
            Release();
            return;
        }
        if (!Usable(tool)) return;
        pointer_ = ToScreen(CentreOf(tool->object()));
        engine_.input().push(InputSystem::EventKind::Press, pointer_);
        held_.reset(tool);
        return;
    }
    // The press may have landed on something else, or the game may have dropped the tool. Letting
    // go clears held_, so the next frame can grab it afresh.
    if (engine_.input().pressedObject() != tool->object() || !Usable(tool)) {
        Release();
        return;
    }
    // An anchor belongs to one target; keeping it would rub at the old place.
    if (rubTarget_.get() != w.target) {
        rubTarget_.reset(w.target);
        anchored_ = false;
    }
    Camera* cam = Camera::main();
    const float pixelsPerUnit = cam ? 1 / cam->unitsPerPixel() : 100;
    if (w.kind == AutoplayWant::Kind::Rub && anchored_) {
        // At 100 pixels per unit the offset runs from -20 to 25 pixels over the ten forward
        // frames. The slow part goes in the wanted direction and only the quick return goes
        // against it.
        const float stroke = StrokeAt(rubFrame_++) * kRubStroke * pixelsPerUnit;
        Vec2 d{};
        switch (w.direction) {
            case DragDriection::Up:
                d = {0, stroke};
                break;
            case DragDriection::Down:
                d = {0, -stroke};
                break;
            case DragDriection::Left:
                d = {-stroke, 0};
                break;
            case DragDriection::Right:
                d = {stroke, 0};
                break;
            // Rubbing both ways draws a circle of radius 0.25 world units around the anchor, at
            // 0.35 radians a frame or about 18 frames a turn.
            case DragDriection::Both: {
                const float a = static_cast<float>(rubFrame_) * 0.35f;
                const float r = 0.5f * kRubStroke * pixelsPerUnit;
                d = {r * std::cos(a), r * std::sin(a)};
                break;
            }
        }
        pointer_ = anchor_ + d;
        engine_.input().push(InputSystem::EventKind::Move, pointer_);
        return;
    }
    Object* tip = FindTip(tool->object());
    Vec2 tipScreen = ToScreen(tip ? tip->position() : tool->object()->position());
    // Measured from the tip rather than the finger, then added to the pointer. With the tip 40
    // pixels left of the target the finger moves 40 pixels right, wherever it grips the tool.
    Vec2 delta = ToScreen(CentreOf(w.target)) - tipScreen;
    // Within two pixels counts as there. A rub takes the current pointer as its anchor, while a
    // reach just keeps the finger down and still.
    if (delta.length() < 2) {
        if (w.kind == AutoplayWant::Kind::Rub) {
            anchored_ = true;
            anchor_ = pointer_;
            rubFrame_ = 0;
        }
        return;
    }
    PointerTo(pointer_ + delta, kCarryStep * pixelsPerUnit * (unhurried_ ? kUnhurriedCarry : 1));
}

// Works like Carry, but the lift at the destination is part of the gesture. The press is spaced
// like a tap because it also sets lastTap_.
void Autoplayer::Place(const AutoplayWant& w) {
    Object* piece = w.target;
    if (held_ || (placing_ && placing_.get() != piece)) {
        Release();
        return;
    }
    if (!placing_) {
        if (engine_.clock().unscaledTime - lastTap_ < kTapInterval) return;
        pointer_ = ToScreen(CentreOf(piece));
        engine_.input().push(InputSystem::EventKind::Press, pointer_);
        placing_.reset(piece);
        lastTap_ = engine_.clock().unscaledTime;
        return;
    }
    if (engine_.input().pressedObject() != piece) {
        Release();
        return;
    }
    // The finger grips the collider's centre, but the distance is taken from the object's
    // position, since that is what has to arrive at w.at.
    const Vec2 delta = ToScreen(w.at) - ToScreen(piece->position());
    if (delta.length() < 2) {
        Release();
        return;
    }
    Camera* cam = Camera::main();
    const float pixelsPerUnit = cam ? 1 / cam->unitsPerPixel() : 100;
    PointerTo(pointer_ + delta, kCarryStep * pixelsPerUnit * (unhurried_ ? kUnhurriedCarry : 1));
}

// For a step first seen at 10 s, lookedAt_ becomes 11.7 and its first target then adds 0.8, so the
// move starts at 12.5, exactly kReadNotice later. A further target first seen at 20 s is acted on
// at 20.8.
AutoplayWant Autoplayer::Considered(const AutoplayWant& w) {
    if (!unhurried_ || w.kind == AutoplayWant::Kind::Wait) return w;
    GameManager* gm = GameManager::Instance;
    const Step* step = gm ? gm->currentStep.get() : nullptr;
    const double now = engine_.clock().unscaledTime;
    if (step != lastStep_) {
        lastStep_ = step;
        looking_ = nullptr;
        lookedAt_ = now + kReadNotice - kFindTarget;
    }
    // Wants without a target are keyed by the step, so a row of taps in one step pauses only once.
    // The pointers kept here are compared and not followed.
    const void* what = w.target ? static_cast<const void*>(w.target) : step;
    if (what != looking_) {
        looking_ = what;
        lookedAt_ = std::max(lookedAt_, now) + kFindTarget;
    }
    return now < lookedAt_ ? AutoplayWant::Wait() : w;
}

void Autoplayer::BeforeFrame() {
    if (pendingRelease_) {
        engine_.input().push(InputSystem::EventKind::Release, pointer_);
        pendingRelease_ = false;
        return;
    }
    if (CloseAd() || PressStart() || PressResume()) return;
    AutoplayWant w = Considered(Decide());
    // A trace holds the finger down without held_, so it has to be ended before another want can
    // use the pointer.
    if (tracing_ && w.kind != AutoplayWant::Kind::Trace) {
        EndTrace();
        return;
    }
    // Does not return, so the new want may press in this same frame, after the release has been
    // pushed.
    if (placing_ && w.kind != AutoplayWant::Kind::Place) Release();
    switch (w.kind) {
        case AutoplayWant::Kind::Wait: {
            GameManager* gm = GameManager::Instance;
            Step* step = gm ? gm->currentStep.get() : nullptr;
            // Waiting keeps a tool in hand, for instance while play is halted, and lets go only
            // when the tool is unusable or its step is gone or completing.
            if (held_ && (!Usable(held_) || !step || step->completing())) Release();
            break;
        }
        case AutoplayWant::Kind::Tap:
            if (held_) {
                Release();
                break;
            }
            if (engine_.clock().unscaledTime - lastTap_ >= kTapInterval) Tap(ToScreen(w.at));
            break;
        case AutoplayWant::Kind::Press: {
            if (held_) {
                Release();
                break;
            }
            GameManager* gm = GameManager::Instance;
            Step* step = gm ? gm->currentStep.get() : nullptr;
            const double now = engine_.clock().unscaledTime;
            // The reading time starts at a step's first Press want; later presses in that step
            // wait for the tap interval alone. For the unhurried player it follows the pause in
            // Considered, 2.5 + 1.2 = 3.7 s in all.
            if (readStep_.get() != step) {
                readStep_.reset(step);
                readUntil_ = now + kReadTime;
            }
            if (now >= readUntil_ && now - lastTap_ >= kTapInterval) Tap(w.screen);
            break;
        }
        case AutoplayWant::Kind::Reach:
        case AutoplayWant::Kind::Rub:
            Carry(w);
            break;
        case AutoplayWant::Kind::Trace:
            if (held_) {
                Release();
                break;
            }
            Trace(w);
            break;
        case AutoplayWant::Kind::Place:
            Place(w);
            break;
    }
}

// A missing level path also ends the run, though result() may then report neither completed nor
// failed.
bool Autoplayer::finished() const {
    GameManager* gm = GameManager::Instance;
    return gm && (gm->isFail || gm->isComplete || !gm->missingLevelPath.empty());
}

// A level marked both complete and failed counts as failed. `frames` is the engine's whole count
// and wallMs stays 0, so a caller that wants a level's own share fills both in.
AutoplayResult Autoplayer::result() const {
    AutoplayResult r;
    r.frames = engine_.clock().frameCount;
    GameManager* gm = GameManager::Instance;
    if (!gm) return r;
    r.failed = gm->isFail;
    r.completed = gm->isComplete && !gm->isFail;
    r.timeLeft = gm->TotalTime;
    if (r.completed && gm->ui_manager) r.stars = gm->ui_manager->CalculatedTime;
    return r;
}

}  // namespace sw
