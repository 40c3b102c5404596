/*
 * Lays out and draws single lines of text from glyph coverage kept in memory, asking the font
 * library only for what is new. learn must see a line first: it fills the glyphs and the pair
 * steps, while measure and draw are const and skip characters that are not kept. Both go through
 * walk, so a line is drawn with the same pen positions it was measured with. Lines with combining
 * marks bypass the kept glyphs and go to the library whole.
 */
#include "platform/draw/drawer/glyph_set.h"

#include <algorithm>

namespace sw::sdl {

namespace {
// Decodes one UTF-8 character at s[i] and moves i past it; malformed bytes read as U+FFFD.
uint32_t NextCodepoint(std::string_view s, size_t& i) {
    constexpr uint32_t kBad = 0xFFFD;
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i++);
    if (c < 0x80) return c;
    int more = 0;
    // `least` is the smallest value that needs this many bytes, so overlong forms are refused: C0
    // 80 decodes to 0, below 0x80, and reads as U+FFFD rather than as a NUL that would end the
    // line.
    uint32_t cp = 0, least = 0;
    if ((c & 0xE0) == 0xC0) {
        more = 1, cp = c & 0x1F, least = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        more = 2, cp = c & 0x0F, least = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        more = 3, cp = c & 0x07, least = 0x10000;
    } else {
        return kBad;
    }
    for (int k = 0; k < more; ++k) {
        // The offending byte is not consumed, so it is read next as a character of its own: E2 41
        // gives U+FFFD, then 'A'.
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return kBad;
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kBad;
    return cp;
}

// Byte order marks take no room, as in the library's layout.
bool IsByteOrderMark(uint32_t cp) {
    return cp == 0xFEFF || cp == 0xFFFE;
}

// Marks that sit on the letter before them: only the library's shaping places them.
bool IsCombining(uint32_t cp) {
    return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x1AB0 && cp <= 0x1AFF) ||
           (cp >= 0x1DC0 && cp <= 0x1DFF) || (cp >= 0x20D0 && cp <= 0x20FF) ||
           (cp >= 0xFE20 && cp <= 0xFE2F);
}

// The line as the library reads it: NUL-terminated, in a buffer on the stack.
constexpr size_t kWholeMax = 1024;
// False when the line and its NUL do not fit, so at most 1023 bytes pass; a string_view need not
// be terminated itself.
bool Terminated(std::string_view line, char (&out)[kWholeMax]) {
    if (line.size() >= kWholeMax) return false;
    line.copy(out, line.size());
    out[line.size()] = 0;
    return true;
}

// The first character takes the high half, so "AV" and "VA" have separate steps.
uint64_t PairKey(uint32_t a, uint32_t b) {
    return (static_cast<uint64_t>(a) << 32) | b;
}
}  // namespace

// A null font is accepted: learn then keeps nothing, and lines measure empty and draw nothing.
GlyphSet::GlyphSet(TTF_Font* font) : font_(font) {
    if (!font_) return;
    ascent_ = TTF_FontAscent(font_);
    lineSkip_ = TTF_FontLineSkip(font_);
}

GlyphSet::~GlyphSet() {
    if (font_) TTF_CloseFont(font_);
}

const GlyphSet::Glyph* GlyphSet::find(uint32_t cp) const {
    if (cp < low_.size()) return low_[cp].known ? &low_[cp] : nullptr;
    auto it = high_.find(cp);
    return it != high_.end() ? &it->second : nullptr;
}

// Beyond low_ this creates an entry that find would already return, so the caller must rasterize
// it at once.
GlyphSet::Glyph& GlyphSet::slot(uint32_t cp) {
    return cp < low_.size() ? low_[cp] : high_[cp];
}

void GlyphSet::rasterize(uint32_t cp, Glyph& g) {
    g = Glyph{};
    // Set before anything can fail, so a glyph the font cannot give is kept as an empty one and
    // not tried again for every label.
    g.known = true;
    int miny = 0, maxy = 0;
    if (TTF_GlyphMetrics32(font_, cp, &g.minx, &g.maxx, &miny, &maxy, &g.advance) != 0) return;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(font_, cp, SDL_Color{255, 255, 255, 255});
    if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        s = c;
    }
    if (!s) return;
    // The library puts the pen where the glyph's ink starts, or at 0 if that is to its right.
    const int pen = std::max(0, -g.minx);
    const auto alpha = [&](int x, int y) {
        return static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(
                                        static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x] >>
                                    24);
    };
    // The box starts inside out; a glyph without ink, such as a space, leaves it so and keeps w
    // and h at 0 but still has its advance.
    int x0 = s->w, x1 = -1, y0 = s->h, y1 = -1;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (alpha(x, y)) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 >= x0) {
        // With minx -2 the pen is at column 2; ink in columns 0 to 6 then gives left -2 and w 7.
        g.left = x0 - pen, g.top = y0, g.w = x1 - x0 + 1, g.h = y1 - y0 + 1;
        // An offset rather than a pointer, since coverage_ may move as it grows. Rows are packed,
        // w bytes each.
        g.offset = coverage_.size();
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) coverage_.push_back(alpha(x, y));
    }
    SDL_FreeSurface(s);
}

int GlyphSet::step(uint32_t prev, uint32_t cp) const {
    auto it = steps_.find(PairKey(prev, cp));
    if (it != steps_.end()) return it->second;
    const Glyph* g = find(prev);
    return g ? g->advance : 0;
}

int GlyphSet::learnStep(std::string_view pair, const Glyph& a, const Glyph& b) const {
    // The library's width of the two, less what the second reaches past its pen, is where
    // its pen went: the first's advance with the pair's kerning and rounding. That holds
    // while the second glyph ends the pair on the right and the first starts it on the left.
    char text[16] = {};
    pair.copy(text, std::min(pair.size(), sizeof text - 1));
    int width = 0;
    if (TTF_SizeUTF8(font_, text, &width, nullptr) != 0) return a.advance;
    const int lo = std::min(0, a.minx), reach = std::max(b.maxx, b.advance);
    // For a first glyph with minx 0 and advance 10, a second with maxx 8 and advance 9, and a
    // library width of 18, the pen is at 18 + 0 - 9 = 9: the pair is kerned by -1.
    const int pen = width + lo - reach;
    // If the second glyph reaches further left than the first, or the first further right than the
    // second, the width no longer tells where the pen went, so the plain advance is used.
    if (pen + b.minx < lo || pen + reach < a.maxx) return a.advance;
    return pen;
}

bool GlyphSet::shaped(std::string_view line) {
    for (size_t i = 0; i < line.size();)
        if (IsCombining(NextCodepoint(line, i))) return true;
    return false;
}

bool GlyphSet::learn(std::string_view line) {
    if (!font_) return false;
    if (shaped(line)) return true;
    bool fresh = false;
    uint32_t prev = 0;
    size_t prevAt = 0;
    for (size_t i = 0; i < line.size();) {
        const size_t at = i;
        const uint32_t cp = NextCodepoint(line, i);
        if (cp == 0) break;  // the library reads text up to a NUL
        // prev stays as it is, so the letters on either side of the mark are spaced as neighbours.
        if (IsByteOrderMark(cp)) continue;
        Glyph& g = slot(cp);
        if (!g.known) {
            rasterize(cp, g);
            fresh = true;
        }
        // 0 means no character yet, which is unambiguous because a NUL ends the loop. find(prev)
        // cannot be null here: prev was rasterized on an earlier pass.
        if (prev && steps_.find(PairKey(prev, cp)) == steps_.end()) {
            steps_.emplace(PairKey(prev, cp),
                           learnStep(line.substr(prevAt, i - prevAt), *find(prev), g));
            fresh = true;
        }
        prev = cp, prevAt = at;
    }
    return fresh;
}

template <class Each>
void GlyphSet::walk(std::string_view line, int pen, Each each) const {
    uint32_t prev = 0;
    for (size_t i = 0; i < line.size();) {
        const uint32_t cp = NextCodepoint(line, i);
        if (cp == 0) break;
        if (IsByteOrderMark(cp)) continue;
        const Glyph* g = find(cp);
        if (!g) continue;
        if (prev) pen += step(prev, cp);
        each(*g, pen);
        prev = cp;
    }
}

GlyphSet::Extent GlyphSet::measure(std::string_view line) const {
    if (shaped(line)) {
        char text[kWholeMax];
        int width = 0;
        if (!font_ || !Terminated(line, text) || TTF_SizeUTF8(font_, text, &width, nullptr) != 0)
            return {};
        return {width, 0};
    }
    // A lone glyph with minx -2, maxx 7 and advance 6 gives lo -2 and hi 7: width 9, start 2.
    int end = 0, lo = 0, hi = 0;
    walk(line, 0, [&](const Glyph& g, int pen) {
        lo = std::min(lo, pen + g.minx);
        hi = std::max(hi, pen + g.maxx);
        end = pen + g.advance;
    });
    // The last advance counts even without ink, so trailing spaces widen the line.
    hi = std::max(hi, end);
    return {hi - lo, -lo};
}

void GlyphSet::drawWhole(std::string_view line, int x, int y, uint32_t* pixels, int pitchPixels,
                         int w, int h) const {
    char text[kWholeMax];
    if (!font_ || !Terminated(line, text)) return;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font_, text, SDL_Color{255, 255, 255, 255});
    if (s && s->format->format == SDL_PIXELFORMAT_ARGB8888) {
        for (int r = std::max(0, -y); r < s->h && y + r < h; ++r) {
            const auto* src = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(s->pixels) + r * s->pitch);
            uint32_t* row = pixels + static_cast<ptrdiff_t>(y + r) * pitchPixels;
            for (int c = std::max(0, -x); c < s->w && x + c < w; ++c)
                row[x + c] |= src[c] & 0xFF000000u;
        }
    }
    if (s) SDL_FreeSurface(s);
}

void GlyphSet::draw(std::string_view line, int x, int y, uint32_t* pixels, int pitchPixels, int w,
                    int h) const {
    if (shaped(line)) {
        drawWhole(line, x, y, pixels, pitchPixels, w, h);
        return;
    }
    walk(line, x, [&](const Glyph& g, int pen) {
        const uint8_t* src = coverage_.data() + g.offset;
        const int gx = pen + g.left, gy = y + g.top;
        // Columns are clipped once per glyph: at gx -3, a glyph 8 wide on a surface 4 wide draws
        // its columns 3 to 6, landing on 0 to 3.
        const int cx0 = std::max(0, -gx), cx1 = std::min(g.w, w - gx);
        for (int r = std::max(0, -gy); r < g.h && gy + r < h; ++r) {
            uint32_t* row = pixels + static_cast<ptrdiff_t>(gy + r) * pitchPixels + gx;
            const uint8_t* cov = src + static_cast<ptrdiff_t>(r) * g.w;
            // Overlapping glyphs merge their coverage as the library's blended text does.
            for (int c = cx0; c < cx1; ++c) row[c] |= static_cast<uint32_t>(cov[c]) << 24;
        }
    });
}

}  // namespace sw::sdl
