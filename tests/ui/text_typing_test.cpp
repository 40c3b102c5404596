// The typewriter label: one UTF-8 character per beat of scaled time, a restart never mixes
// two texts, and an empty text is done at once.
#include "ui/text_typing.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/time/time.h"

namespace sw {
namespace {

// Checks what a label shows at chosen moments of engine time. Each test builds a Typewriter, whose
// constructor puts a Text and a TextTyping on one object and steps the engine once, then starts a
// text and reads the label back. Time moves only through engine steps, so a start time must be
// read before waiting relative to it.
struct Typewriter {
    Engine engine;
    TextTyping* typing = nullptr;
    Text* label = nullptr;
    explicit Typewriter(float speed) {
        Object* o = Object::Create("Description");
        label = o->addComponent<Text>();
        typing = o->addComponent<TextTyping>();
        typing->typingSpeed = speed;
        engine.step();
    }
    // Stops at the first frame at or past t; the 1e-6 slack keeps rounding in the summed time from
    // costing an extra frame.
    void Until(double t) {
        while (Time::timeD() < t - 1e-6) engine.step();
    }
};

TEST(TextTypingTest, TypesOneUtf8CharacterPerBeat) {
    // Seconds after the start, and what the label shows then.
    const std::string text =
        "D\xC3\xA9j\xC3\xA0 \xE2\x9C\x93\xF0\x9F\xA9\xBA";  // "Déjà ✓" + 🩺
    // The first character shows at once, so after s seconds there are 1 + floor(s / 0.1): 0.25
    // gives three. Sampling mid-beat keeps frame rounding out of it.
    const std::vector<std::pair<double, std::string>> seen = {
        {0.05, "D"},
        {0.15, "D\xC3\xA9"},
        {0.25, "D\xC3\xA9j"},
        {0.35, "D\xC3\xA9j\xC3\xA0"},
        {0.55, "D\xC3\xA9j\xC3\xA0 \xE2\x9C\x93"},
        {0.65, text},
    };
    Typewriter w(0.1f);
    const double start = Time::timeD();
    w.typing->StartTypingInfo(text);
    for (const auto& [at, shown] : seen) {
        w.Until(start + at);
        EXPECT_EQ(w.label->text, shown) << "at " << at << " s";
    }
    // All seven characters are up since 0.6, but typing ends a beat after the last, at 0.7.
    EXPECT_TRUE(w.typing->typing());
    w.Until(start + 0.75);
    EXPECT_FALSE(w.typing->typing());
    EXPECT_EQ(w.label->text, text);
}

TEST(TextTypingTest, SeventyCharactersTakeThreeAndAHalfSeconds) {
    Typewriter w(0.05f);
    const double start = Time::timeD();
    w.typing->StartTypingInfo(std::string(70, 'x'));
    w.Until(start + 3.0);
    // 1 + 3.0 / 0.05 = 61.
    EXPECT_EQ(w.label->text.size(), 61u);
    w.Until(start + 3.52);
    EXPECT_EQ(w.label->text.size(), 70u);
    EXPECT_FALSE(w.typing->typing());
}

TEST(TextTypingTest, RestartTypesOnlyTheNewText) {
    Typewriter w(0.1f);
    const double start = Time::timeD();
    w.typing->StartTypingInfo("first text");
    w.Until(start + 0.35);
    w.typing->StartTypingInfo("next");
    EXPECT_EQ(w.label->text, "n");
    // Long enough for the ten characters of the first text to have shown, had its typing carried
    // on.
    w.Until(start + 1.5);
    EXPECT_EQ(w.label->text, "next");
}

TEST(TextTypingTest, EmptyTextIsDoneAtOnce) {
    Typewriter w(0.1f);
    w.typing->StartTypingInfo("abc");
    w.typing->StartTypingInfo("");
    EXPECT_FALSE(w.typing->typing());
    EXPECT_EQ(w.label->text, "");
    w.Until(Time::timeD() + 1);
    EXPECT_EQ(w.label->text, "");
}

TEST(TextTypingTest, StrayBytesStillTypeToTheEnd) {
    Typewriter w(0.1f);
    const std::string broken =
        "a\xE2\x9C"
        "b\xFF";  // a cut-off character and a stray byte
    w.typing->StartTypingInfo(broken);
    // Five bytes need at most five beats, 0.5 s, even if each is typed alone.
    w.Until(Time::timeD() + 1);
    EXPECT_EQ(w.label->text, broken);
    EXPECT_FALSE(w.typing->typing());
}

}  // namespace
}  // namespace sw
