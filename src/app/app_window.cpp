#include "app/app_window.h"

#include <chrono>

#include "app/app_build_beside.h"
#include "app/app_runner.h"
#include "app/app_state_dump.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/prefs.h"
#include "platform/os/os.h"
#include "platform/sdl/desktop_backend.h"
#include "platform/sdl/window.h"

namespace sw {

int RunWindowed(const AppOptions& o) {
    sdl::GameWindow window;
    if (!window.openWindow("Surgery Ward", 540, 960)) {
        log::Error("no window could be opened; run with --headless to play without a display");
        return 1;
    }
    // Made before the engine, so a sound device nothing took closes after it.
    BuildBeside build(sdl::DesktopBackend());
    Engine engine;
    window.prepare(engine);
    // The renderer takes 50-80 ms under a virtual display (its GL libraries load, its shaders
    // compile); the first scene is built meanwhile.
    const BuildBeside::Result started =
        build.run(engine, o, [&window] { return window.createRenderer(); });
    if (!started.alongside) {
        log::Error("no window could be opened; run with --headless to play without a display");
        return 1;
    }
    if (!started.started) return 1;
    window.attach(engine);
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    // The start's own step shows nothing: a frame limit holds once a frame was presented.
    bool presented = false;
    while (!Application::quitRequested()) {
        if (!window.pump()) break;
        if (presented && LimitReached(engine, o, o.seconds)) break;
        auto now = Clock::now();
        const double elapsed = std::chrono::duration<double>(now - last).count();
        last = now;
        if (!window.step(elapsed)) {
            // Minimised: nothing to draw; wait for the system to bring the window back.
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        window.present();
        if (!presented) NoteFirstFrame("presented");
        presented = true;
        // Without vsync the loop would spin; the host (not the game) waits for the next frame.
        if (!window.vsync()) {
            auto spent = Clock::now() - now;
            auto frame = std::chrono::microseconds(16667);
            if (spent < frame)
                SDL_Delay(static_cast<Uint32>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(frame - spent).count()));
        }
    }
    engine.sendQuit();
    Prefs::Save();
    if (!o.dumpStateFile.empty() && !WriteStateDump(engine, o.dumpStateFile)) return 1;
    return 0;
}

}  // namespace sw
