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
// The bounding size of a w x h picture turned by `degrees`: Resample's canvas.
SDL_Point TurnedSize(int w, int h, float degrees);
// Resample's picture drawn straight onto dst with its canvas's top left at `at`, tinted and
// blended as TintedBlit draws it, within `clip`, and kept nowhere: pixel for pixel the same as
// resampling and then blitting, without a surface for each size and angle (a particle's pose
// seldom comes again; a picture past the largest kept size is only worked out where it shows).
// False, drawing nothing, when src is twice the size or more, which Resample would halve first.
// `paint`, when given, is src's painted box (PaintedBox): no pixel outside it is read.
bool ResampleOnto(SDL_Surface* src, int w, int h, float degrees, SDL_Surface* dst, SDL_Point at,
                  SDL_Rect clip, SDL_Color tint, bool flipX = false, bool flipY = false,
                  const SDL_Rect* paint = nullptr);
// The box of s's pixels with any alpha; empty when there are none.
SDL_Rect PaintedBox(const SDL_Surface* s);

}  // namespace sw::sdl
