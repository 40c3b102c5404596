// One font at one pixel size, with each glyph it has drawn rasterized once. Text is laid out
// from the kept glyphs the way the font library lays out a single line: each pair's step from
// pen to pen as the library spaces that pair (advance, kerning and rounding, which it decides
// pair by pair), the same overhangs. So a label whose text changes is composed without
// rendering.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sw::sdl {

class GlyphSet {
  public:
    // Takes ownership of the font.
    explicit GlyphSet(TTF_Font* font);
    ~GlyphSet();
    GlyphSet(const GlyphSet&) = delete;
    GlyphSet& operator=(const GlyphSet&) = delete;

    int ascent() const { return ascent_; }
    int lineSkip() const { return lineSkip_; }

    // A line's extent: `width` pixels, with the pen starting `start` pixels in (a glyph
    // reaching left of the pen moves it right).
    struct Extent {
        int width = 0, start = 0;
    };
    // Rasterizes the line's glyphs and measures its pairs not yet kept; true when anything
    // was new, or when the line has marks that only the library's shaping places: such a
    // line is rendered whole by the library each time. Measuring and drawing a learned line
    // of kept glyphs allocate nothing.
    bool learn(std::string_view line);
    Extent measure(std::string_view line) const;
    // ORs the line's glyph coverage into the alpha of 32-bit pixels, pen at (x, y) where y is
    // the line's top; pixels outside [0, w) x [0, h) are left alone.
    void draw(std::string_view line, int x, int y, uint32_t* pixels, int pitchPixels, int w,
              int h) const;

  private:
    struct Glyph {
        bool known = false;
        int minx = 0, maxx = 0, advance = 0;
        // Coverage box relative to the pen and the line's top.
        int left = 0, top = 0, w = 0, h = 0;
        size_t offset = 0;  // into coverage_
    };
    static bool shaped(std::string_view line);
    void drawWhole(std::string_view line, int x, int y, uint32_t* pixels, int pitchPixels, int w,
                   int h) const;
    const Glyph* find(uint32_t cp) const;
    // each(glyph, pen x) for the line's kept glyphs from `pen` on, each pair's step applied.
    template <class Each>
    void walk(std::string_view line, int pen, Each each) const;
    Glyph& slot(uint32_t cp);
    void rasterize(uint32_t cp, Glyph& g);
    // From the pen of `prev` to that of `cp` when `cp` follows it.
    int step(uint32_t prev, uint32_t cp) const;
    int learnStep(std::string_view pair, const Glyph& a, const Glyph& b) const;

    TTF_Font* font_;
    int ascent_ = 0, lineSkip_ = 0;
    // Latin text is looked up directly; anything else through the map.
    std::array<Glyph, 0x250> low_{};
    std::unordered_map<uint32_t, Glyph> high_;
    std::vector<uint8_t> coverage_;
    std::unordered_map<uint64_t, int> steps_;
};

}  // namespace sw::sdl
