#include "platform/draw/drawer/text_cache.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace sw::sdl {

namespace {
constexpr int kMinPx = 4;
constexpr int kMaxPx = 400;
// Counts, coins and timers are what labels change most: their glyphs and spacing are ready
// before the first tick.
constexpr char kNumerals[] = "0123456789:,";
// White, clear: the colour of a label's pixels where no glyph covers them.
constexpr uint32_t kClear = 0x00FFFFFFu;
}  // namespace

TextCache::TextCache(SDL_Renderer* r, SDL_Surface* target) : renderer_(r), target_(target) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        log::Error(std::string("fonts unavailable: ") + TTF_GetError());
}

TextCache::~TextCache() {
    for (auto& [t, e] : entries_) Free(e.picture);
}

void TextCache::Free(TextPicture& p) {
    if (p.surface) SDL_FreeSurface(p.surface);
    if (p.texture) SDL_DestroyTexture(p.texture);
    p.surface = nullptr;
    p.texture = nullptr;
}

GlyphSet* TextCache::font(FontStyle style, int px) {
    px = std::clamp(px, kMinPx, kMaxPx);
    auto key = std::make_pair(static_cast<int>(style), px);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second.get();
    made_ = true;
    TTF_Font* f = TTF_OpenFont(Text::FontPath(style), px);
    if (!f) {
        log::Error(std::string("font ") + Text::FontPath(style) + ": " + TTF_GetError());
        fonts_[key] = nullptr;
        return nullptr;
    }
    auto set = std::make_unique<GlyphSet>(f);
    for (char a : std::string_view(kNumerals))
        for (char b : std::string_view(kNumerals)) {
            const char pair[] = {a, b};
            set->learn(std::string_view(pair, 2));
        }
    return (fonts_[key] = std::move(set)).get();
}

void TextCache::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.watch.expired()) {
            Free(it->second.picture);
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
    Shape& k = e.shape;
    if (e.watch.expired() || k.text != t->text || k.style != style || k.size != t->fontSize ||
        k.scale != scale || k.wrap != wrap || k.alignment != alignment || k.spacing != spacing ||
        k.rich != t->richText) {
        made_ = e.watch.expired() || t->text.size() > k.text.capacity();
        e.watch = t->lifetime().watch();
        // Assigned in place, so a text no longer than one before reuses its room.
        k.text = t->text;
        k.style = style, k.size = t->fontSize, k.scale = scale, k.wrap = wrap;
        k.alignment = alignment, k.spacing = spacing, k.rich = t->richText;
        layout(t, pxPerUnit, static_cast<float>(wrap), e);
        if (made_) ++renders_;
    }
    return e.picture.width > 0 ? e.picture : TextPicture{};
}

bool TextCache::reserve(Entry& e, int w, int h) {
    if (e.picture.texture && w <= e.capacityW && h <= e.capacityH) return true;
    made_ = true;
    Free(e.picture);
    // A label that outgrew its picture is likely to grow again: some room to spare.
    const int cw = e.capacityW ? std::max(w, e.capacityW + e.capacityW / 4) : w,
              ch = e.capacityH ? std::max(h, e.capacityH) : h;
    e.picture.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, cw, ch);
    if (!e.picture.texture) {
        log::Error(std::string("label picture: ") + SDL_GetError());
        e.capacityW = e.capacityH = 0;
        return false;
    }
    SDL_SetTextureBlendMode(e.picture.texture, SDL_BLENDMODE_BLEND);
    e.capacityW = cw, e.capacityH = ch;
    if (target_) wrapPixels(e);
    return true;
}

// A software renderer keeps a streaming texture's pixels in place, and a lock hands them
// out. Blitting them as a surface of our own keeps SDL from mapping the label onto the frame
// again whenever its tint or fade starts or stops (each new mapping is an allocation).
void TextCache::wrapPixels(Entry& e) {
    void* first = nullptr;
    void* again = nullptr;
    int pitch = 0, pitchAgain = 0;
    if (SDL_LockTexture(e.picture.texture, nullptr, &first, &pitch) != 0) return;
    SDL_UnlockTexture(e.picture.texture);
    if (SDL_LockTexture(e.picture.texture, nullptr, &again, &pitchAgain) != 0) return;
    SDL_UnlockTexture(e.picture.texture);
    if (first != again || pitch != pitchAgain) return;  // not kept in place: use the texture
    e.picture.surface = SDL_CreateRGBSurfaceWithFormatFrom(first, e.capacityW, e.capacityH, 32,
                                                           pitch, SDL_PIXELFORMAT_ARGB8888);
    if (!e.picture.surface) return;
    SDL_SetSurfaceBlendMode(e.picture.surface, SDL_BLENDMODE_BLEND);
    // Mapped onto the frame now, while the label is being made, not on its first blit.
    SDL_Rect none{0, 0, 0, 0}, at{0, 0, 0, 0};
    SDL_LowerBlit(e.picture.surface, &none, target_, &at);
}

void TextCache::layout(const Text* t, float pxPerUnit, float wrapWidth, Entry& e) {
    ++layouts_;
    e.picture.width = e.picture.height = 0;
    // Words, spaces and breaks, each with its font.
    pieces_.clear();
    auto split = [&](std::string_view s, int size) {
        GlyphSet* f = font(t->fontStyle, static_cast<int>(std::lround(size * pxPerUnit)));
        if (!f) return false;
        for (size_t i = 0; i < s.size();) {
            size_t j = i;
            PieceKind kind = PieceKind::Word;
            if (s[i] == '\n') {
                j = i + 1, kind = PieceKind::Break;
            } else if (s[i] == ' ') {
                while (j < s.size() && s[j] == ' ') ++j;
                kind = PieceKind::Spaces;
            } else {
                while (j < s.size() && s[j] != ' ' && s[j] != '\n') ++j;
            }
            Piece p{s.substr(i, j - i), f, kind, 0, 0};
            if (kind != PieceKind::Break) {
                made_ = f->learn(p.text) || made_;
                const GlyphSet::Extent x = f->measure(p.text);
                p.width = x.width, p.start = x.start;
            }
            pieces_.push_back(p);
            i = j;
        }
        return true;
    };
    // Markup needs its runs parsed; plain text is one run as it stands.
    bool ok = true;
    if (t->richText && t->text.find('<') != std::string::npos) {
        made_ = true;
        runs_ = t->runs();
        for (const TextRun& run : runs_) ok = ok && split(run.text, run.size);
    } else {
        ok = split(t->text, t->fontSize);
    }
    if (!ok) return;
    // Greedy wrapping; spaces at a line's start or end take no room.
    lines_.assign(1, Line{});
    placed_.clear();
    for (size_t i = 0; i < pieces_.size(); ++i) {
        const Piece& p = pieces_[i];
        Line* line = &lines_.back();
        if (p.kind == PieceKind::Break) {
            lines_.push_back(Line{placed_.size(), 0, 0, 0, 0});
            continue;
        }
        if (p.kind == PieceKind::Spaces && line->count == 0 && lines_.size() > 1) continue;
        if (wrapWidth > 0 && p.kind != PieceKind::Spaces && line->count > 0 &&
            line->width + p.width > wrapWidth) {
            while (line->count > 0 && pieces_[placed_.back()].kind == PieceKind::Spaces) {
                line->width -= pieces_[placed_.back()].width;
                placed_.pop_back();
                --line->count;
            }
            if (line->count > 0) {
                lines_.push_back(Line{placed_.size(), 0, 0, 0, 0});
                line = &lines_.back();
            }
        }
        line->width += p.width;
        placed_.push_back(i);
        ++line->count;
    }
    GlyphSet* base = font(t->fontStyle, static_cast<int>(std::lround(t->fontSize * pxPerUnit)));
    if (!base) return;
    int blockW = 1, blockH = 0;
    for (Line& l : lines_) {
        l.ascent = l.count ? 0 : base->ascent();
        int skip = l.count ? 0 : base->lineSkip();
        for (size_t i = l.first; i < l.first + l.count; ++i) {
            const GlyphSet* f = pieces_[placed_[i]].font;
            l.ascent = std::max(l.ascent, f->ascent());
            skip = std::max(skip, f->lineSkip());
        }
        l.height = std::max(1, static_cast<int>(std::lround(skip * t->lineSpacing)));
        blockW = std::max(blockW, l.width);
        blockH += l.height;
    }
    if (blockH <= 0 || pieces_.empty() || !reserve(e, blockW, blockH)) return;
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(e.picture.texture, nullptr, &locked, &pitch) != 0) {
        log::Error(std::string("label picture: ") + SDL_GetError());
        return;
    }
    auto* pixels = static_cast<uint32_t*>(locked);
    const int stride = pitch / 4;
    // All of it, not only the label's part: a scaling renderer samples past the edge.
    for (int y = 0; y < e.capacityH; ++y)
        std::fill_n(pixels + static_cast<ptrdiff_t>(y) * stride, e.capacityW, kClear);
    const int col = static_cast<int>(t->alignment) % 3;
    int y = 0;
    for (const Line& l : lines_) {
        int x = col == 0 ? 0 : col == 1 ? (blockW - l.width) / 2 : blockW - l.width;
        for (size_t i = l.first; i < l.first + l.count; ++i) {
            const Piece& p = pieces_[placed_[i]];
            if (p.kind == PieceKind::Word)
                p.font->draw(p.text, x + p.start, y + l.ascent - p.font->ascent(), pixels, stride,
                             blockW, blockH);
            x += p.width;
        }
        y += l.height;
    }
    SDL_UnlockTexture(e.picture.texture);
    e.picture.width = blockW;
    e.picture.height = blockH;
}

}  // namespace sw::sdl
