// Our own blending onto the software renderer's ARGB8888 surface, for the two cases where
// SDL's is slowest: a picture drawn with a colour or alpha (SDL leaves its fast paths for a
// per-pixel loop that tests its flags on every pixel), and a translucent flat rectangle.
// Both blend as SDL does (source premultiplied, destination kept opaque), so a frame looks
// the same either way; clear source pixels are skipped.
#pragma once

#include <SDL.h>

namespace sw::sdl {

// src (ARGB8888, unlocked, not run-length encoded) at dst's top left, the part `from` of it
// (null: all), tinted by (r, g, b) and faded by a, within `clip` of dst.
void TintedBlit(SDL_Surface* src, const SDL_Rect* from, SDL_Surface* dst, SDL_Point at,
                SDL_Rect clip, SDL_Color tint);
// A rectangle of colour c (a < 255) over dst, within `clip`.
void BlendFill(SDL_Surface* dst, SDL_Rect rect, SDL_Rect clip, SDL_Color c);

}  // namespace sw::sdl
