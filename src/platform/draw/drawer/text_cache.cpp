#include "platform/draw/drawer/text_cache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/log.h"

namespace sw::sdl {

namespace {
constexpr int kMinPx = 4;
constexpr int kMaxPx = 400;

struct Piece {
    std::string text;  // a word, a run of spaces, or "\n"
    TTF_Font* font;
    int width = 0;
};

struct Line {
    std::vector<Piece> pieces;
    int width = 0;
};

bool IsSpace(const std::string& s) {
    return !s.empty() && s[0] == ' ';
}
}  // namespace

TextCache::TextCache(SDL_Renderer* r) : renderer_(r) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        log::Error(std::string("fonts unavailable: ") + TTF_GetError());
}

TextCache::~TextCache() {
    for (auto& [t, e] : entries_)
        if (e.picture.texture) SDL_DestroyTexture(e.picture.texture);
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

TTF_Font* TextCache::font(FontStyle style, int px) {
    px = std::clamp(px, kMinPx, kMaxPx);
    auto key = std::make_pair(static_cast<int>(style), px);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(Text::FontPath(style), px);
    if (!f) log::Error(std::string("font ") + Text::FontPath(style) + ": " + TTF_GetError());
    fonts_[key] = f;
    return f;
}

void TextCache::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.watch.expired()) {
            if (it->second.picture.texture) SDL_DestroyTexture(it->second.picture.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

TextPicture TextCache::get(const Text* t, float pxPerUnit, float wrapWidth) {
    int wrap = t->wrap && wrapWidth > 0 ? static_cast<int>(std::lround(wrapWidth)) : 0;
    const int style = static_cast<int>(t->fontStyle),
              scale = static_cast<int>(std::lround(pxPerUnit * 1000)),
              alignment = static_cast<int>(t->alignment),
              spacing = static_cast<int>(std::lround(t->lineSpacing * 100));
    Entry& e = entries_[t];
    const Shape& k = e.shape;
    if (e.watch.expired() || k.text != t->text || k.style != style || k.size != t->fontSize ||
        k.scale != scale || k.wrap != wrap || k.alignment != alignment || k.spacing != spacing ||
        k.rich != t->richText) {
        if (e.picture.texture) SDL_DestroyTexture(e.picture.texture);
        e.watch = t->lifetime().watch();
        e.shape = Shape{t->text, style, t->fontSize, scale, wrap, alignment, spacing, t->richText};
        e.picture = render(t, pxPerUnit, static_cast<float>(wrap));
    }
    return e.picture;
}

TextPicture TextCache::render(const Text* t, float pxPerUnit, float wrapWidth) {
    ++renders_;
    // Words, spaces and breaks, each with its font.
    std::vector<Piece> pieces;
    for (const TextRun& run : t->runs()) {
        TTF_Font* f = font(t->fontStyle, static_cast<int>(std::lround(run.size * pxPerUnit)));
        if (!f) return {};
        const std::string& s = run.text;
        for (size_t i = 0; i < s.size();) {
            size_t j = i;
            if (s[i] == '\n') {
                j = i + 1;
            } else if (s[i] == ' ') {
                while (j < s.size() && s[j] == ' ') ++j;
            } else {
                while (j < s.size() && s[j] != ' ' && s[j] != '\n') ++j;
            }
            Piece p{s.substr(i, j - i), f};
            if (p.text != "\n") TTF_SizeUTF8(f, p.text.c_str(), &p.width, nullptr);
            pieces.push_back(std::move(p));
            i = j;
        }
    }
    // Greedy wrapping; spaces at a line's start or end take no room.
    std::vector<Line> lines(1);
    for (Piece& p : pieces) {
        Line* line = &lines.back();
        if (p.text == "\n") {
            lines.emplace_back();
            continue;
        }
        if (IsSpace(p.text) && line->pieces.empty() && lines.size() > 1) continue;
        if (wrapWidth > 0 && !IsSpace(p.text) && !line->pieces.empty() &&
            line->width + p.width > wrapWidth) {
            while (!line->pieces.empty() && IsSpace(line->pieces.back().text)) {
                line->width -= line->pieces.back().width;
                line->pieces.pop_back();
            }
            if (!line->pieces.empty()) {
                lines.emplace_back();
                line = &lines.back();
            }
        }
        line->width += p.width;
        line->pieces.push_back(p);
    }
    TTF_Font* base = font(t->fontStyle, static_cast<int>(std::lround(t->fontSize * pxPerUnit)));
    if (!base) return {};
    int blockW = 1, blockH = 0;
    std::vector<int> ascents, heights;
    for (Line& l : lines) {
        int asc = TTF_FontAscent(base), skip = TTF_FontLineSkip(base);
        if (!l.pieces.empty()) asc = skip = 0;
        for (const Piece& p : l.pieces) {
            asc = std::max(asc, TTF_FontAscent(p.font));
            skip = std::max(skip, TTF_FontLineSkip(p.font));
        }
        int h = std::max(1, static_cast<int>(std::lround(skip * t->lineSpacing)));
        ascents.push_back(asc);
        heights.push_back(h);
        blockW = std::max(blockW, l.width);
        blockH += h;
    }
    if (blockH <= 0 || pieces.empty()) return {};
    SDL_Surface* surf =
        SDL_CreateRGBSurfaceWithFormat(0, blockW, blockH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surf) return {};
    SDL_FillRect(surf, nullptr, SDL_MapRGBA(surf->format, 255, 255, 255, 0));
    int col = static_cast<int>(t->alignment) % 3;
    int y = 0;
    const SDL_Color white{255, 255, 255, 255};
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        int x = col == 0 ? 0 : col == 1 ? (blockW - l.width) / 2 : blockW - l.width;
        for (const Piece& p : l.pieces) {
            if (!IsSpace(p.text)) {
                if (SDL_Surface* g = TTF_RenderUTF8_Blended(p.font, p.text.c_str(), white)) {
                    // Copied, not blended: pieces do not overlap and blending onto a clear
                    // surface would darken the edges.
                    SDL_SetSurfaceBlendMode(g, SDL_BLENDMODE_NONE);
                    SDL_Rect at{x, y + ascents[i] - TTF_FontAscent(p.font), g->w, g->h};
                    SDL_BlitSurface(g, nullptr, surf, &at);
                    SDL_FreeSurface(g);
                }
            }
            x += p.width;
        }
        y += heights[i];
    }
    TextPicture out;
    out.texture = SDL_CreateTextureFromSurface(renderer_, surf);
    out.width = blockW;
    out.height = blockH;
    SDL_FreeSurface(surf);
    if (out.texture) SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    return out;
}

}  // namespace sw::sdl
