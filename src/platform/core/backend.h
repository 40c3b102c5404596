// What a backend supplies to the engine, in one place. A backend is installed by one explicit
// call from the executable (src/app) before its first engine is made; nothing registers itself.
// Anything left empty makes the engine go on without it: silent, no vibration, no video frames.
//
// Besides these, the host that runs the frames (the window, or the headless runner) owns:
//   - the screen size the pointer is measured in (InputSystem::screenSize), set by the host
//     and never by drawing;
//   - pointer and back-key events, pushed to InputSystem between frames;
//   - application focus (Engine::sendFocus) and pause (Engine::sendPause) as the system
//     reports them, and quit (Engine::sendQuit) at the end;
//   - stepping the engine: Engine::step (fixed) or Engine::stepReal, and not at all while
//     the game is in the background, so game time stands still there.
#pragma once

#include "platform/audio/audio.h"
#include "platform/data/files.h"
#include "platform/draw/video.h"
#include "platform/os/haptics.h"
#include "platform/os/links.h"
#include "platform/os/os.h"
#include "platform/services/notifications.h"

namespace sw {

struct Backend {
    AudioSystem::DeviceFactory audio;                 // opens the sound device (desktop only)
    Haptics::DeviceFactory haptics;                   // finds a rumble motor (desktop only)
    VideoPlayer::FrameDecoder videoFrames;            // decodes a video frame's picture
    LocalNotifications::DeviceFactory notifications;  // shows due notifications (desktop only)
    links::Opener openLink;                           // opens a link in the browser (desktop only)
    links::Clipboard shareText;                       // shares text to the clipboard (desktop only)
    Application::ScreenAwakeHook keepAwake;           // holds off the screen saver (desktop only)
    files::ChangeHook storeData;  // stores the data directory after each change (browser only)
};

// Replaces whatever was installed.
void InstallBackend(const Backend& backend);

}  // namespace sw
