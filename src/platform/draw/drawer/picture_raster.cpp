#include "platform/draw/drawer/picture_raster.h"

#include <algorithm>
#include <cmath>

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

// The box of pixels with any alpha; false when there are none.
bool Painted(const SDL_Surface* s, SDL_Rect& box) {
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const char*>(s->pixels) + y * s->pitch);
        int first = -1, last = -1;
        for (int x = 0; x < s->w; ++x)
            if (row[x] >> 24) {
                first = x;
                break;
            }
        if (first < 0) continue;
        for (int x = s->w - 1; x >= first; --x)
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

// Works out the pixels of p resampled to w x h, turned and mirrored, centred on a bw x bh
// canvas, for canvas rows [yFrom, yTo) and columns [xMin, xMax]: put(x, y, pixel) for each one
// whose taps reach p's painted part (the others are clear). p is at most twice w x h.
template <class Put>
void Sample(const SDL_Surface* p, int w, int h, float degrees, bool flipX, bool flipY, int bw,
            int bh, int yFrom, int yTo, int xMin, int xMax, Put put) {
    const bool turned = degrees != 0.0f;
    const float a = degrees * 3.14159265f / 180.0f;
    const float c = turned ? std::cos(a) : 1.0f, sn = turned ? std::sin(a) : 0.0f;
    const float kx = static_cast<float>(p->w) / static_cast<float>(w),
                ky = static_cast<float>(p->h) / static_cast<float>(h);
    auto tap = [&](int x, int y) -> Uint32 {
        if (x < 0 || y < 0 || x >= p->w || y >= p->h) return 0;
        return Pixel(p, x, y);
    };
    const bool same = !turned && !flipX && !flipY && p->w == w && p->h == h && bw == w && bh == h;
    // Only output pixels whose taps reach the painted part of the source are worked out; the
    // rest stay clear. Overlays are mostly clear.
    SDL_Rect painted{};
    if (!Painted(p, painted)) return;
    const float margin = 2;
    const float px0 = static_cast<float>(painted.x) - margin,
                px1 = static_cast<float>(painted.x + painted.w - 1) + margin,
                py0 = static_cast<float>(painted.y) - margin,
                py1 = static_cast<float>(painted.y + painted.h - 1) + margin;
    for (int y = yFrom; y < yTo; ++y) {
        if (same) {
            for (int x = xMin; x <= xMax; ++x) put(x, y, Pixel(p, x, y));
            continue;
        }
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
            // Back from the turned picture (clockwise on a y-down screen) to the upright one.
            float dx = x + 0.5f - bw * 0.5f, dy = y + 0.5f - bh * 0.5f;
            float ux = dx * c + dy * sn + w * 0.5f, uy = -dx * sn + dy * c + h * 0.5f;
            if (flipX) ux = w - ux;
            if (flipY) uy = h - uy;
            // Then into the source's pixels, sampled at their centres.
            float sx = ux * kx - 0.5f, sy = uy * ky - 0.5f;
            int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
            float fx = sx - static_cast<float>(x0), fy = sy - static_cast<float>(y0);
            float acc[4] = {0, 0, 0, 0};
            Add(acc, tap(x0, y0), (1 - fx) * (1 - fy));
            Add(acc, tap(x0 + 1, y0), fx * (1 - fy));
            Add(acc, tap(x0, y0 + 1), (1 - fx) * fy);
            Add(acc, tap(x0 + 1, y0 + 1), fx * fy);
            put(x, y, Pack(acc));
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
        Sample(p, w, h, degrees, flipX, flipY, bw, bh, 0, bh, 0, bw - 1,
               [out](int x, int y, Uint32 px) {
                   reinterpret_cast<Uint32*>(static_cast<char*>(out->pixels) + y * out->pitch)[x] =
                       px;
               });
    if (p != src) SDL_FreeSurface(p);
    return out;
}

bool ResampleOnto(SDL_Surface* src, int w, int h, float degrees, SDL_Surface* dst, SDL_Point at,
                  SDL_Rect clip, SDL_Color tint, bool flipX, bool flipY) {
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
    Sample(src, w, h, degrees, flipX, flipY, box.x, box.y, onto.y - at.y, onto.y - at.y + onto.h,
           onto.x - at.x, onto.x - at.x + onto.w - 1, [&](int x, int y, Uint32 px) {
               TintOver(reinterpret_cast<Uint32*>(pixels + (at.y + y) * pitch)[at.x + x], px, mr,
                        mg, mb, ma);
           });
    return true;
}

}  // namespace sw::sdl
