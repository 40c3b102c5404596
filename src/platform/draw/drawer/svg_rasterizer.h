// Draws an SvgSubset picture at any size: each shape's fill, then its stroke, composited in
// order with exact-area coverage (CoverageRasterizer), curves and round parts cut into chords
// within a tenth of a pixel. Kept by its user so the working buffers serve every raster.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/draw/drawer/coverage_rasterizer.h"
#include "platform/draw/drawer/stroke_outline.h"
#include "platform/draw/drawer/svg_subset.h"

namespace sw::sdl {

class SvgRasterizer {
  public:
    // Changes whenever a picture would come out otherwise: kept rasters are found by it.
    static constexpr uint32_t kVersion = 1;

    // The picture's box drawn onto exactly w x h pixels: ARGB8888, straight alpha, clear
    // pixels all zero (caller frees). Null when out of memory or past the work bound.
    SDL_Surface* rasterize(const SvgSubset& picture, int w, int h);

  private:
    void shapeOutline(const SvgSubset& picture, const SvgSubset::Shape& s, float tolerance);
    void ellipse(float cx, float cy, float rx, float ry, float tolerance);
    void corner(float cx, float cy, float rx, float ry, float from, float tolerance);

    CoverageRasterizer coverage_;
    StrokeOutline stroke_;
    std::vector<Vec2> outline_;  // one shape's own outline, in the picture's units
};

}  // namespace sw::sdl
