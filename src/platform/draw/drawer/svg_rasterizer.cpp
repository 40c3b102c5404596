#include "platform/draw/drawer/svg_rasterizer.h"

#include <algorithm>
#include <cmath>

namespace sw::sdl {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kTolerancePixels = 0.02f;

// Chords for `sweep` radians of a radius-r curve, each straying at most `tolerance` (and at
// most 4096 however fine that asks).
int Chords(float r, float sweep, float tolerance) {
    tolerance = std::max(tolerance, r * 1e-4f);
    if (!(r > tolerance)) return std::max(1, static_cast<int>(std::ceil(sweep / (kPi / 2))));
    const float n = std::ceil(sweep / (2 * std::acos(1 - tolerance / r)));
    return n < 4096 ? std::max(2, static_cast<int>(n)) : 4096;
}

// How far out a chord's ends go so that the chords enclose the curve's own area: each end
// just outside the curve, each chord's middle just inside.
float AreaKeeping(float chordAngle) {
    return chordAngle > 1e-4f ? std::sqrt(chordAngle / std::sin(chordAngle)) : 1.0f;
}

// Straight alpha from the premultiplied canvas; what shows nothing is all zero, as every
// other picture here keeps it.
void Unpremultiply(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<char*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const uint32_t p = row[x], a = p >> 24;
            if (a == 255) continue;
            if (a == 0) {
                row[x] = 0;
                continue;
            }
            auto channel = [a](uint32_t c) { return std::min(255u, (c * 255 + a / 2) / a); };
            row[x] = (a << 24) | (channel((p >> 16) & 0xFF) << 16) |
                     (channel((p >> 8) & 0xFF) << 8) | channel(p & 0xFF);
        }
    }
}

}  // namespace

void SvgRasterizer::ellipse(float cx, float cy, float rx, float ry, float tolerance) {
    const int n = std::max(8, Chords(std::max(rx, ry), 2 * kPi, tolerance));
    const float out = AreaKeeping(2 * kPi / static_cast<float>(n));
    rx *= out, ry *= out;
    for (int k = 0; k < n; ++k) {
        const float t = 2 * kPi * static_cast<float>(k) / static_cast<float>(n);
        outline_.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
}

// A quarter of an ellipse round (cx, cy) from angle `from`, clockwise on screen.
void SvgRasterizer::corner(float cx, float cy, float rx, float ry, float from, float tolerance) {
    const int n = Chords(std::max(rx, ry), kPi / 2, tolerance);
    const float out = AreaKeeping(kPi / 2 / static_cast<float>(n));
    for (int k = 0; k <= n; ++k) {
        // The ends meet the straight sides.
        const float t = from + kPi / 2 * static_cast<float>(k) / static_cast<float>(n);
        const float o = k == 0 || k == n ? 1.0f : out;
        outline_.push_back({cx + rx * o * std::cos(t), cy + ry * o * std::sin(t)});
    }
}

// The shape's own outline (a polygon's points, a rect's or an ellipse's flattened edge) into
// outline_; empty for a shape that draws nothing.
void SvgRasterizer::shapeOutline(const SvgSubset& picture, const SvgSubset::Shape& s,
                                 float tolerance) {
    using K = SvgSubset::Kind;
    outline_.clear();
    switch (s.kind) {
        case K::Polygon:
        case K::Polyline:
            outline_.assign(picture.points().begin() + s.first,
                            picture.points().begin() + s.first + s.count);
            return;
        case K::Line:
            outline_ = {{s.v[0], s.v[1]}, {s.v[2], s.v[3]}};
            return;
        case K::Circle:
        case K::Ellipse:
            if (s.v[2] > 0 && s.v[3] > 0) ellipse(s.v[0], s.v[1], s.v[2], s.v[3], tolerance);
            return;
        case K::Rect: {
            const float x = s.v[0], y = s.v[1], w = s.v[2], h = s.v[3], rx = s.v[4], ry = s.v[5];
            if (!(w > 0 && h > 0)) return;
            if (!(rx > 0 && ry > 0)) {
                outline_ = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
                return;
            }
            corner(x + w - rx, y + ry, rx, ry, -kPi / 2, tolerance);
            corner(x + w - rx, y + h - ry, rx, ry, 0, tolerance);
            corner(x + rx, y + h - ry, rx, ry, kPi / 2, tolerance);
            corner(x + rx, y + ry, rx, ry, kPi, tolerance);
            return;
        }
    }
}

SDL_Surface* SvgRasterizer::rasterize(const SvgSubset& picture, int w, int h) {
    if (w <= 0 || h <= 0 || !(picture.boxW() > 0) || !(picture.boxH() > 0)) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    const float sx = static_cast<float>(w) / picture.boxW(),
                sy = static_cast<float>(h) / picture.boxH();
    const float tx = -picture.boxX() * sx, ty = -picture.boxY() * sy;
    const float tolerance = kTolerancePixels / std::max(sx, sy);
    coverage_.begin(static_cast<uint32_t*>(out->pixels), out->pitch, w, h);
    using K = SvgSubset::Kind;
    for (const SvgSubset::Shape& s : picture.shapes()) {
        shapeOutline(picture, s, tolerance);
        if (outline_.empty()) continue;
        if (s.fill && s.kind != K::Line && outline_.size() >= 3) {
            coverage_.contour(outline_.data(), outline_.size(), sx, sy, tx, ty);
            coverage_.paint(s.fill, s.opacity);
        }
        if (s.stroke && s.strokeWidth > 0) {
            StrokeOutline::Style style;
            style.halfWidth = s.strokeWidth / 2;
            style.join = s.join;
            style.cap = s.cap;
            style.tolerance = tolerance;
            stroke_.build(outline_.data(), outline_.size(),
                          s.kind != K::Polyline && s.kind != K::Line, style);
            size_t begin = 0;
            for (const size_t end : stroke_.contourEnds()) {
                coverage_.contour(stroke_.points().data() + begin, end - begin, sx, sy, tx, ty);
                begin = end;
            }
            coverage_.paint(s.stroke, s.opacity);
        }
        if (coverage_.exhausted()) {
            SDL_FreeSurface(out);
            return nullptr;
        }
    }
    Unpremultiply(out);
    return out;
}

}  // namespace sw::sdl
