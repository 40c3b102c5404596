// The green or red flash of an answer indicator, shared by the item quiz and the eye test.
#pragma once

#include "platform/draw/render.h"

namespace sw {

// Green for a right answer, red for a wrong one: opaque at once, then four quick elastic
// fades to transparent (about 1 s), ending transparent. A new flash replaces a running one.
void FlashAnswer(SpriteRenderer* indicator, bool right);

}  // namespace sw
