// The desktop backend: the sound device, a game controller's rumble and video frames.
#pragma once

#include <memory>

#include "platform/core/backend.h"

namespace sw::sdl {

std::unique_ptr<AudioDevice> OpenSoundDevice();
std::unique_ptr<HapticsDevice> OpenRumbleDevice();

Backend DesktopBackend();

}  // namespace sw::sdl
