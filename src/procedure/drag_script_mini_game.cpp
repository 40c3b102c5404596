/*
 * Drags one object with the pointer. The press records in `offset` how far the object sits from
 * the pointer, each drag event adds that back and clamps the result to the view, and the release
 * passes the object to the puzzle manager's `TryPlace`. `dragging` ties the three together: a
 * press refused while disabled or halted leaves it false, so the drag and release that follow do
 * nothing.
 */
#include "procedure/drag_script_mini_game.h"

#include <algorithm>

#include "platform/core/input.h"
#include "platform/draw/render.h"
#include "platform/time/tween.h"
#include "procedure/level_host.h"
#include "procedure/puzzle_level_manager.h"

namespace sw {

void DragScriptMiniGAme::Describe(ClassBuilder<DragScriptMiniGAme>& c) {
    c.base<Behaviour>();
}
SW_REGISTER(DragScriptMiniGAme)

namespace {
bool Halted() {
    const LevelHost* host = LevelHost::Current();
    return host && host->IsGamePlayHalted();
}

Vec3 PointerInWorld() {
    if (Camera* cam = Camera::main()) return cam->ScreenToWorldPoint(Input::mousePosition());
    return Input::mouseWorldPosition();
}

// A world point kept inside the camera's view: a tile never leaves the screen.
Vec3 OnScreen(Vec3 p) {
    Camera* cam = Camera::main();
    if (!cam) return p;
    const Vec3 lo = cam->ScreenToWorldPoint(Vec2{0, 0});
    const Vec3 hi = cam->ScreenToWorldPoint(Input::ScreenSize());
    // `std::clamp` needs its low bound first, so the corners are sorted per axis. Only the
    // object's position is clamped; its picture can still overhang the edge.
    p.x = std::clamp(p.x, std::min(lo.x, hi.x), std::max(lo.x, hi.x));
    p.y = std::clamp(p.y, std::min(lo.y, hi.y), std::max(lo.y, hi.y));
    return p;
}
}  // namespace

void DragScriptMiniGAme::OnMouseDown() {
    if (!enabled() || Halted()) return;
    dragging = true;
    // A tween still running would pull the tile away from the finger, so it stops before the
    // offset is measured.
    Tweens::Kill(object());
    const Vec3 at = object()->position();
    const Vec3 p = PointerInWorld();
    offset = {at.x - p.x, at.y - p.y, 0};
}

void DragScriptMiniGAme::OnMouseDrag() {
    if (!dragging || !enabled()) return;
    if (Halted()) return;
    const Vec3 p = PointerInWorld();
    const Vec3 at = object()->position();
    object()->setPosition(OnScreen({p.x + offset.x, p.y + offset.y, at.z}));
}

void DragScriptMiniGAme::OnMouseUp() {
    if (!dragging) return;
    dragging = false;
    if (PuzzleLevelManager* puzzle = PuzzleLevelManager::Instance) puzzle->TryPlace(object());
}

}  // namespace sw
