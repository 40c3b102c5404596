// Our own blending onto the software renderer's ARGB8888 surface, for the two cases where
// SDL's is slowest: a picture drawn with a colour or alpha (SDL leaves its fast paths for a
// per-pixel loop that tests its flags on every pixel), and a translucent flat rectangle.
// Both blend as SDL does (source premultiplied, destination kept opaque), so a frame looks
// the same either way; clear source pixels are skipped.
#pragma once

#include <SDL.h>

namespace sw::sdl {

namespace blend {
// Exact for v up to 255 * 255 (and a little past), without a division: the compiler left
// a real one in the blending loops.
inline Uint32 Div255(Uint32 v) {
    return (v * 0x8081u) >> 23;
}

// Two 16-bit lanes (red and blue, or alpha and green) each divided by 255, exactly for lane
// values up to 255 * 255.
inline Uint32 Div255x2(Uint32 t) {
    return ((t + 0x00010001u + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// Premultiplied source lanes over the destination pixel, kept by (255 - alpha).
inline Uint32 Over(Uint32 dp, Uint32 srcRB, Uint32 srcAG, Uint32 inv) {
    const Uint32 rb = Div255x2((dp & 0x00FF00FFu) * inv) + srcRB;
    const Uint32 ag = Div255x2(((dp >> 8) & 0x00FF00FFu) * inv) + srcAG;
    return rb | (ag << 8);
}
}  // namespace blend

// One source pixel (straight ARGB) tinted by (mr, mg, mb), faded by ma and laid over d.
inline void TintOver(Uint32& d, Uint32 sp, Uint32 mr, Uint32 mg, Uint32 mb, Uint32 ma) {
    using namespace blend;
    if (sp < 0x01000000u) return;  // clear
    const Uint32 sa = Div255((sp >> 24) * ma);
    if (sa == 0) return;
    Uint32 sr = Div255(((sp >> 16) & 0xFF) * mr), sg = Div255(((sp >> 8) & 0xFF) * mg),
           sb = Div255((sp & 0xFF) * mb);
    if (sa == 255) {
        d = 0xFF000000u | (sr << 16) | (sg << 8) | sb;
        return;
    }
    sr = Div255(sr * sa), sg = Div255(sg * sa), sb = Div255(sb * sa);
    d = Over(d, (sr << 16) | sb, (sa << 16) | sg, 255 - sa);
}

// src (ARGB8888, unlocked, not run-length encoded) at dst's top left, the part `from` of it
// (null: all), tinted by (r, g, b) and faded by a, within `clip` of dst.
void TintedBlit(SDL_Surface* src, const SDL_Rect* from, SDL_Surface* dst, SDL_Point at,
                SDL_Rect clip, SDL_Color tint);
// A rectangle of colour c (a < 255) over dst, within `clip`.
void BlendFill(SDL_Surface* dst, SDL_Rect rect, SDL_Rect clip, SDL_Color c);

}  // namespace sw::sdl
