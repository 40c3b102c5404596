#include "app/app_window.h"

#include <SDL.h>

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

namespace {
constexpr int kWidth = 540, kHeight = 960;
}  // namespace

int RunWindowed(const AppOptions& o) {
    // First the sound device (made before the engine, so one nothing took closes after it),
    // then the scene is built while the display opens and the renderer is made: together
    // 30-100 ms, most of a start under a virtual display.
    BuildBeside build(sdl::DesktopBackend());
    Engine engine;
    // Made after the engine and gone before it: it detaches the engine's drawer.
    sdl::GameWindow window;
    window.prepare(engine, kWidth, kHeight);
    // SDL keeps what it learns of the processor on first use, without a lock; the builder's
    // pictures ask for it, so it is learnt here first.
    SDL_SIMDGetAlignment();
    const BuildBeside::Result started = build.run(engine, o, [&window] {
        return window.openWindow("Surgery Ward", kWidth, kHeight) && window.createRenderer();
    });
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
