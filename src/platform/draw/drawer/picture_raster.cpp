#include "platform/draw/drawer/picture_raster.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/draw/drawer/surface_blend.h"

namespace sw::sdl {

int LadderStep(float scale) {
    if (!(scale > 0)) return -64;
    // A hair under a step still takes that step: float noise must not double the rasters.
    return static_cast<int>(std::ceil(std::log2(scale) * kLadderStepsPerOctave - 1e-3f));
}

float LadderScale(int step) {
    return std::exp2(static_cast<float>(step) / kLadderStepsPerOctave);
}

int AngleStep(int w, int h) {
    static const int kDivisors[] = {15, 12, 10, 9, 8, 6, 5, 4, 3, 2, 1};
    const float radius = 0.5f * std::sqrt(static_cast<float>(w) * w + static_cast<float>(h) * h);
    if (radius <= 0) return 1;
    // A turn by step/2 moves a corner by radius * step/2 (radians).
    const float most = 2 * kMaxCornerShift / radius * 57.29578f;
    for (int d : kDivisors)
        if (static_cast<float>(d) <= most) return d;
    return 1;
}

int SnapAngle(float degrees, int w, int h) {
    const int step = AngleStep(w, h);
    int a = static_cast<int>(std::lround(degrees / static_cast<float>(step))) * step;
    return ((a % 360) + 360) % 360;
}

namespace {

Uint32 Pixel(const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const char*>(s->pixels) + y * s->pitch)[x];
}

Uint32 Pack(const float (&acc)[4]) {
    if (acc[0] <= 0.002f) return 0;
    auto byte = [](float v) { return static_cast<Uint32>(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
    return (byte(acc[0] * 255.0f) << 24) | (byte(acc[1] / acc[0]) << 16) |
           (byte(acc[2] / acc[0]) << 8) | byte(acc[3] / acc[0]);
}

// Adds a pixel's premultiplied colour, weighted.
void Add(float (&acc)[4], Uint32 q, float weight) {
    float al = static_cast<float>(q >> 24) / 255.0f * weight;
    acc[0] += al;
    acc[1] += static_cast<float>((q >> 16) & 0xFF) * al;
    acc[2] += static_cast<float>((q >> 8) & 0xFF) * al;
    acc[3] += static_cast<float>(q & 0xFF) * al;
}

// A 2 x 2 box: a quarter of the pixels (odd edges keep their last column or row).
SDL_Surface* Halve(SDL_Surface* p) {
    const int w = std::max(1, p->w / 2), h = std::max(1, p->h / 2);
    SDL_Surface* q = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!q) return nullptr;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<char*>(q->pixels) + y * q->pitch);
        for (int x = 0; x < w; ++x) {
            const int x0 = std::min(2 * x, p->w - 1), x1 = std::min(2 * x + 1, p->w - 1);
            const int y0 = std::min(2 * y, p->h - 1), y1 = std::min(2 * y + 1, p->h - 1);
            float acc[4] = {0, 0, 0, 0};
            Add(acc, Pixel(p, x0, y0), 0.25f);
            Add(acc, Pixel(p, x1, y0), 0.25f);
            Add(acc, Pixel(p, x0, y1), 0.25f);
            Add(acc, Pixel(p, x1, y1), 0.25f);
            row[x] = Pack(acc);
        }
    }
    return q;
}

// The box of pixels with any alpha within `within` (a part of s); false when there are none.
bool Painted(const SDL_Surface* s, const SDL_Rect& within, SDL_Rect& box) {
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    const int xa = within.x, xb = within.x + within.w - 1;
    for (int y = within.y; y < within.y + within.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const char*>(s->pixels) + y * s->pitch);
        int first = -1, last = -1;
        for (int x = xa; x <= xb; ++x)
            if (row[x] >> 24) {
                first = x;
                break;
            }
        if (first < 0) continue;
        for (int x = xb; x >= first; --x)
            if (row[x] >> 24) {
                last = x;
                break;
            }
        x0 = std::min(x0, first), x1 = std::max(x1, last);
        y0 = std::min(y0, y), y1 = y;
    }
    box = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    return x1 >= 0;
}

// Narrows [lo, hi] to the x where a * x + b lies within [from, to].
void Narrow(float a, float b, float from, float to, float& lo, float& hi) {
    if (std::fabs(a) < 1e-6f) {
        if (b < from || b > to) lo = 1, hi = 0;
        return;
    }
    const float t1 = (from - b) / a, t2 = (to - b) / a;
    lo = std::max(lo, std::min(t1, t2));
    hi = std::min(hi, std::max(t1, t2));
}

}  // namespace

SDL_Surface* Resample(SDL_Surface* src, int w, int h, float degrees, bool flipX, bool flipY) {
    return Resample(src, w, h, degrees, flipX, flipY, 0, 0);
}

namespace {

// Halves a copy of src while it is more than twice w x h; src itself when it is not, null when
// out of memory. The caller frees what is not src.
SDL_Surface* Reduced(SDL_Surface* src, int w, int h) {
    SDL_Surface* p = src;
    while (p->w >= 2 * w && p->h >= 2 * h && p->w > 1 && p->h > 1) {
        SDL_Surface* half = Halve(p);
        if (p != src) SDL_FreeSurface(p);
        if (!half) return nullptr;
        p = half;
    }
    return p;
}

// p's colour at source position (sx, sy) (pixel centres at whole numbers): bilinear on
// premultiplied colour, clear outside p.
Uint32 Bilinear(const SDL_Surface* p, float sx, float sy) {
    auto tap = [p](int x, int y) -> Uint32 {
        if (x < 0 || y < 0 || x >= p->w || y >= p->h) return 0;
        return Pixel(p, x, y);
    };
    const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
    const float fx = sx - static_cast<float>(x0), fy = sy - static_cast<float>(y0);
    float acc[4] = {0, 0, 0, 0};
    Add(acc, tap(x0, y0), (1 - fx) * (1 - fy));
    Add(acc, tap(x0 + 1, y0), fx * (1 - fy));
    Add(acc, tap(x0, y0 + 1), (1 - fx) * fy);
    Add(acc, tap(x0 + 1, y0 + 1), fx * fy);
    return Pack(acc);
}

// a to b by t of 256, opaque pixels, red and blue in one go, rounded.
inline Uint32 Mix256(Uint32 a, Uint32 b, Uint32 t) {
    const Uint32 u = 256 - t;
    const Uint32 rb = (((a & 0xFF00FFu) * u + (b & 0xFF00FFu) * t + 0x800080u) >> 8) & 0xFF00FFu;
    const Uint32 g = (((a & 0xFF00u) * u + (b & 0xFF00u) * t + 0x8000u) >> 8) & 0xFF00u;
    return rb | g;
}

// Wider than any picture kept turned, or a screen: the upright resampling's lists.
constexpr size_t kRoomyCanvas = 4096;

// One column of an upright resampling: where its taps are and how they weigh.
struct Column {
    int x0;
    Uint32 wx;  // weight of x0 + 1, of 256
    float sx;
    bool inside;  // both taps within p
};

// The upright resampling's lists, kept across calls and made roomy at start, so a frame that
// only draws allocates nothing for them.
struct UprightLists {
    UprightLists() {
        columns.reserve(kRoomyCanvas);
        mixed.reserve(kRoomyCanvas);
        any.reserve(kRoomyCanvas);
    }
    std::vector<Column> columns;
    std::vector<Uint32> mixed;  // a row pair blended, its alpha both alphas' AND
    std::vector<Uint8> any;     // the row pair's alphas ORed
};
UprightLists g_lists;

// Works out the pixels of p resampled to w x h, turned and mirrored, centred on a bw x bh
// canvas, for canvas rows [yFrom, yTo) and columns [xMin, xMax]: put(x, y, pixel) for each one
// whose taps reach p's painted part (the others are clear). p is at most twice w x h.
template <class Put>
void Sample(const SDL_Surface* p, const SDL_Rect* paint, int w, int h, float degrees, bool flipX,
            bool flipY, int bw, int bh, int yFrom, int yTo, int xMin, int xMax, Put put) {
    if (yFrom >= yTo || xMin > xMax) return;
    const bool turned = degrees != 0.0f;
    const float a = degrees * 3.14159265f / 180.0f;
    const float c = turned ? std::cos(a) : 1.0f, sn = turned ? std::sin(a) : 0.0f;
    const float kx = static_cast<float>(p->w) / static_cast<float>(w),
                ky = static_cast<float>(p->h) / static_cast<float>(h);
    const bool same = !turned && !flipX && !flipY && p->w == w && p->h == h && bw == w && bh == h;
    if (same) {
        for (int y = yFrom; y < yTo; ++y)
            for (int x = xMin; x <= xMax; ++x) put(x, y, Pixel(p, x, y));
        return;
    }
    // Back from the turned picture (clockwise on a y-down screen) to the upright one, then
    // into the source's pixels, sampled at their centres.
    auto source = [&](int x, int y, float& sx, float& sy) {
        float dx = x + 0.5f - bw * 0.5f, dy = y + 0.5f - bh * 0.5f;
        float ux = dx * c + dy * sn + w * 0.5f, uy = -dx * sn + dy * c + h * 0.5f;
        if (flipX) ux = w - ux;
        if (flipY) uy = h - uy;
        sx = ux * kx - 0.5f, sy = uy * ky - 0.5f;
    };
    // The part of p the canvas part's taps can reach: the map is affine, so its corners
    // bound it. A close-up shows a small part of a large raster.
    float lox = 1e30f, hix = -1e30f, loy = 1e30f, hiy = -1e30f;
    for (int cy : {yFrom, yTo - 1})
        for (int cx : {xMin, xMax}) {
            float sx, sy;
            source(cx, cy, sx, sy);
            lox = std::min(lox, sx), hix = std::max(hix, sx);
            loy = std::min(loy, sy), hiy = std::max(hiy, sy);
        }
    auto span = [](float lo, float hi, int n, int& from, int& to) {
        from = static_cast<int>(std::max(0.0f, std::floor(lo) - 1));
        to = static_cast<int>(std::min(static_cast<float>(n - 1), std::floor(hi) + 2));
        return from <= to;
    };
    int wx0, wx1, wy0, wy1;
    if (!span(lox, hix, p->w, wx0, wx1) || !span(loy, hiy, p->h, wy0, wy1)) return;
    // Only output pixels whose taps reach the painted part of the source are worked out; the
    // rest stay clear. Overlays are mostly clear.
    SDL_Rect painted{};
    SDL_Rect window{wx0, wy0, wx1 - wx0 + 1, wy1 - wy0 + 1};
    // A known painted box (a kept raster's) narrows the scan to where paint can be.
    if (paint && !SDL_IntersectRect(&window, paint, &window)) return;
    if (!Painted(p, window, painted)) return;
    const float margin = 2;
    const float px0 = static_cast<float>(painted.x) - margin,
                px1 = static_cast<float>(painted.x + painted.w - 1) + margin,
                py0 = static_cast<float>(painted.y) - margin,
                py1 = static_cast<float>(painted.y + painted.h - 1) + margin;
    if (!turned) {
        // Upright: a column's taps and weights hold on every row, and where all four taps
        // are opaque the blend is plain colour in fixed point.
        std::vector<Column>& columns = g_lists.columns;
        std::vector<Uint32>& mixed = g_lists.mixed;
        std::vector<Uint8>& any = g_lists.any;
        columns.clear();
        int xFrom = -1;
        for (int x = xMin; x <= xMax; ++x) {
            float sx, sy;
            source(x, yFrom, sx, sy);
            if (sx < px0 || sx > px1) {
                if (xFrom >= 0) break;  // sx moves one way along the row
                continue;
            }
            if (xFrom < 0) xFrom = x;
            const int x0 = static_cast<int>(std::floor(sx));
            const auto wx = static_cast<Uint32>(std::lround((sx - static_cast<float>(x0)) * 256));
            columns.push_back({x0, wx, sx, x0 >= 0 && x0 + 1 < p->w});
        }
        if (xFrom < 0) return;
        // The source columns the taps read, for the rows' vertical pass.
        int cx0 = p->w, cx1 = -1;
        for (const Column& col : columns)
            if (col.inside) cx0 = std::min(cx0, col.x0), cx1 = std::max(cx1, col.x0 + 1);
        if (cx1 >= cx0) {
            mixed.resize(static_cast<size_t>(cx1 - cx0 + 1));
            any.resize(mixed.size());
        }
        for (int y = yFrom; y < yTo; ++y) {
            float sx, sy;
            source(xFrom, y, sx, sy);
            if (sy < py0 || sy > py1) continue;
            const int y0 = static_cast<int>(std::floor(sy));
            const auto wy = static_cast<Uint32>(std::lround((sy - static_cast<float>(y0)) * 256));
            const bool rows = y0 >= 0 && y0 + 1 < p->h && cx1 >= cx0;
            if (rows) {
                const auto* r0 = reinterpret_cast<const Uint32*>(
                                     static_cast<const char*>(p->pixels) + y0 * p->pitch) +
                                 cx0;
                const auto* r1 = reinterpret_cast<const Uint32*>(
                                     static_cast<const char*>(p->pixels) + (y0 + 1) * p->pitch) +
                                 cx0;
                Uint32* m = mixed.data();
                Uint8* o = any.data();
                const int n = cx1 - cx0 + 1;
                for (int i = 0; i < n; ++i) {
                    m[i] = Mix256(r0[i], r1[i], wy) | (r0[i] & r1[i] & 0xFF000000u);
                    o[i] = static_cast<Uint8>((r0[i] | r1[i]) >> 24);
                }
            }
            int x = xFrom;
            for (const Column& col : columns) {
                if (rows && col.inside) {
                    const size_t i = static_cast<size_t>(col.x0 - cx0);
                    const Uint32 left = mixed[i], right = mixed[i + 1];
                    if ((left & right) >= 0xFF000000u) {
                        put(x++, y, 0xFF000000u | Mix256(left, right, col.wx));
                        continue;
                    }
                    if ((any[i] | any[i + 1]) == 0) {
                        ++x;  // clear
                        continue;
                    }
                }
                put(x++, y, Bilinear(p, col.sx, sy));
            }
        }
        return;
    }
    for (int y = yFrom; y < yTo; ++y) {
        // Along the row the source position is linear in x.
        const float dy0 = y + 0.5f - bh * 0.5f, dx0 = 0.5f - bw * 0.5f;
        float ux0 = dx0 * c + dy0 * sn + w * 0.5f, uy0 = -dx0 * sn + dy0 * c + h * 0.5f;
        float uxa = c, uya = -sn;
        if (flipX) ux0 = w - ux0, uxa = -uxa;
        if (flipY) uy0 = h - uy0, uya = -uya;
        float lo = 0, hi = static_cast<float>(bw - 1);
        Narrow(uxa * kx, ux0 * kx - 0.5f, px0, px1, lo, hi);
        Narrow(uya * ky, uy0 * ky - 0.5f, py0, py1, lo, hi);
        if (lo > hi) continue;
        const int xFrom = std::max(xMin, static_cast<int>(std::floor(lo)));
        const int xTo = std::min(xMax, static_cast<int>(std::ceil(hi)));
        for (int x = xFrom; x <= xTo; ++x) {
            float sx, sy;
            source(x, y, sx, sy);
            put(x, y, Bilinear(p, sx, sy));
        }
    }
}

float Normal(float degrees) {
    return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
}

}  // namespace

SDL_Point TurnedSize(int w, int h, float degrees) {
    degrees = Normal(degrees);
    if (degrees == 0.0f) return {w, h};
    const float a = degrees * 3.14159265f / 180.0f, c = std::cos(a), sn = std::sin(a);
    return {static_cast<int>(std::ceil(std::fabs(w * c) + std::fabs(h * sn) - 1e-3f)),
            static_cast<int>(std::ceil(std::fabs(w * sn) + std::fabs(h * c) - 1e-3f))};
}

SDL_Surface* Resample(SDL_Surface* src, int w, int h, float degrees, bool flipX, bool flipY,
                      int canvasW, int canvasH) {
    if (!src || w <= 0 || h <= 0 || src->format->format != SDL_PIXELFORMAT_ARGB8888 ||
        SDL_MUSTLOCK(src))
        return nullptr;
    degrees = Normal(degrees);
    SDL_Surface* p = Reduced(src, w, h);
    if (!p) return nullptr;
    const SDL_Point turned = TurnedSize(w, h, degrees);
    const int bw = canvasW > 0 ? canvasW : turned.x, bh = canvasH > 0 ? canvasH : turned.y;
    // A new surface is zeroed: clear wherever nothing is put.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, bw, bh, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out)
        Sample(p, nullptr, w, h, degrees, flipX, flipY, bw, bh, 0, bh, 0, bw - 1,
               [out](int x, int y, Uint32 px) {
                   reinterpret_cast<Uint32*>(static_cast<char*>(out->pixels) + y * out->pitch)[x] =
                       px;
               });
    if (p != src) SDL_FreeSurface(p);
    return out;
}

SDL_Rect PaintedBox(const SDL_Surface* s) {
    SDL_Rect box{};
    if (!s || s->w <= 0 || s->h <= 0 || !Painted(s, SDL_Rect{0, 0, s->w, s->h}, box)) return {};
    return box;
}

bool ResampleOnto(SDL_Surface* src, int w, int h, float degrees, SDL_Surface* dst, SDL_Point at,
                  SDL_Rect clip, SDL_Color tint, bool flipX, bool flipY, const SDL_Rect* paint) {
    if (!src || !dst || w <= 0 || h <= 0 || src->format->format != SDL_PIXELFORMAT_ARGB8888 ||
        SDL_MUSTLOCK(src) || !dst->pixels ||
        (src->w >= 2 * w && src->h >= 2 * h && src->w > 1 && src->h > 1))
        return false;
    degrees = Normal(degrees);
    const SDL_Point box = TurnedSize(w, h, degrees);
    SDL_Rect onto{at.x, at.y, box.x, box.y}, full{0, 0, dst->w, dst->h}, within{};
    if (!SDL_IntersectRect(&clip, &full, &within) || !SDL_IntersectRect(&onto, &within, &onto))
        return true;
    const Uint32 mr = tint.r, mg = tint.g, mb = tint.b, ma = tint.a;
    char* const pixels = static_cast<char*>(dst->pixels);
    const int pitch = dst->pitch;
    const int rowFrom = onto.y - at.y, rowTo = rowFrom + onto.h, colFrom = onto.x - at.x,
              colTo = colFrom + onto.w - 1;
    if ((mr & mg & mb & ma) == 255) {
        // Untinted: an opaque pixel is simply stored.
        Sample(src, paint, w, h, degrees, flipX, flipY, box.x, box.y, rowFrom, rowTo, colFrom,
               colTo, [&](int x, int y, Uint32 px) {
                   Uint32& d = reinterpret_cast<Uint32*>(pixels + (at.y + y) * pitch)[at.x + x];
                   if (px >= 0xFF000000u)
                       d = px;
                   else
                       TintOver(d, px, 255, 255, 255, 255);
               });
        return true;
    }
    Sample(src, paint, w, h, degrees, flipX, flipY, box.x, box.y, rowFrom, rowTo, colFrom, colTo,
           [&](int x, int y, Uint32 px) {
               TintOver(reinterpret_cast<Uint32*>(pixels + (at.y + y) * pitch)[at.x + x], px, mr,
                        mg, mb, ma);
           });
    return true;
}

}  // namespace sw::sdl
