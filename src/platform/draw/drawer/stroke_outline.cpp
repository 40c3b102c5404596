#include "platform/draw/drawer/stroke_outline.h"

#include <algorithm>
#include <cmath>

namespace sw::sdl {

namespace {

constexpr float kPi = 3.14159265f;

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 Unit(Vec2 v) {
    const float l = v.length();
    return l > 0 ? Vec2{v.x / l, v.y / l} : Vec2{1, 0};
}

// The side the outline runs along first: a quarter turn of the direction.
Vec2 Normal(Vec2 d) {
    return {d.y, -d.x};
}

Vec2 Turned(Vec2 v, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

void StrokeOutline::build(const Vec2* points, size_t count, bool closed, const Style& style) {
    out_.clear();
    ends_.clear();
    path_.clear();
    style_ = style;
    if (!(style_.halfWidth > 0)) return;
    // Repeated points have no direction to offset by.
    const float same = 1e-6f * std::max(1.0f, style_.halfWidth);
    for (size_t i = 0; i < count; ++i)
        if (path_.empty() || (points[i] - path_.back()).length() > same) path_.push_back(points[i]);
    while (closed && path_.size() > 1 && (path_.back() - path_.front()).length() <= same)
        path_.pop_back();
    const float hw = style_.halfWidth;
    if (path_.size() == 1) {
        // A line of no length shows only its caps: a dot, or a square on the axes.
        const Vec2 p = path_[0];
        if (style_.cap == SvgSubset::Cap::Round) {
            out_.push_back({p.x + hw, p.y});
            arc(p, {p.x + hw, p.y}, 2 * kPi);
            out_.pop_back();
        } else if (style_.cap == SvgSubset::Cap::Square) {
            out_.insert(out_.end(), {{p.x - hw, p.y - hw},
                                     {p.x + hw, p.y - hw},
                                     {p.x + hw, p.y + hw},
                                     {p.x - hw, p.y + hw}});
        }
        close();
        return;
    }
    if (path_.empty()) return;
    if (closed) {
        side(true);
        close();
        std::reverse(path_.begin(), path_.end());
        side(true);
        close();
        return;
    }
    const Vec2 first = path_.front(), last = path_.back();
    const Vec2 dFirst = Unit(path_[1] - path_[0]);
    const Vec2 dLast = Unit(path_.back() - path_[path_.size() - 2]);
    side(false);
    cap(last, dLast, Normal(dLast));
    std::reverse(path_.begin(), path_.end());
    side(false);
    cap(first, dFirst * -1.0f, Normal(dFirst * -1.0f));
    close();
}

// One side of the path, on its Normal side: run along both ways, the two sides make the outline.
void StrokeOutline::side(bool closed) {
    const size_t n = path_.size();
    const float hw = style_.halfWidth;
    auto joinAt = [this](Vec2 prev, Vec2 at, Vec2 next) { join(at, prev - at, next - at); };
    if (closed) {
        for (size_t j = 0; j < n; ++j) joinAt(path_[(j + n - 1) % n], path_[j], path_[(j + 1) % n]);
        return;
    }
    out_.push_back(path_[0] + Normal(Unit(path_[1] - path_[0])) * hw);
    for (size_t j = 1; j + 1 < n; ++j) joinAt(path_[j - 1], path_[j], path_[j + 1]);
    out_.push_back(path_[n - 1] + Normal(Unit(path_[n - 1] - path_[n - 2])) * hw);
}

// The join at `at` of the segments back to it and on from it (toBack, toNext: the vectors
// to their other ends).
void StrokeOutline::join(Vec2 at, Vec2 toBack, Vec2 toNext) {
    const float hw = style_.halfWidth;
    const Vec2 dirIn = Unit(toBack * -1.0f), dirOut = Unit(toNext);
    const Vec2 n0 = Normal(dirIn), n1 = Normal(dirOut);
    const Vec2 a = at + n0 * hw, b = at + n1 * hw;
    const float turn = Dot(dirOut, n0), along = Dot(dirIn, dirOut);
    const float cosHalf = std::sqrt(std::max(0.0f, (1 + along) * 0.5f));
    if (turn > 0) {
        // The inner side: where the two offset edges cross, when both segments reach that far
        // (a crossing within half of each, so the joins at their other ends have the rest).
        // Otherwise through the vertex, which the other side's outline surrounds: the little
        // loop then lies inside the stroke, though it counts twice at the stroke's edge.
        const float overlap = cosHalf > 0 ? hw * std::sqrt(1 - cosHalf * cosHalf) / cosHalf : 0;
        if (cosHalf > 0.05f && 2 * overlap <= std::min(toBack.length(), toNext.length()))
            out_.push_back(at + Unit(n0 + n1) * (hw / cosHalf));
        else
            out_.insert(out_.end(), {a, at, b});
        return;
    }
    if (std::fabs(Cross(dirIn, dirOut)) < 1e-6f && along > 0) {
        out_.push_back(a);
        return;
    }
    out_.push_back(a);
    switch (style_.join) {
        case SvgSubset::Join::Round: {
            float sweep = std::atan2(Cross(a - at, b - at), Dot(a - at, b - at));
            // Turned right back: round the far side, ahead of the vertex.
            if (along < -0.9999f) sweep = Dot(Turned(n0 * hw, kPi / 2), dirIn) > 0 ? kPi : -kPi;
            arc(at, a, sweep);
            return;
        }
        case SvgSubset::Join::Miter: {
            if (cosHalf * style_.miterLimit >= 1) {
                const Vec2 mid = Unit(n0 + n1);
                out_.push_back(at + mid * (hw / cosHalf));
            }
            break;
        }
        case SvgSubset::Join::Bevel:
            break;
    }
    out_.push_back(b);
}

void StrokeOutline::cap(Vec2 at, Vec2 dir, Vec2 normal) {
    const float hw = style_.halfWidth;
    const Vec2 from = at + normal * hw;
    switch (style_.cap) {
        case SvgSubset::Cap::Butt:
            return;
        case SvgSubset::Cap::Square:
            out_.push_back(from + dir * hw);
            out_.push_back(at - normal * hw + dir * hw);
            return;
        case SvgSubset::Cap::Round:
            arc(at, from, Dot(Turned(normal, kPi / 2), dir) > 0 ? kPi : -kPi);
            out_.pop_back();  // the other side's first point comes next
            return;
    }
}

// Points after `from` round `centre` through `sweep` radians, the last at the arc's end.
void StrokeOutline::arc(Vec2 centre, Vec2 from, float sweep) {
    const Vec2 u = from - centre;
    const float r = u.length();
    const float tolerance = std::max(style_.tolerance, r * 1e-4f);
    const float step = tolerance < r ? 2 * std::acos(1 - tolerance / r) : kPi / 2;
    const int n = std::clamp(static_cast<int>(std::ceil(std::fabs(sweep) / step)), 1, 1024);
    // Inner points just outside the circle, so the chords keep its area; the last meets the
    // side that follows.
    const float chord = std::fabs(sweep) / static_cast<float>(n);
    const float out = chord > 1e-4f ? std::sqrt(chord / std::sin(chord)) : 1.0f;
    for (int k = 1; k <= n; ++k)
        out_.push_back(centre + Turned(u * (k < n ? out : 1.0f), sweep * k / n));
}

void StrokeOutline::close() {
    const size_t begin = ends_.empty() ? 0 : ends_.back();
    if (out_.size() >= begin + 3)
        ends_.push_back(out_.size());
    else
        out_.resize(begin);
}

}  // namespace sw::sdl
