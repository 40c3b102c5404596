// The headless backend: no sound device and no rumble, but video frames decode, so captures
// and tests see the same pictures the window shows.
#pragma once

#include "platform/core/backend.h"

namespace sw {

Backend HeadlessBackend();

}  // namespace sw
