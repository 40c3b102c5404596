// Label pictures for one SDL renderer. A label's text is laid out (markup sizes, wrapping,
// line alignment) from glyphs each font size rasterized once, in white, into a picture the
// label keeps and reuses while it fits; its colour is applied when drawing, so recolouring or
// fading a label costs nothing, and a changing count or timer is composed from kept glyphs
// without rendering or allocating.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/draw/drawer/glyph_set.h"
#include "platform/ui/ui_text.h"

namespace sw::sdl {

// The label is the texture's top-left width x height pixels; the texture may be larger.
struct TextPicture {
    SDL_Texture* texture = nullptr;  // null for empty text
    // Drawing onto a software surface: the texture's own pixels as a surface, already mapped
    // onto that surface, so the drawer can blit and tint it itself (null when unavailable).
    SDL_Surface* surface = nullptr;
    int width = 0, height = 0;  // pixels at the canvas scale
};

class TextCache {
  public:
    // target: the surface a software renderer draws onto, else null.
    TextCache(SDL_Renderer* r, SDL_Surface* target);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // pxPerUnit: screen pixels per canvas unit; wrapWidth in pixels (<= 0: no wrapping).
    TextPicture get(const Text* t, float pxPerUnit, float wrapWidth);
    // Drops the pictures of labels that no longer exist.
    void sweep();
    // Label layouts that made something first: a new label's picture or a bigger one, a
    // font, glyphs, parsed markup (tests and benchmarks). The others only compose kept glyphs
    // into a kept picture.
    uint64_t renders() const { return renders_; }
    // Label layouts in all, from kept glyphs or not.
    uint64_t layouts() const { return layouts_; }

  private:
    // What shapes a label's picture; compared field by field, so a frame builds nothing.
    struct Shape {
        std::string text;
        int style = 0, size = 0, scale = 0, wrap = 0, alignment = 0, spacing = 0;
        bool rich = false;
    };
    struct Entry {
        std::weak_ptr<char> watch;
        Shape shape;
        TextPicture picture;
        int capacityW = 0, capacityH = 0;  // of picture.texture
    };
    enum class PieceKind { Word, Spaces, Break };
    struct Piece {
        std::string_view text;
        GlyphSet* font = nullptr;
        PieceKind kind = PieceKind::Word;
        int width = 0, start = 0;
    };
    struct Line {
        size_t first = 0, count = 0;  // into placed_
        int width = 0, ascent = 0, height = 0;
    };
    GlyphSet* font(FontStyle style, int px);
    void layout(const Text* t, float pxPerUnit, float wrapWidth, Entry& e);
    bool reserve(Entry& e, int w, int h);
    void wrapPixels(Entry& e);
    static void Free(TextPicture& p);

    SDL_Renderer* renderer_;
    SDL_Surface* target_;
    std::map<std::pair<int, int>, std::unique_ptr<GlyphSet>> fonts_;
    std::map<const Text*, Entry> entries_;
    // Reused from layout to layout, so they grow once.
    std::vector<TextRun> runs_;
    std::vector<Piece> pieces_;
    std::vector<Line> lines_;
    std::vector<size_t> placed_;
    uint64_t renders_ = 0, layouts_ = 0;
    bool made_ = false;  // by the layout under way
};

}  // namespace sw::sdl
