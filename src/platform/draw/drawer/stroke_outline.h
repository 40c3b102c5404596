// The outline of a stroked polyline or polygon, as closed contours to fill under the nonzero
// rule: each side offset by half the width, joined on the outer side of each turn (round,
// mitred within the miter limit, or bevelled) and through the vertex itself on the inner
// side, so the little loops there lie inside the stroke and add to its winding, never cut it.
// An open line runs out along one side and back along the other with its caps between; a
// closed one has a contour per side, in opposite directions, so the shape's inside stays out.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/math.h"
#include "platform/draw/drawer/svg_subset.h"

namespace sw::sdl {

class StrokeOutline {
  public:
    struct Style {
        float halfWidth = 0.5f;
        SvgSubset::Join join = SvgSubset::Join::Miter;
        SvgSubset::Cap cap = SvgSubset::Cap::Butt;
        float miterLimit = 4;
        float tolerance = 0.1f;  // how far a round part's chords may stray, in the points' units
    };

    // Replaces what was built with the outline of `count` points.
    void build(const Vec2* points, size_t count, bool closed, const Style& style);

    // The contours: contourEnds()[i] is one past the last point of contour i.
    const std::vector<Vec2>& points() const { return out_; }
    const std::vector<size_t>& contourEnds() const { return ends_; }

  private:
    void side(bool closed);
    void join(Vec2 at, Vec2 dirIn, Vec2 dirOut);
    void cap(Vec2 at, Vec2 dir, Vec2 normal);
    void arc(Vec2 centre, Vec2 from, float sweep);
    void close();

    Style style_;
    std::vector<Vec2> path_;  // the points without repeats
    std::vector<Vec2> out_;
    std::vector<size_t> ends_;
};

}  // namespace sw::sdl
