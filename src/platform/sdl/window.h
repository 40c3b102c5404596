// The desktop window: portrait, resizable, the game letterboxed to 9:16 inside it. The
// mouse (or a finger on a touch screen) is the phone's finger, Escape its back key, F11
// toggles full screen; keyboard text goes to the focused input field. Losing and regaining
// the window's focus reach the game as application focus (as the input script's "focus
// lost" / "focus gained"); minimising and restoring it as application pause (as "pause" /
// "resume"), and while it is minimised the engine is not stepped, so game time stands still
// as on a phone in the background. Closing the window ends the run.
#pragma once

#include <SDL.h>

#include "platform/core/engine.h"

namespace sw::sdl {

class GameWindow {
  public:
    GameWindow() = default;
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Opens the window with an accelerated, vsynced renderer, or a software one when that
    // is refused. False (logged) when there is no display.
    bool open(const char* title, int width, int height);
    // The same in two parts, so other work can run while the renderer is made (it is most
    // of a start under a virtual display): the window, then its renderer.
    bool openWindow(const char* title, int width, int height);
    bool createRenderer();
    // Before the window exists: the engine's drawer is made, still detached, and its screen
    // set to the 9:16 area of a width x height window, so a scene can be built for the window
    // meanwhile. Touches the engine only here; attaching measures the window itself.
    void prepare(Engine& e, int width, int height);
    // The engine draws into this window from now on (needs the renderer).
    void attach(Engine& e);
    // Handles pending events; false once the window was closed.
    bool pump();
    void present();
    bool vsync() const { return vsync_; }
    // Minimised: the engine is not stepped until the window is restored.
    bool minimised() const { return minimised_; }
    // One frame of real elapsed time, unless minimised (false then): time spent in the
    // background never reaches the game, as on a phone.
    bool step(double elapsedSeconds);

  private:
    void layout();
    void toggleFullscreen();
    void setMinimised(bool minimised);
    Vec2 toScreen(float windowX, float windowY) const;
    Engine* engine_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Rect area_{};
    SDL_Point output_{};   // renderer output size the layout was made for
    SDL_Rect windowed_{};  // window place and size before going full screen
    bool fullscreen_ = false;
    bool minimised_ = false;
    bool vsync_ = false;
    bool textInput_ = false;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
};

// 9:16 inside w x h, centred.
SDL_Rect Letterbox(int w, int h);

}  // namespace sw::sdl
