// A touch on the page's canvas, as a finger would make it: a touch event dispatched on the
// canvas element, which goes through SDL's web events and the window's pointer mapping like
// any other. The browser self-test's player plays through it.
#pragma once

#include "platform/core/input.h"
#include "platform/core/math.h"

namespace sw::web {

// `screen` is in the game's screen pixels (origin bottom left), as InputSystem takes them.
// Back is the back key.
void TouchCanvas(InputSystem::EventKind kind, Vec2 screen);

// The same point in CSS pixels from the canvas's top left (for a test's own touches).
Vec2 CanvasPoint(Vec2 screen);

}  // namespace sw::web
