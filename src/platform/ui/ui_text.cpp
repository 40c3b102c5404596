/*
 * Splits label text into runs of one font size. ParseTextMarkup() scans once, keeping a stack of
 * sizes: an opening tag pushes, a closing tag pops, and each change flushes the text gathered so
 * far through Push(), which joins neighbours of equal size.
 */
#include "platform/ui/ui_text.h"

#include <cstdlib>

#include "platform/core/fields.h"

namespace sw {

namespace {
constexpr int kMaxMarkupSize = 400;

void Push(std::vector<TextRun>& out, const std::string& s, int size) {
    if (s.empty()) return;
    if (!out.empty() && out.back().size == size)
        out.back().text += s;
    else
        out.push_back({s, size});
}

// "<size=N>" at i: the size, and the tag's length; 0 when it is not one.
size_t OpenTag(const std::string& t, size_t i, int& size) {
    static const std::string open = "<size=";
    if (t.compare(i, open.size(), open) != 0) return 0;
    size_t j = i + open.size(), k = j;
    while (k < t.size() && k - j < 4 && t[k] >= '0' && t[k] <= '9') ++k;
    // At most four digits are read, so atoi cannot overflow; a fifth digit fails the '>' test and
    // the tag stays literal.
    if (k == j || k >= t.size() || t[k] != '>') return 0;
    int v = std::atoi(t.substr(j, k - j).c_str());
    if (v <= 0 || v > kMaxMarkupSize) return 0;
    size = v;
    // The length covers the whole tag, so "<size=24>" returns 9.
    return k + 1 - i;
}
}  // namespace

std::vector<TextRun> ParseTextMarkup(const std::string& text, int baseSize, bool rich) {
    std::vector<TextRun> out;
    if (!rich) {
        Push(out, text, baseSize);
        return out;
    }
    static const std::string close = "</size>";
    // The base size is never popped, so back() is always valid. With base 40,
    // "A<size=20>b</size>c" gives A at 40, b at 20 and c at 40.
    std::vector<int> sizes{baseSize};
    std::string cur;
    for (size_t i = 0; i < text.size();) {
        int size = 0;
        if (size_t n = OpenTag(text, i, size)) {
            Push(out, cur, sizes.back());
            cur.clear();
            sizes.push_back(size);
            i += n;
        } else if (sizes.size() > 1 && text.compare(i, close.size(), close) == 0) {
            Push(out, cur, sizes.back());
            cur.clear();
            sizes.pop_back();
            i += close.size();
        } else {
            // Copying byte by byte keeps UTF-8 intact, since the tags are pure ASCII.
            cur += text[i++];
        }
    }
    Push(out, cur, sizes.back());
    return out;
}

void Text::Describe(ClassBuilder<Text>& c) {
    c.base<Graphic>();
    c.field<&Text::text>("text");
    c.field<&Text::fontStyle>("fontStyle");
    c.field<&Text::fontSize>("fontSize");
    c.field<&Text::alignment>("alignment");
    c.field<&Text::wrap>("wrap");
    c.field<&Text::lineSpacing>("lineSpacing");
    c.field<&Text::richText>("richText");
}
SW_REGISTER(Text)

const char* Text::FontPath(FontStyle style) {
    return style == FontStyle::Bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                                    : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

}  // namespace sw
