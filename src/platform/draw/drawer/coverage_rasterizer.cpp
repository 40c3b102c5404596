#include "platform/draw/drawer/coverage_rasterizer.h"

#include <algorithm>
#include <cmath>

namespace sw::sdl {

namespace {

// Far past any picture the kit draws (its busiest shape has some thousands of cells, its
// busiest picture composites a few dozen times its area), and a few hundred megabytes and a
// second or two at most for a hostile one.
constexpr size_t kMaxShapeCells = size_t{1} << 21;
constexpr size_t kMaxCells = size_t{1} << 24;
constexpr size_t kPixelsPerArea = 64;
constexpr int kColumnBits = 12;
constexpr uint32_t kColumnMask = (1u << kColumnBits) - 1;

// t / 255 rounded, in the two 16-bit lanes of t (each at most 255 * 255).
inline uint32_t Div255Lanes(uint32_t t) {
    t += 0x00800080u;
    return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// The colour at alpha a, premultiplied.
inline uint32_t Premultiplied(uint32_t rgb, uint32_t a) {
    const uint32_t rb = Div255Lanes((rgb & 0x00FF00FFu) * a);
    const uint32_t g = Div255Lanes(((rgb >> 8) & 0xFFu) * a);
    return (a << 24) | rb | (g << 8);
}

// Premultiplied source s (alpha a) over premultiplied d.
inline uint32_t Over(uint32_t d, uint32_t s, uint32_t a) {
    const uint32_t inv = 255 - a;
    const uint32_t rb = Div255Lanes((d & 0x00FF00FFu) * inv);
    const uint32_t ag = Div255Lanes(((d >> 8) & 0x00FF00FFu) * inv);
    return s + (rb | (ag << 8));
}

}  // namespace

void CoverageRasterizer::begin(uint32_t* pixels, int pitch, int w, int h) {
    pixels_ = pixels;
    pitch_ = pitch;
    w_ = std::clamp(w, 0, static_cast<int>(kColumnMask));
    h_ = std::clamp(h, 0, static_cast<int>(kColumnMask));
    cells_.clear();
    cellsInAll_ = pixelsInAll_ = 0;
    maxPixels_ = kPixelsPerArea * static_cast<size_t>(w_) * static_cast<size_t>(h_) + (1u << 20);
    exhausted_ = false;
}

void CoverageRasterizer::contour(const Vec2* points, size_t count, float sx, float sy, float tx,
                                 float ty) {
    if (count < 2 || exhausted_) return;
    Vec2 prev{points[count - 1].x * sx + tx, points[count - 1].y * sy + ty};
    for (size_t i = 0; i < count && !exhausted_; ++i) {
        const Vec2 p{points[i].x * sx + tx, points[i].y * sy + ty};
        edge(prev.x, prev.y, p.x, p.y);
        prev = p;
    }
}

void CoverageRasterizer::add(int row, int column, double cover, double area) {
    if (column >= w_) return;  // right of the canvas: it reaches nothing drawn
    if (cells_.size() >= kMaxShapeCells || ++cellsInAll_ > kMaxCells) {
        exhausted_ = true;
        return;
    }
    cells_.push_back({(static_cast<uint32_t>(row) << kColumnBits) | static_cast<uint32_t>(column),
                      static_cast<float>(cover), static_cast<float>(area)});
}

// The part of an edge within one row (ya < yb inside it), across the columns it passes.
void CoverageRasterizer::cells(int row, double xa, double ya, double xb, double yb, double dir) {
    const int ca = static_cast<int>(xa), cb = static_cast<int>(xb);  // both >= 0
    if (ca == cb) {
        const double dy = dir * (yb - ya);
        add(row, ca, dy, dy * (ca + 1 - (xa + xb) * 0.5));
        return;
    }
    const int step = xb > xa ? 1 : -1;
    const double dydx = (yb - ya) / (xb - xa);
    double x = xa, y = ya;
    for (int c = ca;; c += step) {
        const double xn = c == cb ? xb : (step > 0 ? c + 1 : c);
        const double yn = c == cb ? yb : ya + (xn - xa) * dydx;
        const double dy = dir * (yn - y);
        add(row, c, dy, dy * (c + 1 - (x + xn) * 0.5));
        if (c == cb || exhausted_) return;
        x = xn, y = yn;
    }
}

// An edge within the canvas's columns (0..w), ya < yb, split into its rows.
void CoverageRasterizer::rows(double xa, double ya, double xb, double yb, double dir) {
    const double k = (xb - xa) / (yb - ya);
    const int first = std::max(0, static_cast<int>(std::floor(ya)));
    const int last = std::min(h_ - 1, static_cast<int>(std::ceil(yb)) - 1);
    for (int r = first; r <= last && !exhausted_; ++r) {
        const double top = std::max(ya, static_cast<double>(r));
        const double bottom = std::min(yb, static_cast<double>(r + 1));
        if (bottom <= top) continue;
        const double xt = std::clamp(xa + (top - ya) * k, 0.0, static_cast<double>(w_));
        const double xbt = std::clamp(xa + (bottom - ya) * k, 0.0, static_cast<double>(w_));
        cells(r, xt, top, xbt, bottom, dir);
    }
}

void CoverageRasterizer::edge(double x0, double y0, double x1, double y1) {
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1) ||
        y0 == y1)
        return;
    double dir = 1;
    if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
        dir = -1;
    }
    if (y1 <= 0 || y0 >= h_) return;
    const double k = (x1 - x0) / (y1 - y0);
    if (y0 < 0) x0 += -y0 * k, y0 = 0;
    if (y1 > h_) x1 -= (y1 - h_) * k, y1 = h_;
    // Split where it leaves the canvas's columns: left of them it covers the whole row to its
    // right, as an edge on the left border would; right of them it covers nothing drawn.
    double xs[4] = {x0, 0, 0, 0}, ys[4] = {y0, 0, 0, 0};
    int n = 1;
    for (const double border : {0.0, static_cast<double>(w_)}) {
        if ((x0 < border) == (x1 < border) || x0 == x1) continue;
        const double y = y0 + (border - x0) / (x1 - x0) * (y1 - y0);
        int at = n;
        while (at > 1 && ys[at - 1] > y) {
            xs[at] = xs[at - 1], ys[at] = ys[at - 1];
            --at;
        }
        xs[at] = border, ys[at] = y;
        ++n;
    }
    xs[n] = x1, ys[n] = y1;
    for (int i = 0; i < n && !exhausted_; ++i) {
        const double mid = (xs[i] + xs[i + 1]) * 0.5;
        if (mid >= w_ || !(ys[i + 1] > ys[i])) continue;
        if (mid <= 0)
            rows(0, ys[i], 0, ys[i + 1], dir);
        else
            rows(std::clamp(xs[i], 0.0, static_cast<double>(w_)), ys[i],
                 std::clamp(xs[i + 1], 0.0, static_cast<double>(w_)), ys[i + 1], dir);
    }
}

void CoverageRasterizer::span(uint32_t* row, int from, int to, uint32_t rgb, uint32_t a) {
    if (a == 255) {
        std::fill(row + from, row + to + 1, 0xFF000000u | rgb);
        return;
    }
    const uint32_t s = Premultiplied(rgb, a);
    for (int x = from; x <= to; ++x) row[x] = Over(row[x], s, a);
}

// By row, counted out (a shape spans a few hundred rows at most), then by column within each
// row, which holds a handful of cells: far cheaper than sorting them all at once.
void CoverageRasterizer::sortCells() {
    uint32_t first = cells_[0].key >> kColumnBits, last = first;
    for (const Cell& c : cells_) {
        first = std::min(first, c.key >> kColumnBits);
        last = std::max(last, c.key >> kColumnBits);
    }
    rowStarts_.assign(last - first + 2, 0);
    for (const Cell& c : cells_) ++rowStarts_[(c.key >> kColumnBits) - first + 1];
    for (size_t r = 1; r < rowStarts_.size(); ++r) rowStarts_[r] += rowStarts_[r - 1];
    sorted_.resize(cells_.size());
    for (const Cell& c : cells_) sorted_[rowStarts_[(c.key >> kColumnBits) - first]++] = c;
    auto byKey = [](const Cell& a, const Cell& b) { return a.key < b.key; };
    for (size_t begin = 0, r = 0; r + 1 < rowStarts_.size(); ++r) {
        // After the scatter each start is its row's end.
        const size_t end = rowStarts_[r];
        if (end - begin > 32) {
            std::sort(sorted_.begin() + static_cast<std::ptrdiff_t>(begin),
                      sorted_.begin() + static_cast<std::ptrdiff_t>(end), byKey);
        } else {
            for (size_t i = begin + 1; i < end; ++i) {
                const Cell c = sorted_[i];
                size_t j = i;
                for (; j > begin && sorted_[j - 1].key > c.key; --j) sorted_[j] = sorted_[j - 1];
                sorted_[j] = c;
            }
        }
        begin = end;
    }
    cells_.swap(sorted_);
}

void CoverageRasterizer::paint(uint32_t rgb, float alpha) {
    rgb &= 0x00FFFFFFu;
    const float most = std::clamp(alpha, 0.0f, 1.0f) * 255.0f;
    if (exhausted_ || most <= 0 || cells_.empty()) {
        cells_.clear();
        return;
    }
    sortCells();
    auto alphaOf = [most](float winding) {
        const float w = std::fabs(winding);
        return static_cast<uint32_t>((w < 1.0f ? w : 1.0f) * most + 0.5f);
    };
    const size_t n = cells_.size();
    for (size_t i = 0; i < n && !exhausted_;) {
        const uint32_t rowKey = cells_[i].key >> kColumnBits;
        uint32_t* row = reinterpret_cast<uint32_t*>(reinterpret_cast<char*>(pixels_) +
                                                    static_cast<size_t>(rowKey) * pitch_);
        float winding = 0;
        while (i < n && (cells_[i].key >> kColumnBits) == rowKey) {
            const uint32_t key = cells_[i].key;
            const int x = static_cast<int>(key & kColumnMask);
            float cover = 0, area = 0;
            for (; i < n && cells_[i].key == key; ++i)
                cover += cells_[i].cover, area += cells_[i].area;
            if (const uint32_t a = alphaOf(winding + area)) {
                if (a == 255)
                    row[x] = 0xFF000000u | rgb;
                else
                    row[x] = Over(row[x], Premultiplied(rgb, a), a);
            }
            winding += cover;
            const int next = i < n && (cells_[i].key >> kColumnBits) == rowKey
                                 ? static_cast<int>(cells_[i].key & kColumnMask)
                                 : w_;
            if (next > x + 1) {
                if (const uint32_t a = alphaOf(winding)) {
                    span(row, x + 1, next - 1, rgb, a);
                    pixelsInAll_ += static_cast<size_t>(next - x - 1);
                }
            }
            ++pixelsInAll_;
        }
    }
    if (pixelsInAll_ > maxPixels_) exhausted_ = true;
    cells_.clear();
}

}  // namespace sw::sdl
