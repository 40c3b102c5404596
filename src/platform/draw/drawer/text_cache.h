// Label pictures for one SDL renderer. A label's text is laid out (markup sizes, wrapping,
// line alignment) and rendered in white once per change of what shapes it; its colour is
// applied when drawing, so recolouring or fading a label costs no new rendering.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/ui/ui_text.h"

namespace sw::sdl {

struct TextPicture {
    SDL_Texture* texture = nullptr;  // null for empty text
    int width = 0, height = 0;       // pixels at the canvas scale
};

class TextCache {
  public:
    explicit TextCache(SDL_Renderer* r);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // pxPerUnit: screen pixels per canvas unit; wrapWidth in pixels (<= 0: no wrapping).
    TextPicture get(const Text* t, float pxPerUnit, float wrapWidth);
    // Drops the pictures of labels that no longer exist.
    void sweep();
    // How many times a label was rendered (tests and benchmarks).
    uint64_t renders() const { return renders_; }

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
    };
    TTF_Font* font(FontStyle style, int px);
    TextPicture render(const Text* t, float pxPerUnit, float wrapWidth);
    SDL_Renderer* renderer_;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    std::map<const Text*, Entry> entries_;
    uint64_t renders_ = 0;
};

}  // namespace sw::sdl
