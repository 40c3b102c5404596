// The SVG files our art kit writes, read into shapes our own rasterizer draws: a root <svg>
// (width, height, a viewBox that only scales) holding flat polygon, polyline, line, circle,
// ellipse and rect elements with fill, stroke, stroke-width, stroke-linejoin/linecap and
// opacity, colours as #rgb or #rrggbb. Anything else (another element, attribute, unit or
// colour form, a path, text, an entity, a number out of range) is refused as a whole, and
// the picture goes to the library's reader instead: a file is never drawn half understood.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace sw::sdl {

class SvgSubset {
  public:
    enum class Kind : uint8_t { Polygon, Polyline, Line, Rect, Circle, Ellipse };
    enum class Join : uint8_t { Miter, Round, Bevel };
    enum class Cap : uint8_t { Butt, Round, Square };

    struct Shape {
        Kind kind = Kind::Polygon;
        // Rect: x, y, width, height, rx, ry. Circle and ellipse: cx, cy, rx, ry. Line: x1, y1,
        // x2, y2. Polygon and polyline: `count` points from `first` in points().
        float v[6] = {0, 0, 0, 0, 0, 0};
        uint32_t first = 0, count = 0;
        uint32_t fill = 0xFF000000u;  // 0xFFrrggbb, or 0 for none
        uint32_t stroke = 0;
        float strokeWidth = 1;
        float opacity = 1;
        Join join = Join::Miter;
        Cap cap = Cap::Butt;
    };

    // Numbers past this, either way, are refused: all geometry stays finite once scaled.
    static constexpr float kMaxCoordinate = 1e5f;

    // False, with the reason in `why`, when the file is outside the subset.
    static bool Parse(const std::string& bytes, SvgSubset& out, std::string* why = nullptr);

    // The user-space box mapped onto the raster.
    float boxX() const { return box_[0]; }
    float boxY() const { return box_[1]; }
    float boxW() const { return box_[2]; }
    float boxH() const { return box_[3]; }
    const std::vector<Shape>& shapes() const { return shapes_; }
    const std::vector<Vec2>& points() const { return points_; }

  private:
    float box_[4] = {0, 0, 0, 0};
    std::vector<Shape> shapes_;
    std::vector<Vec2> points_;
};

}  // namespace sw::sdl
