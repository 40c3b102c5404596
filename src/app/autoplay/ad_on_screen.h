// Whether an ad covers the game: a full-screen ad of the mediation stand-in, or the ad
// break's countdown panel before it. The autoplayers wait it out; nothing beneath is seen.
#pragma once

#include "platform/core/engine.h"

namespace sw {

bool AdOnScreen(const Engine& engine);

}  // namespace sw
