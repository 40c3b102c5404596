#include "platform/core/input.h"

#include <cstddef>

#include "platform/draw/render.h"
#include "platform/physics/physics2d.h"

namespace sw {

InputSystem::InputSystem(Engine& e) : engine_(e) {
    engine_.addSystem(this);
    // Room for what one press finds, so picking and sending never grow these in play.
    under_.reserve(kPickRoom);
    targets_.reserve(kPickRoom);
}
InputSystem::~InputSystem() {
    engine_.removeSystem(this);
}

InputSystem& InputSystem::instance() {
    return Engine::current().input();
}

void InputSystem::push(EventKind k, Vec2 screen) {
    queue_.emplace_back(k, screen);
}

std::vector<std::pair<InputSystem::EventKind, Vec2>> InputSystem::takeQueued(size_t keep) {
    if (keep >= queue_.size()) return {};
    std::vector<std::pair<EventKind, Vec2>> taken(queue_.begin() + static_cast<long>(keep),
                                                  queue_.end());
    queue_.resize(keep);
    return taken;
}

void InputSystem::beginFrame() {
    pressedThisFrame = releasedThisFrame = backThisFrame = false;
    size_t used = 0;
    for (; used < queue_.size(); ++used) {
        const auto& [kind, at] = queue_[used];
        // A press after this frame's release waits for the next frame, so the object the
        // release belongs to gets its release before another one is pressed.
        if (kind == EventKind::Press && releasedThisFrame) break;
        switch (kind) {
            case EventKind::Press:
                if (!held) {
                    pressedThisFrame = true;
                    pressPosition = at;
                }
                held = true;
                position = at;
                break;
            case EventKind::Move:
                position = at;
                break;
            case EventKind::Release:
                if (held) releasedThisFrame = true;
                held = false;
                position = at;
                break;
            case EventKind::Back:
                backThisFrame = true;
                break;
        }
    }
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(used));
}

// ---- world picking ----

Vec3 InputSystem::screenToWorld(Vec2 screen) const {
    if (Camera* cam = Camera::main()) return cam->ScreenToWorldPoint(Vec3{screen.x, screen.y, 0});
    float k = screenSize.y > 0 ? 10.0f / screenSize.y : 0.0f;
    return {(screen.x - screenSize.x * 0.5f) * k, (screen.y - screenSize.y * 0.5f) * k, 0};
}

Vec3 InputSystem::worldPosition() const {
    return screenToWorld(position);
}

Object* InputSystem::pick(Vec2 screen) const {
    Vec3 w = screenToWorld(screen);
    // In order of first enabling, so equal draw orders keep the earliest collider.
    Physics2D::OverlapPointAll({w.x, w.y}, under_);
    Object* best = nullptr;
    for (Collider2D* c : under_)
        if (!best || DrawnAbove(c->object(), best)) best = c->object();
    return best;
}

void InputSystem::send(Object* o, Mouse what) {
    if (!o->activeInHierarchy()) return;
    // Handlers may add components: call from a copy, kept between events (a handler that
    // sends another event gets a copy of its own).
    std::vector<Behaviour*> own;
    std::vector<Behaviour*>& targets = sending_ ? own : targets_;
    targets.clear();
    for (Component* c : o->components())
        if (!c->destroyPending())
            if (auto* b = dynamic_cast<Behaviour*>(c)) targets.push_back(b);
    struct Sending {
        bool& flag;
        bool was;
        ~Sending() { flag = was; }
    } sending{sending_, sending_};
    sending_ = true;
    for (Behaviour* b : targets) {
        switch (what) {
            case Mouse::Down:
                b->OnMouseDown();
                break;
            case Mouse::Drag:
                b->OnMouseDrag();
                break;
            case Mouse::Up:
                b->OnMouseUp();
                break;
        }
    }
}

void InputSystem::PointerPhase() {
    if (pressedThisFrame) {
        pressed_.reset();
        if (!covered() && !(uiHitTest && uiHitTest(pressPosition))) {
            Object* o = pick(pressPosition);
            pressed_.reset(o);
            if (o) send(o, Mouse::Down);
        }
    } else if (held && !covered()) {
        // Under a cover the finger moves over the ad: what it held stays put, and still gets
        // its release so nothing is left held.
        if (Object* o = pressed_.get()) send(o, Mouse::Drag);
    }
    if (!held) {
        Object* o = pressed_.get();
        pressed_.reset();
        if (o) send(o, Mouse::Up);
    }
}

bool Input::GetMouseButtonDown(int b) {
    const InputSystem& in = InputSystem::instance();
    return b == 0 && !in.covered() && in.pressedThisFrame;
}
bool Input::GetMouseButton(int b) {
    const InputSystem& in = InputSystem::instance();
    return b == 0 && !in.covered() && in.held;
}
bool Input::GetMouseButtonUp(int b) {
    const InputSystem& in = InputSystem::instance();
    return b == 0 && !in.covered() && in.releasedThisFrame;
}
Vec2 Input::mousePosition() {
    return InputSystem::instance().position;
}
Vec3 Input::mouseWorldPosition() {
    return InputSystem::instance().worldPosition();
}
bool Input::BackPressed() {
    const InputSystem& in = InputSystem::instance();
    return !in.covered() && in.backThisFrame;
}
Vec2 Input::ScreenSize() {
    return InputSystem::instance().screenSize;
}

}  // namespace sw
