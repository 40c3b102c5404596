// Desktop vibration: the rumble of the first connected game controller that has one. A
// controller plugged in later is picked up at the next request.
#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/core/log.h"
#include "platform/os/haptics.h"
#include "platform/sdl/desktop_backend.h"

namespace sw::sdl {
namespace {

// Each rumble request goes through find, which keeps one open controller in pad_ and looks for
// another once that one is unplugged. stop uses only the controller already open and never
// searches.
class ControllerRumble : public HapticsDevice {
  public:
    ControllerRumble() {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            log::Warn(std::string("game controller: ") + SDL_GetError());
            return;
        }
        ready_ = true;
    }
    ~ControllerRumble() override {
        // The controller is closed first, as its handle must not outlive the subsystem.
        if (pad_) SDL_GameControllerClose(pad_);
        if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    void rumble(float strength, uint32_t ms) override {
        SDL_GameController* pad = find();
        if (!pad) return;
        // 0.5 gives 32767 of 65535. The clamp keeps the result within what Uint16 can hold; both
        // motors get the same level.
        auto level = static_cast<Uint16>(std::clamp(strength, 0.f, 1.f) * 0xFFFF);
        SDL_GameControllerRumble(pad, level, level, ms);
    }
    void stop() override {
        // A new rumble replaces the running one, so zero strength ends it at once.
        if (pad_ && SDL_GameControllerGetAttached(pad_)) SDL_GameControllerRumble(pad_, 0, 0, 0);
    }

  private:
    // Null when the subsystem did not start or no connected controller can rumble. That answer is
    // not remembered, so the next request scans again.
    SDL_GameController* find() {
        if (!ready_) return nullptr;
        if (pad_ && SDL_GameControllerGetAttached(pad_)) return pad_;
        if (pad_) {
            SDL_GameControllerClose(pad_);
            pad_ = nullptr;
        }
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (!SDL_IsGameController(i)) continue;
            SDL_GameController* c = SDL_GameControllerOpen(i);
            if (!c) continue;
            if (SDL_GameControllerHasRumble(c)) {
                pad_ = c;
                const char* name = SDL_GameControllerName(c);
                log::Info(std::string("vibration through ") + (name ? name : "a game controller"));
                return pad_;
            }
            // Opened only to ask about its rumble, so it is closed before the next one is tried.
            SDL_GameControllerClose(c);
        }
        return nullptr;
    }

    bool ready_ = false;
    SDL_GameController* pad_ = nullptr;
};

std::unique_ptr<HapticsDevice> OpenRumble() {
    return std::make_unique<ControllerRumble>();
}

}  // namespace

std::unique_ptr<HapticsDevice> OpenRumbleDevice() {
    return OpenRumble();
}

}  // namespace sw::sdl
