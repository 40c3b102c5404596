// Our own blends give what SDL's own would have drawn, within one step of 255 per channel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/draw/drawer/surface_blend.h"

namespace sw::test {
namespace {

// The caller frees the surface. One 32-bit format for all of them lets the helpers below read and
// write a pixel as one Uint32.
SDL_Surface* Make(int w, int h) {
    return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
}

// A backdrop of varied colour, and a picture with clear, translucent and opaque pixels.
void Paint(SDL_Surface* s, bool picture) {
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            // Gives five alpha levels, 0, 63, 127, 191 and 255. At x 1, y 0, 37 % 5 is 2, and 2 *
            // 255 / 4 is 127.
            Uint32 a = picture ? static_cast<Uint32>((x * 37 + y * 11) % 5 * 255 / 4) : 255;
            Uint32 r = static_cast<Uint32>(x * 13 % 256), g = static_cast<Uint32>(y * 29 % 256),
                   b = static_cast<Uint32>((x + y) * 7 % 256);
            // The pitch is in bytes, so it is divided by 4 to step in pixels.
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
                (a << 24) | (r << 16) | (g << 8) | b;
        }
}

// Needs two surfaces of equal size whose rows follow each other without padding, since it walks
// them as one run of w * h pixels.
int WorstChannel(SDL_Surface* a, SDL_Surface* b) {
    int worst = 0;
    for (int i = 0; i < a->w * a->h; ++i) {
        Uint32 p = static_cast<Uint32*>(a->pixels)[i], q = static_cast<Uint32*>(b->pixels)[i];
        // Takes blue, green, red and alpha in turn, so a wrong alpha in the result counts as well.
        for (int sh = 0; sh < 32; sh += 8)
            worst = std::max(worst, std::abs(static_cast<int>((p >> sh) & 0xFF) -
                                             static_cast<int>((q >> sh) & 0xFF)));
    }
    return worst;
}

TEST(SurfaceBlend, TintsAndFillsAsSdlDoes) {
    const SDL_Color tints[] = {{255, 255, 255, 128}, {255, 80, 40, 255}, {10, 200, 90, 30},
                               {0, 0, 0, 200},       {255, 255, 255, 1}, {128, 128, 255, 254}};
    for (const SDL_Color t : tints) {
        SDL_Surface* pic = Make(40, 30);
        Paint(pic, true);
        SDL_Surface* ours = Make(64, 48);
        SDL_Surface* theirs = Make(64, 48);
        Paint(ours, false);
        Paint(theirs, false);
        const SDL_Rect clip{4, 2, 50, 40};
        sdl::TintedBlit(pic, nullptr, ours, {10, 12}, clip, t);
        // Set only after our blit, which takes the tint from its argument and must find the
        // picture unmodified.
        SDL_SetSurfaceBlendMode(pic, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceColorMod(pic, t.r, t.g, t.b);
        SDL_SetSurfaceAlphaMod(pic, t.a);
        SDL_SetClipRect(theirs, &clip);
        // Not const, because SDL_BlitSurface writes the clipped rectangle back into it.
        SDL_Rect at{10, 12, 40, 30};
        SDL_BlitSurface(pic, nullptr, theirs, &at);
        EXPECT_LE(WorstChannel(ours, theirs), 1)
            << "tint " << int(t.r) << "," << int(t.g) << "," << int(t.b) << "," << int(t.a);

        // Both backdrops are painted again, so the one step allowed to the blit cannot add to that
        // of the fill.
        Paint(ours, false);
        Paint(theirs, false);
        // Starts left of the surface and runs past its bottom, so the clip cuts it to x 4 to 24
        // and y 3 to 41.
        sdl::BlendFill(ours, {-5, 3, 30, 60}, clip, t);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(theirs);
        ASSERT_NE(r, nullptr);
        SDL_RenderSetClipRect(r, &clip);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, t.r, t.g, t.b, t.a);
        SDL_Rect fill{-5, 3, 30, 60};
        SDL_RenderFillRect(r, &fill);
        // The renderer may queue its commands; without the flush the fill might not be in the
        // surface when it is compared.
        SDL_RenderFlush(r);
        EXPECT_LE(WorstChannel(ours, theirs), 1)
            << "fill " << int(t.r) << "," << int(t.g) << "," << int(t.b) << "," << int(t.a);
        // Destroyed before the surface it draws into is freed.
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(ours);
        SDL_FreeSurface(theirs);
        SDL_FreeSurface(pic);
    }
}

}  // namespace
}  // namespace sw::test
