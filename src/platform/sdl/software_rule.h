// When the window draws with SDL's software renderer from the start. On a display without
// direct rendering (a virtual or remote X display) OpenGL would be drawn by the CPU anyway
// (Mesa's llvmpipe), and making that renderer is most of a start: 50-80 ms under Xvfb, where
// the software one takes a few. Measured under Xvfb on release builds: a FOOT frame in software
// takes about 3 ms at 540 x 960, but 20 ms at 1080 x 1920 (GL: under 17), so software is
// chosen only while the largest 9:16 area any display offers stays within kSoftwareMaxPixels;
// the window can never draw more than that, even full screen. An SDL_RENDER_DRIVER the player
// set is left to SDL, as everything under another video driver than X11.
#pragma once

#include <SDL.h>

namespace sw::sdl {

inline constexpr long kSoftwareMaxPixels = 720L * 1280L;

// Whether software keeps up on a display of w x h pixels.
bool SoftwareFits(int w, int h);
// The rule as a whole for this window.
bool PreferSoftware(SDL_Window* window);

}  // namespace sw::sdl
