// Fills shapes onto a premultiplied ARGB canvas with exact-area anti-aliasing: every edge
// leaves, in each pixel cell it crosses, its signed height (the cover, carried to the cells on
// its right) and the part of that pixel it covers (its area). Sorted by row and column, a
// row's running sum of covers is the winding of the stretch up to the next cell, so a shape
// composites only along its own rows, a constant run between cells and one pixel per cell,
// under the nonzero rule (the coverage is the winding's size, at most one).
//
// A picture's work is bounded (cells per shape and in all, composited pixels); past a bound
// nothing more is drawn and exhausted() says so, so a hostile file costs a bounded time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace sw::sdl {

class CoverageRasterizer {
  public:
    // The canvas: w x h premultiplied ARGB8888 pixels, rows `pitch` bytes apart.
    void begin(uint32_t* pixels, int pitch, int w, int h);
    // One closed contour of the next shape, each point mapped to (x * sx + tx, y * sy + ty).
    void contour(const Vec2* points, size_t count, float sx, float sy, float tx, float ty);
    // Composites the contours added since the last paint in colour 0x..rrggbb faded by
    // `alpha` (0..1), then forgets them.
    void paint(uint32_t rgb, float alpha);
    bool exhausted() const { return exhausted_; }

  private:
    struct Cell {
        uint32_t key;  // row << 12 | column
        float cover, area;
    };
    void edge(double x0, double y0, double x1, double y1);
    void rows(double xa, double ya, double xb, double yb, double dir);
    void cells(int row, double xa, double ya, double xb, double yb, double dir);
    void add(int row, int column, double cover, double area);
    void span(uint32_t* row, int from, int to, uint32_t rgb, uint32_t a);
    void sortCells();

    uint32_t* pixels_ = nullptr;
    int pitch_ = 0, w_ = 0, h_ = 0;
    std::vector<Cell> cells_, sorted_;
    std::vector<size_t> rowStarts_;
    size_t cellsInAll_ = 0, pixelsInAll_ = 0;
    size_t maxPixels_ = 0;
    bool exhausted_ = false;
};

}  // namespace sw::sdl
