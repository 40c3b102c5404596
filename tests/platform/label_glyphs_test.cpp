// Labels composed from kept glyphs look as the font library's own rendering of the same
// text: over the fonts and sizes the game's screens use, for digits, letters, spaces, accents,
// punctuation, kerning pairs and wrapped lines. Same size, a mean alpha difference of at most
// 2 levels, and no pixel off by more than 64; a glyph placed one pixel off fails that.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/draw/drawer/surface_blend.h"
#include "platform/draw/drawer/text_cache.h"

namespace sw::test {
namespace {

constexpr double kMeanTolerance = 2;
constexpr int kPixelTolerance = 64;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Blank(int w, int h) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888),
              &SDL_FreeSurface);
    if (s) SDL_FillRect(s.get(), nullptr, 0);
    return s;
}

int Alpha(const SDL_Surface* s, int x, int y) {
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    return static_cast<int>(row[x] >> 24);
}

struct Difference {
    double mean = 0;
    int worst = 0;
};

Difference Compare(const SDL_Surface* a, const SDL_Surface* b) {
    Difference d;
    const int w = std::max(a->w, b->w), h = std::max(a->h, b->h);
    long sum = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int e = std::abs(Alpha(a, x, y) - Alpha(b, x, y));
            sum += e;
            d.worst = std::max(d.worst, e);
        }
    d.mean = w > 0 && h > 0 ? static_cast<double>(sum) / (w * h) : 0;
    return d;
}

bool Alike(const SDL_Surface* a, const SDL_Surface* b) {
    const Difference d = Compare(a, b);
    return a->w == b->w && a->h == b->h && d.mean <= kMeanTolerance && d.worst <= kPixelTolerance;
}

// The library's whole rendering of `text`, copied into `into` at (x, y).
void PutRendered(TTF_Font* font, const std::string& text, SDL_Surface* into, int x, int y) {
    if (text.empty()) return;
    SDL_Surface* r = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    ASSERT_TRUE(r) << TTF_GetError();
    SDL_SetSurfaceBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_Rect at{x, y, r->w, r->h};
    SDL_BlitSurface(r, nullptr, into, &at);
    SDL_FreeSurface(r);
}

struct LookCase {
    const char* name;
    FontStyle style;
    int fontSize;
    float scale;  // pixels per canvas unit
    std::string text;
    // Where the label wraps, as the library renders each line; one line when not wrapped.
    std::vector<std::string> lines;
};

class LabelGlyphsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        target_ = Blank(1024, 512);
        ASSERT_TRUE(target_);
        renderer_ = SDL_CreateSoftwareRenderer(target_.get());
        ASSERT_TRUE(renderer_) << SDL_GetError();
        cache_ = std::make_unique<sdl::TextCache>(renderer_, nullptr);
        engine_.renderEnabled = false;
        label_ = Object::Create("label")->addComponent<Text>();
        label_->alignment = TextAnchor::UpperLeft;
    }
    void TearDown() override {
        cache_.reset();
        for (auto& [key, f] : fonts_) TTF_CloseFont(f);
        if (renderer_) SDL_DestroyRenderer(renderer_);
    }

    TTF_Font* Font(FontStyle style, int px) {
        TTF_Font*& f = fonts_[{static_cast<int>(style), px}];
        if (!f) f = TTF_OpenFont(Text::FontPath(style), px);
        return f;
    }

    // The label's picture as the drawer gets it, copied out of the renderer.
    Surface Picture(float scale, float wrapWidth) {
        const sdl::TextPicture p = cache_->get(label_, scale, wrapWidth);
        if (!p.texture) return Surface(nullptr, &SDL_FreeSurface);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(p.texture, &mode);
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_NONE);
        const SDL_Rect area{0, 0, p.width, p.height};
        SDL_RenderCopy(renderer_, p.texture, &area, &area);
        SDL_RenderFlush(renderer_);
        SDL_SetTextureBlendMode(p.texture, mode);
        Surface out = Blank(p.width, p.height);
        SDL_Rect from = area;
        SDL_SetSurfaceBlendMode(target_.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(target_.get(), &from, out.get(), nullptr);
        return out;
    }

    Engine engine_;
    Surface target_{nullptr, &SDL_FreeSurface};
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<sdl::TextCache> cache_;
    Text* label_ = nullptr;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
};

TEST_F(LabelGlyphsTest, LooksAsTheLibraryRendersTheSameText) {
    const LookCase cases[] = {
        {"timer", FontStyle::Bold, 40, 2.0f / 3, "0:29", {"0:29"}},
        {"countdown", FontStyle::Bold, 60, 1, "Starting in 9", {"Starting in 9"}},
        {"coins", FontStyle::Bold, 84, 2.0f / 3, "1,250", {"1,250"}},
        {"accents", FontStyle::Normal, 30, 2.0f / 3, "Très bien, café", {"Très bien, café"}},
        {"kerning pairs", FontStyle::Bold, 44, 2.0f / 3, "AVAWAT Ty. Wo", {"AVAWAT Ty. Wo"}},
        {"punctuation", FontStyle::Normal, 44, 0.25f, "x3 (100%)! [a/b]?", {"x3 (100%)! [a/b]?"}},
        {"descenders", FontStyle::Bold, 28, 1.0f / 3, "jump, gypsy q", {"jump, gypsy q"}},
        {"tiny", FontStyle::Bold, 28, 0.25f, "Level 12 - 3 stars", {"Level 12 - 3 stars"}},
        {"typed name", FontStyle::Bold, 40, 0.5f, "Zoë Ñandú-Øye", {"Zoë Ñandú-Øye"}},
        {"combining accent", FontStyle::Normal, 40, 0.5f, "Cafe\u0301 ok", {"Cafe\u0301 ok"}},
        {"not in the font",
         FontStyle::Normal,
         40,
         0.5f,
         "ok \U0001F44D \u4E2D",
         {"ok \U0001F44D \u4E2D"}},
        {"broken bytes", FontStyle::Normal, 40, 0.5f, "ab\xff\xfe\xc3(cd", {"ab\xff\xfe\xc3(cd"}},
        {"byte order mark", FontStyle::Normal, 40, 0.5f, "\xEF\xBB\xBFHi", {"\xEF\xBB\xBFHi"}},
        {"breaks",
         FontStyle::Normal,
         36,
         2.0f / 3,
         "Well done!\nNext patient",
         {"Well done!", "Next patient"}},
        {"wrapped",
         FontStyle::Bold,
         38,
         2.0f / 3,
         "Cut along the dotted line, then close the wound",
         {"Cut along the", "dotted line, then", "close the wound"}},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int px = static_cast<int>(std::lround(c.fontSize * c.scale));
        TTF_Font* font = Font(c.style, px);
        ASSERT_TRUE(font) << TTF_GetError();
        // Wrapped at the widest of the expected lines, so the next word never fits.
        int widest = 0;
        for (const std::string& l : c.lines) {
            int w = 0;
            TTF_SizeUTF8(font, l.c_str(), &w, nullptr);
            widest = std::max(widest, w);
        }
        label_->text = c.text;
        label_->fontStyle = c.style;
        label_->fontSize = c.fontSize;
        label_->wrap = c.lines.size() > 1;
        Surface ours = Picture(c.scale, static_cast<float>(widest + 1));
        ASSERT_TRUE(ours);
        const int skip = TTF_FontLineSkip(font);
        Surface ref = Blank(widest, skip * static_cast<int>(c.lines.size()));
        for (size_t i = 0; i < c.lines.size(); ++i)
            PutRendered(font, c.lines[i], ref.get(), 0, static_cast<int>(i) * skip);
        const Difference d = Compare(ours.get(), ref.get());
        EXPECT_EQ(ours->w, ref->w);
        EXPECT_EQ(ours->h, ref->h);
        EXPECT_LE(d.mean, kMeanTolerance);
        EXPECT_LE(d.worst, kPixelTolerance);
    }
}

// The tolerance is tight enough to see a glyph one pixel off: the last digit of a timer moved
// right by one pixel does not pass for the real one.
TEST_F(LabelGlyphsTest, AGlyphOnePixelOffIsNotAlike) {
    for (int px : {9, 14, 27, 56}) {
        SCOPED_TRACE(px);
        TTF_Font* font = Font(FontStyle::Bold, px);
        ASSERT_TRUE(font);
        int w = 0;
        TTF_SizeUTF8(font, "0:21", &w, nullptr);
        const int h = TTF_FontLineSkip(font);
        label_->text = "0:21";
        label_->fontStyle = FontStyle::Bold;
        label_->fontSize = px;
        label_->wrap = false;
        Surface ours = Picture(1, 0);
        ASSERT_TRUE(ours);
        Surface right = Blank(w, h), wrong = Blank(w, h);
        PutRendered(font, "0:21", right.get(), 0, 0);
        // "0:2" then its "1" one pixel past where the advance puts it.
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        TTF_GlyphMetrics32(font, '2', &minx, &maxx, &miny, &maxy, &advance);
        PutRendered(font, "0:2", wrong.get(), 0, 0);
        int onePrefix = 0;
        TTF_SizeUTF8(font, "0:", &onePrefix, nullptr);
        PutRendered(font, "1", wrong.get(), onePrefix + advance + 1, 0);
        EXPECT_TRUE(Alike(ours.get(), right.get()));
        EXPECT_FALSE(Alike(ours.get(), wrong.get()));
    }
}

// A label whose text keeps changing is composed from kept glyphs into its kept picture.
TEST_F(LabelGlyphsTest, AChangingCountRendersOnlyWhatItHadNotSeen) {
    label_->fontSize = 40;
    label_->wrap = false;
    label_->text = "Starting in 9";
    ASSERT_TRUE(Picture(1, 0));
    const uint64_t renders = cache_->renders(), layouts = cache_->layouts();
    for (const char* t : {"Starting in 8", "Starting in 7", "Starting in 10", "Starting in 1"}) {
        label_->text = t;
        ASSERT_TRUE(Picture(1, 0)) << t;
    }
    EXPECT_EQ(cache_->layouts(), layouts + 4);
    // "10" is wider than any before: its picture grows, once.
    EXPECT_EQ(cache_->renders(), renders + 1);
    label_->text = "Go!";
    ASSERT_TRUE(Picture(1, 0));
    EXPECT_EQ(cache_->renders(), renders + 2) << "G, o and ! were new";
}

// On a software surface the drawer blits an upright, unscaled label from the label's own
// pixels and tints it itself: the frame must come out as the renderer would draw it, for
// every tint and fade, also after the label's text changes in place and when it grows.
TEST_F(LabelGlyphsTest, ALabelBlittedFromItsOwnPixelsLooksAsTheRendererDrawsIt) {
    cache_ = std::make_unique<sdl::TextCache>(renderer_, target_.get());
    label_->fontSize = 40;
    label_->wrap = false;
    struct Tint {
        const char* name;
        SDL_Color c;
    };
    const Tint tints[] = {{"white", {255, 255, 255, 255}},
                          {"ink", {40, 60, 90, 255}},
                          {"half faded", {255, 255, 255, 128}},
                          {"tinted, faded", {200, 80, 30, 77}},
                          {"almost gone", {255, 255, 255, 3}}};
    auto paint = [&] {
        // Stripes, so blending over each channel shows.
        for (int y = 0; y < target_->h; y += 8) {
            SDL_Rect band{0, y, target_->w, 8};
            SDL_FillRect(target_.get(), &band,
                         SDL_MapRGBA(target_->format, (y * 7) & 255, 90, (255 - y) & 255, 255));
        }
    };
    auto copy = [&] {
        Surface out = Blank(target_->w, target_->h);
        SDL_SetSurfaceBlendMode(target_.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(target_.get(), nullptr, out.get(), nullptr);
        return out;
    };
    for (const char* text : {"Drag the syringe onto the toe", "Go!", "Starting in 10 seconds",
                             "Drag the syringe onto the toe, then draw it down"}) {
        label_->text = text;
        const sdl::TextPicture p = cache_->get(label_, 1, 0);
        ASSERT_TRUE(p.texture && p.surface) << text;
        for (const Tint& t : tints) {
            SCOPED_TRACE(std::string(text) + ", " + t.name);
            const SDL_Rect src{0, 0, p.width, p.height};
            paint();
            SDL_SetTextureColorMod(p.texture, t.c.r, t.c.g, t.c.b);
            SDL_SetTextureAlphaMod(p.texture, t.c.a);
            const SDL_FRect dst{13.7f, 21.2f, static_cast<float>(p.width),
                                static_cast<float>(p.height)};
            SDL_RenderCopyF(renderer_, p.texture, &src, &dst);
            SDL_RenderFlush(renderer_);
            const Surface expected = copy();

            paint();
            const SDL_Rect all{0, 0, target_->w, target_->h};
            if (t.c.r == 255 && t.c.g == 255 && t.c.b == 255 && t.c.a == 255) {
                SDL_SetClipRect(target_.get(), &all);
                SDL_Rect d{13, 21, p.width, p.height};
                SDL_BlitSurface(p.surface, &src, target_.get(), &d);
            } else {
                sdl::TintedBlit(p.surface, &src, target_.get(), {13, 21}, all, t.c);
            }
            const Surface ours = copy();
            long off = 0;
            for (int y = 0; y < target_->h; ++y) {
                const auto* a = reinterpret_cast<const uint32_t*>(
                    static_cast<const uint8_t*>(expected->pixels) + y * expected->pitch);
                const auto* b = reinterpret_cast<const uint32_t*>(
                    static_cast<const uint8_t*>(ours->pixels) + y * ours->pitch);
                for (int x = 0; x < target_->w; ++x) off += a[x] != b[x];
            }
            EXPECT_EQ(off, 0) << "pixels that differ";
        }
    }
}

}  // namespace
}  // namespace sw::test
