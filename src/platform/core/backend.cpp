/*
 * Hands each hook of the backend to the subsystem that uses it; empty ones are passed on too, not
 * skipped.
 */
#include "platform/core/backend.h"

namespace sw {

void InstallBackend(const Backend& b) {
    AudioSystem::SetDeviceFactory(b.audio);
    Haptics::SetDeviceFactory(b.haptics);
    VideoPlayer::SetFrameDecoder(b.videoFrames);
    LocalNotifications::SetDeviceFactory(b.notifications);
    links::SetDevice(b.openLink, b.shareText);
    Application::SetScreenAwakeHook(b.keepAwake);
    files::SetChangeHook(b.storeData);
}

}  // namespace sw
