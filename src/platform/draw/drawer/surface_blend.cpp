#include "platform/draw/drawer/surface_blend.h"

#include <algorithm>

namespace sw::sdl {

namespace {
using blend::Div255;

bool Intersect(SDL_Rect& r, const SDL_Rect& clip, const SDL_Surface* dst) {
    SDL_Rect full{0, 0, dst->w, dst->h}, c{};
    if (!SDL_IntersectRect(&clip, &full, &c)) return false;
    SDL_Rect out{};
    if (!SDL_IntersectRect(&r, &c, &out)) return false;
    r = out;
    return true;
}
}  // namespace

void TintedBlit(SDL_Surface* src, const SDL_Rect* from, SDL_Surface* dst, SDL_Point at,
                SDL_Rect clip, SDL_Color tint) {
    if (!src || !dst || !src->pixels || !dst->pixels) return;
    SDL_Rect part = from ? *from : SDL_Rect{0, 0, src->w, src->h};
    SDL_Rect whole{0, 0, src->w, src->h};
    if (!SDL_IntersectRect(&part, &whole, &part)) return;
    SDL_Rect onto{at.x, at.y, part.w, part.h};
    if (!Intersect(onto, clip, dst)) return;
    const int sx0 = part.x + (onto.x - at.x), sy0 = part.y + (onto.y - at.y);
    const Uint32 mr = tint.r, mg = tint.g, mb = tint.b, ma = tint.a;
    // Bounds in locals: stores through the pixel pointers could otherwise change them.
    const int w = onto.w, h = onto.h;
    for (int y = 0; y < h; ++y) {
        const auto* s = reinterpret_cast<const Uint32*>(static_cast<const char*>(src->pixels) +
                                                        (sy0 + y) * src->pitch) +
                        sx0;
        auto* d =
            reinterpret_cast<Uint32*>(static_cast<char*>(dst->pixels) + (onto.y + y) * dst->pitch) +
            onto.x;
        for (int x = 0; x < w; ++x) TintOver(d[x], s[x], mr, mg, mb, ma);
    }
}

void BlendFill(SDL_Surface* dst, SDL_Rect rect, SDL_Rect clip, SDL_Color c) {
    if (!dst || !dst->pixels || !Intersect(rect, clip, dst)) return;
    const Uint32 sa = c.a;
    const auto inv = static_cast<Uint16>(255 - sa);
    // The premultiplied colour in memory order of ARGB8888 (blue first).
    const Uint8 src[4] = {static_cast<Uint8>(Div255(c.b * sa)),
                          static_cast<Uint8>(Div255(c.g * sa)),
                          static_cast<Uint8>(Div255(c.r * sa)), static_cast<Uint8>(sa)};
    // Bounds in locals: stores through a byte pointer could otherwise change them.
    const int w = rect.w, h = rect.h, pitch = dst->pitch;
    Uint8* const first = static_cast<Uint8*>(dst->pixels) + rect.y * pitch + rect.x * 4;
    for (int y = 0; y < h; ++y) {
        Uint8* const p = first + y * pitch;
        // Byte by byte in 16 bits, which the compiler turns into wide vector operations.
        for (int x = 0; x < w; ++x)
            for (int ch = 0; ch < 4; ++ch) {
                const auto t = static_cast<Uint16>(inv * p[4 * x + ch]);
                p[4 * x + ch] = static_cast<Uint8>(src[ch] + ((t + 1 + (t >> 8)) >> 8));
            }
    }
}

}  // namespace sw::sdl
