// Labels. Text is drawn in DejaVu Sans (or Bold) at fontSize canvas units, aligned in the
// element's rect, wrapped at its width when wrap is on. With richText, authored strings may
// carry <size=N>...</size> to change the size of a stretch; anything else that looks like a
// tag is shown as written. Text the player typed is always shown literally (richText off).
//
// The backend renders a label's text into a picture again only when its text, size, style,
// wrap width, alignment or spacing changes; colour changes only retint it.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui_graphic.h"

namespace sw {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class FontStyle { Normal = 0, Bold = 1 };

struct TextRun {
    std::string text;
    int size = 0;  // canvas units
    friend bool operator==(const TextRun& a, const TextRun& b) {
        return a.text == b.text && a.size == b.size;
    }
};

// Splits authored text into runs of one size. Unbalanced or malformed tags stay literal.
std::vector<TextRun> ParseTextMarkup(const std::string& text, int baseSize, bool rich);

class Text : public Graphic {
    SW_COMPONENT(Text)

  public:
    static void Describe(ClassBuilder<Text>& c);
    // Labels let presses through to what lies under them unless asked otherwise.
    Text() { raycastTarget = false; }

    std::string text;
    FontStyle fontStyle = FontStyle::Normal;
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    float lineSpacing = 1;
    bool richText = true;

    std::vector<TextRun> runs() const { return ParseTextMarkup(text, fontSize, richText); }
    // The font file for the style.
    static const char* FontPath(FontStyle style);
};

}  // namespace sw
