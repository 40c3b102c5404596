#include "platform/sdl/desktop_backend.h"

#include "platform/draw/drawer/video_frames.h"

namespace sw::sdl {

Backend DesktopBackend() {
    return {&OpenSoundDevice, &OpenRumbleDevice, &DecodeVideoFrame};
}

}  // namespace sw::sdl
