/*
 * Turns the pointer and back events queued between frames into the state game code polls during a
 * frame. push appends to the queue, beginFrame replays it in arrival order, and the static Input
 * calls read the resulting fields from the current engine's system.
 */
#include "platform/input.h"

namespace sw {

InputSystem& InputSystem::instance() {
    return Engine::current().input();
}

void InputSystem::push(EventKind k, Vec2 screen) {
    queue_.emplace_back(k, screen);
}

void InputSystem::beginFrame() {
    // These flags last one frame, while held and position carry over.
    pressedThisFrame = releasedThisFrame = backThisFrame = false;
    for (const auto& [kind, at] : queue_) {
        switch (kind) {
            case EventKind::Press:
                // A press while already held gives no second edge. Press then release in one queue
                // leaves both edges set and held false.
                if (!held) pressedThisFrame = true;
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
    queue_.clear();
}

bool Input::GetMouseButtonDown(int b) {
    return b == 0 && InputSystem::instance().pressedThisFrame;
}
bool Input::GetMouseButton(int b) {
    return b == 0 && InputSystem::instance().held;
}
bool Input::GetMouseButtonUp(int b) {
    return b == 0 && InputSystem::instance().releasedThisFrame;
}
Vec2 Input::mousePosition() {
    return InputSystem::instance().position;
}
bool Input::BackPressed() {
    return InputSystem::instance().backThisFrame;
}
Vec2 Input::ScreenSize() {
    return InputSystem::instance().screenSize;
}

}  // namespace sw
