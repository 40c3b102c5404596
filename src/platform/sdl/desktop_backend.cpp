/*
 * Gathers the desktop's service functions into one Backend by address, calling none, so building
 * it opens no device and loads no notification library.
 */
#include "platform/sdl/desktop_backend.h"

#include "platform/draw/drawer/video_frames.h"

namespace sw::sdl {

Backend DesktopBackend() {
    Backend b;
    b.audio = &OpenSoundDevice;
    b.haptics = &OpenRumbleDevice;
    b.videoFrames = &DecodeVideoFrame;
    b.notifications = &OpenNotificationService;
    b.openLink = &OpenLinkInBrowser;
    b.shareText = &CopyToClipboard;
    b.keepAwake = &HoldOffScreenSaver;
    return b;
}

}  // namespace sw::sdl
