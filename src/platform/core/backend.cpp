#include "platform/core/backend.h"

namespace sw {

void InstallBackend(const Backend& b) {
    AudioSystem::SetDeviceFactory(b.audio);
    Haptics::SetDeviceFactory(b.haptics);
    VideoPlayer::SetFrameDecoder(b.videoFrames);
}

}  // namespace sw
