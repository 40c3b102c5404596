// The desktop backend: the sound device, a game controller's rumble, video frames, the
// desktop's notification service, the browser, the clipboard and the screen saver.
#pragma once

#include <memory>
#include <string>

#include "platform/core/backend.h"

namespace sw::sdl {

std::unique_ptr<AudioDevice> OpenSoundDevice();
std::unique_ptr<HapticsDevice> OpenRumbleDevice();
std::unique_ptr<NotificationDevice> OpenNotificationService();
bool OpenLinkInBrowser(const std::string& url);
bool CopyToClipboard(const std::string& text);
void HoldOffScreenSaver(bool on);

Backend DesktopBackend();

}  // namespace sw::sdl
