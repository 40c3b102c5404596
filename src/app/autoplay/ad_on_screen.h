// Whether an ad covers the game: a full-screen ad of the mediation stand-in, the ad break's
// countdown panel before it, or the black cover behind an interstitial. The autoplayers close
// the ad or wait it out; nothing beneath is seen.
#pragma once

#include "platform/core/engine.h"

namespace sw {

class AdOverlay;

bool AdOnScreen(const Engine& engine);
// The full-screen ad of the mediation stand-in that is up, if any.
AdOverlay* FullScreenAd(const Engine& engine);

}  // namespace sw
