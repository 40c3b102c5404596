/*
 * Turns the frame's pointer state into UI events and passes typed text to the field being edited.
 * A hit test lays out the canvases afresh and walks the nodes backwards, so the last drawn is
 * tried first; from the element hit, the search climbs the parents for a handler. Targets are
 * chosen at the press and held in press_, click_ and drag_ until release, and one event_ record is
 * shared by the whole gesture. PointerPhase must run each frame for moves and releases to be
 * noticed.
 */
#include "platform/ui/ui_events.h"

#include <algorithm>
#include <cmath>

#include "platform/core/fields.h"
#include "platform/core/input.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_input_field.h"

namespace sw {

// ---- event system ----

namespace {
// Per engine, in order of enabling. The front entry is the current one, so when it is disabled the
// next oldest takes over.
class EventSystemList : public EngineSystem {
  public:
    explicit EventSystemList(Engine&) {}
    std::vector<EventSystem*> list;
};

// Only behaviours have an enabled state; for other components a pending destroy is the sole bar.
bool Running(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    return !c->destroyPending() && (!b || b->isActiveAndEnabled());
}

// The first object from `from` up its parents with a running handler of kind H.
template <class H>
Object* FindHandler(Object* from) {
    // The cast goes sideways from Component to an unrelated interface. A handler that is not
    // running is passed over, so the search may end at a parent instead.
    for (Object* o = from; o; o = o->parent())
        for (Component* c : o->components())
            if (dynamic_cast<H*>(c) && Running(c)) return o;
    return nullptr;
}

template <class H, class F>
void Send(Object* o, F&& call) {
    // Callers pass targets unchecked: null, or an object made inactive since the press, gets
    // nothing.
    if (!o || !o->activeInHierarchy()) return;
    // Handlers may add or remove components; walk a copy, checking each is still there. The
    // copy lives on the stack while an object has few receivers, as nearly all do.
    constexpr size_t kLocal = 8;
    Ref<Component> local[kLocal];
    std::vector<Ref<Component>> more;
    size_t n = 0;
    for (Component* c : o->components())
        if (dynamic_cast<H*>(c)) {
            if (n < kLocal)
                local[n] = Ref<Component>(c);
            else
                more.emplace_back(c);
            ++n;
        }
    // With ten receivers, 0 to 7 come from local, and 8 and 9 from more[0] and more[1]. Running is
    // asked just before each call because an earlier handler may have disabled a later one.
    for (size_t i = 0; i < n; ++i)
        if (Component* c = (i < kLocal ? local[i] : more[i - kLocal]).get())
            if (Running(c)) call(dynamic_cast<H*>(c));
}
}  // namespace

void EventSystem::Describe(ClassBuilder<EventSystem>& c) {
    c.base<Behaviour>();
    c.field<&EventSystem::dragThreshold>("dragThreshold");
}
SW_REGISTER(EventSystem)

EventSystem* EventSystem::current() {
    Engine* e = Engine::currentOrNull();
    if (!e) return nullptr;
    auto& l = e->system<EventSystemList>().list;
    return l.empty() ? nullptr : l.front();
}

void EventSystem::OnEnable() {
    object()->engine().system<EventSystemList>().list.push_back(this);
    // The UiSystem's constructor installs uiHitTest, which keeps presses over the UI from the
    // world.
    UiSystem::of(object()->engine());
}

void EventSystem::OnDisable() {
    auto& l = object()->engine().system<EventSystemList>().list;
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

// ---- layout ----

bool UiNode::contains(Vec2 p) const {
    // Tested before p is turned, because the clip is a screen rect that does not turn with the
    // element.
    if (clipped && !clip.contains(p)) return false;
    if (angle != 0) {
        // Into the element's unturned frame.
        float a = -angle * kDegToRad, c = std::cos(a), s = std::sin(a);
        // At angle 90, c is 0 and s is -1, so a point 10 above the pivot becomes one 10 to its
        // right: the element's right side now points up.
        Vec2 d = p - frame.origin;
        p = frame.origin + Vec2{d.x * c - d.y * s, d.x * s + d.y * c};
    }
    Rect r = frame.screen();
    // A negative scale swaps the corners. With origin 200, scale -1 and local -50 to 50, screen()
    // gives 250 to 150, put right here as 150 to 250.
    Rect n{{std::min(r.min.x, r.max.x), std::min(r.min.y, r.max.y)},
           {std::max(r.min.x, r.max.x), std::max(r.min.y, r.max.y)}};
    return n.contains(p);
}

UiSystem::UiSystem(Engine& e) : engine_(e) {
    // The hook holds a bare pointer to this system, hence the reset in the destructor.
    e.input().uiHitTest = [this](Vec2 p) { return takesInput(p); };
}

UiSystem::~UiSystem() {
    engine_.input().uiHitTest = nullptr;
}

// Depth first: an element is added before its children and earlier siblings before later ones,
// which is the draw order raycast relies on. An inactive child leaves out its whole subtree.
void UiSystem::collect(Object* o, const UiFrame& parent, const Rect* clip, float canvasScale) {
    UiNode n;
    n.object = o;
    n.canvasScale = canvasScale;
    n.frame = LayoutChildFrame(parent, o);
    // The clip comes from the masks above; the element's own Mask narrows only what its children
    // get.
    if (clip) n.clip = *clip, n.clipped = true;
    n.angle = o->localEulerAngles.z;
    nodes_.push_back(n);
    Rect inner;
    const Rect* childClip = clip;
    if (o->getComponent<Mask>()) {
        Rect r = n.frame.screen();
        inner = {{std::min(r.min.x, r.max.x), std::min(r.min.y, r.max.y)},
                 {std::max(r.min.x, r.max.x), std::max(r.min.y, r.max.y)}};
        // Nested masks intersect: an outer clip of 0 to 100 and a mask of 60 to 160 leave 60 to
        // 100.
        if (clip)
            inner = {{std::max(inner.min.x, clip->min.x), std::max(inner.min.y, clip->min.y)},
                     {std::min(inner.max.x, clip->max.x), std::min(inner.max.y, clip->max.y)}};
        // Points into this stack frame, which outlives the recursion below; nodes copy the rect
        // and keep no pointer.
        childClip = &inner;
    }
    const UiFrame f = n.frame;  // nodes_ may move while children are added
    for (Object* c : o->children())
        if (c->activeSelf()) collect(c, f, childClip, canvasScale);
}

// The result is the member itself, so the reference holds its contents only until the next
// layout() or ObjectDestroyed.
const std::vector<UiNode>& UiSystem::layout() {
    nodes_.clear();
    Canvas::Roots(engine_, roots_);
    for (Canvas* c : roots_) {
        UiNode root;
        root.object = c->object();
        root.frame = LayoutRootFrame(c);
        // A root frame has the same scale on both axes, so x will do. It is handed down unchanged,
        // without local scales.
        root.canvasScale = root.frame.scale.x;
        nodes_.push_back(root);
        for (Object* ch : c->object()->children())
            if (ch->activeSelf()) collect(ch, root.frame, nullptr, root.canvasScale);
    }
    return nodes_;
}

Object* UiSystem::raycast(Vec2 p) {
    const auto& nodes = layout();
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        auto* g = it->object->getComponent<Graphic>();
        // A graphic that is disabled or no raycast target lets the point through to whatever lies
        // beneath.
        if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
        if (it->contains(p)) return it->object;
    }
    return nullptr;
}

bool UiSystem::takesInput(Vec2 p) {
    EventSystem* es = EventSystem::current();
    // current() goes by the current engine, which need not be the one this system serves.
    return es && &es->object()->engine() == &engine_ && raycast(p) != nullptr;
}

// ---- pointer ----

void UiSystem::cancelPointer() {
    // Sends no events; a normal release has sent its own before coming here. Keyboard focus is
    // left alone.
    down_ = false;
    press_.reset();
    click_.reset();
    drag_.reset();
    event_ = {};
}

void UiSystem::PointerPhase() {
    InputSystem& in = engine_.input();
    if (!EventSystem::current()) {
        cancelPointer();
        return;
    }
    Vec2 pos = in.position;
    // Starts from a clean record, so nothing of an earlier gesture carries over. A press and
    // release within one frame both work, since the release is handled further down.
    if (in.pressedThisFrame) {
        cancelPointer();
        down_ = true;
        Object* hit = raycast(pos);
        event_.position = event_.pressPosition = pos;
        event_.pointerEnter = hit;
        event_.eligibleForClick = true;
        Object* downObj = FindHandler<PointerDownHandler>(hit);
        // Without a down handler the click handler counts as pressed. When a child handles the
        // press and its parent the click, press_ is the child and click_ the parent, and the
        // parent still gets the click.
        press_.reset(downObj ? downObj : FindHandler<PointerClickHandler>(hit));
        click_.reset(FindHandler<PointerClickHandler>(hit));
        drag_.reset(FindHandler<DragHandler>(hit));
        event_.pointerPress = press_.get();
        event_.pointerDrag = drag_.get();
        // A press anywhere but on the field being edited ends the edit.
        if (InputField* f = focusedField())
            if (!hit || !hit->isChildOf(f->object())) focus(nullptr);
        // Sent after the focus change, so end-of-edit calls have run before the pressed control
        // reacts.
        Send<PointerDownHandler>(downObj, [&](PointerDownHandler* h) { h->OnPointerDown(event_); });
    }
    // A press that hit nothing is tracked too; its targets are null and the sends do nothing.
    if (!down_) return;
    Vec2 delta = pos - event_.position;
    event_.delta = delta;
    event_.position = pos;
    if (delta.x != 0 || delta.y != 0) {
        EventSystem* es = EventSystem::current();
        // On a screen 540 wide, a threshold of 10 becomes 5 pixels. The event system is fetched
        // again because a press handler may have disabled it.
        float threshold = (es ? es->dragThreshold : 10.0f) * in.screenSize.x / 1080.0f;
        // Measured from the press position, so slow movement over many frames adds up.
        if (!event_.dragging && drag_ && (pos - event_.pressPosition).length() >= threshold) {
            event_.dragging = true;
            Object* d = drag_.get();
            if (press_.get() != d) {
                // The drag takes the press over.
                Send<PointerUpHandler>(press_.get(),
                                       [&](PointerUpHandler* h) { h->OnPointerUp(event_); });
                // With press_ empty, the release below sends neither a second OnPointerUp nor a
                // click. If the pressed object is itself the drag handler, it keeps the press and
                // may still be clicked.
                press_.reset();
                event_.pointerPress = nullptr;
                event_.eligibleForClick = false;
            }
            Send<BeginDragHandler>(d, [&](BeginDragHandler* h) { h->OnBeginDrag(event_); });
        }
        // The frame that crosses the threshold sends both OnBeginDrag and the first OnDrag.
        if (event_.dragging)
            Send<DragHandler>(drag_.get(), [&](DragHandler* h) { h->OnDrag(event_); });
    }
    // The second test ends the gesture even if the frame of the release was not seen.
    if (in.releasedThisFrame || !in.held) {
        Object* hit = raycast(pos);
        event_.pointerEnter = hit;
        Object* pressed = press_.get();
        Send<PointerUpHandler>(pressed, [&](PointerUpHandler* h) { h->OnPointerUp(event_); });
        // Looked up after OnPointerUp, so a click handler which that call disabled is no longer
        // found.
        Object* clickNow = FindHandler<PointerClickHandler>(hit);
        if (pressed && event_.eligibleForClick && clickNow && clickNow == click_.get())
            Send<PointerClickHandler>(clickNow,
                                      [&](PointerClickHandler* h) { h->OnPointerClick(event_); });
        if (event_.dragging)
            Send<EndDragHandler>(drag_.get(), [&](EndDragHandler* h) { h->OnEndDrag(event_); });
        // Last, because the handlers above are given event_ by reference.
        cancelPointer();
    }
}

void UiSystem::ObjectDestroyed(Object* o) {
    for (auto& n : nodes_)
        if (n.object == o) n.object = nullptr;
    nodes_.clear();
}

// ---- keyboard text ----

InputField* UiSystem::focusedField() const {
    InputField* f = focused_.get();
    // focused_ may still name a disabled field; it then counts as unfocused and typing goes
    // nowhere.
    return f && f->isActiveAndEnabled() ? f : nullptr;
}

void UiSystem::focus(InputField* f) {
    InputField* old = focused_.get();
    if (old == f) return;
    // Must change before endEdit runs: a field that still found itself focused would call
    // focus(nullptr) again, without end.
    focused_.reset(f);
    if (old) old->endEdit();
}

void UiSystem::typeText(const std::string& utf8) {
    if (InputField* f = focusedField()) f->append(utf8);
}

void UiSystem::backspace() {
    if (InputField* f = focusedField()) f->eraseLast();
}

void UiSystem::submit() {
    // Takes the same path as a press elsewhere: focus calls the old field's endEdit.
    focus(nullptr);
}

}  // namespace sw
