// How a picture is made at the size and angle it is drawn at, without rasterizing its SVG
// for each: the SVG is rasterized once per step of a size ladder (steps of 2^(1/8), at or
// above the drawn size), and each drawn size and angle is resampled from that raster. Angles
// are snapped to a step that moves the picture's corners by under kMaxCornerShift pixels.
#pragma once

#include <SDL.h>

namespace sw::sdl {

constexpr int kLadderStepsPerOctave = 8;
constexpr float kMaxCornerShift = 0.6f;

// The ladder step whose scale is the smallest at or above `scale`.
int LadderStep(float scale);
float LadderScale(int step);
// Whole degrees between the angles a w x h picture is drawn at (a divisor of 360).
int AngleStep(int w, int h);
// `degrees` snapped to that step, in 0..359.
int SnapAngle(float degrees, int w, int h);

// The ARGB8888 picture `src` resampled to w x h, turned clockwise on screen by `degrees`
// (any angle) and mirrored, on a transparent canvas of its turned bounding size (w x h upright).
// Bilinear on premultiplied colour, after halving while more than twice too big, so clear
// pixels lend no colour to edges and small sizes do not alias. Null when out of memory.
SDL_Surface* Resample(SDL_Surface* src, int w, int h, float degrees = 0, bool flipX = false,
                      bool flipY = false);
// The same, centred on a canvas of canvasW x canvasH.
SDL_Surface* Resample(SDL_Surface* src, int w, int h, float degrees, bool flipX, bool flipY,
                      int canvasW, int canvasH);

}  // namespace sw::sdl
