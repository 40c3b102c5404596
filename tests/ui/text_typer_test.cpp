// The two typewriter labels on a real object tree: TextTyper's start delay, beat and UTF-8
// characters, its completion switches (after the last character, a quick skip or an empty
// text alike), typing again when shown again; TextWriter's pace, one character a frame at
// most, and writing its whole text again however it was hidden.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/time/time.h"
#include "ui/text_typer.h"
#include "ui/text_writer.h"

namespace sw {
namespace {

// Ten characters, the second one two bytes long.
const std::string kTen = "S\xC3\xBCrgery 12";

struct TyperScene {
    Engine engine;
    Object* holder = nullptr;
    TextTyper* typer = nullptr;
    Text* label = nullptr;
    Object* shown = nullptr;   // switched on when the text is out
    Object* hidden = nullptr;  // switched off then
    TyperScene(const std::string& text, bool startOnStart) {
        shown = Object::Create("Shown");
        shown->setActive(false);
        hidden = Object::Create("Hidden");
        // Configured before it is first enabled, as a loaded screen is.
        holder = Object::Create("Holder");
        holder->setActive(false);
        Object* o = Object::Create("Line", holder);
        label = o->addComponent<Text>();
        label->text = text;
        typer = o->addComponent<TextTyper>();
        typer->typeSpeed = 0.1f;
        typer->startDelay = 0.5f;
        typer->startOnStart = startOnStart;
        typer->delayToActDeact = 0.3f;
        typer->EnableObjectOnComplete = true;
        typer->objToEnable = shown;
        typer->DisableObjectOnComplete = true;
        typer->objToDisable = hidden;
        holder->setActive(true);
        engine.step();
    }
    void Until(double t) {
        while (Time::timeD() < t - 1e-6) engine.step();
    }
    bool Switched() const { return shown->activeSelf() && !hidden->activeSelf(); }
};

TEST(TextTyperTest, TypesAfterItsDelayOneCharacterABeatThenSwitches) {
    TyperScene s(kTen, false);
    EXPECT_EQ(s.label->text, "");  // taken from the label when made
    const double start = Time::timeD();
    s.typer->StartTyping();
    const std::vector<std::pair<double, std::string>> seen = {
        {0.45, ""}, {0.55, "S"}, {0.65, "S\xC3\xBC"}, {1.35, "S\xC3\xBCrgery 1"}, {1.45, kTen},
    };
    for (const auto& [at, text] : seen) {
        s.Until(start + at);
        EXPECT_EQ(s.label->text, text) << "at " << at << " s";
    }
    EXPECT_FALSE(s.typer->IsTyping());
    s.Until(start + 1.65);
    EXPECT_FALSE(s.Switched());
    s.Until(start + 1.8);
    EXPECT_TRUE(s.Switched());
}

TEST(TextTyperTest, EveryWayToTheEndShowsTheTextAndSwitches) {
    struct Case {
        const char* name;
        std::string text;
        double skipAt;  // a quick skip this long after the start; negative for none
        double doneBy;  // the whole text shows by then
    };
    const std::vector<Case> cases = {
        {"typed out", kTen, -1, 1.45},
        {"skipped half-way", kTen, 0.85, 0.9},
        {"skipped in the start delay", kTen, 0.2, 0.25},
        {"nothing to type", "", -1, 0.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TyperScene s(c.text, false);
        const double start = Time::timeD();
        s.typer->StartTyping();
        if (c.skipAt >= 0) {
            s.Until(start + c.skipAt);
            EXPECT_NE(s.label->text, c.text);
            s.typer->QuickSkip();
        }
        s.Until(start + c.doneBy);
        EXPECT_EQ(s.label->text, c.text);
        EXPECT_FALSE(s.typer->IsTyping());
        EXPECT_FALSE(s.Switched());
        s.Until(start + c.doneBy + 0.35);
        EXPECT_TRUE(s.Switched());
        // Nothing types on after the end.
        s.Until(start + 3);
        EXPECT_EQ(s.label->text, c.text);
    }
}

TEST(TextTyperTest, ShownAgainItTypesFromTheFirstCharacter) {
    TyperScene s(kTen, true);
    double start = Time::timeD();
    s.Until(start + 1.5);
    EXPECT_EQ(s.label->text, kTen);
    s.holder->setActive(false);
    s.engine.step();
    s.holder->setActive(true);
    start = Time::timeD();
    EXPECT_EQ(s.label->text, "");
    s.Until(start + 0.55);
    EXPECT_EQ(s.label->text, "S");
    // A new text stops the old one and types from its own start.
    s.typer->UpdateText("Hi");
    start = Time::timeD();
    s.Until(start + 0.55);
    EXPECT_EQ(s.label->text, "H");
    s.Until(start + 0.65);
    EXPECT_EQ(s.label->text, "Hi");
}

struct WriterScene {
    Engine engine;
    Object* holder = nullptr;
    TextWriter* writer = nullptr;
    Text* label = nullptr;
    WriterScene(const std::string& text, float perCharacter) {
        holder = Object::Create("Holder");
        holder->setActive(false);
        Object* o = Object::Create("Line", holder);
        label = o->addComponent<Text>();
        label->text = text;
        writer = o->addComponent<TextWriter>();
        writer->timePerCharacter = perCharacter;
        writer->startDelay = 1;
        holder->setActive(true);
    }
    void Until(double t) {
        while (Time::timeD() < t - 1e-6) engine.step();
    }
    void Reshow() {
        holder->setActive(false);
        engine.step();
        holder->setActive(true);
    }
};

TEST(TextWriterTest, WritesAfterItsDelayAtItsPaceAndAtMostOneCharacterAFrame) {
    WriterScene s(kTen, 0.1f);
    const double start = Time::timeD();
    EXPECT_EQ(s.label->text, "");
    s.Until(start + 0.95);
    EXPECT_EQ(s.label->text, "");
    s.Until(start + 1.05);
    EXPECT_EQ(s.label->text, "S");
    s.Until(start + 1.15);
    EXPECT_EQ(s.label->text, "S\xC3\xBC");
    s.Until(start + 2.05);
    EXPECT_EQ(s.label->text, kTen);
    EXPECT_EQ(s.writer->textState, TextWriter::State::Done);

    // With no time per character it still writes one a frame.
    WriterScene fast(kTen, 0);
    fast.Until(Time::timeD() + 1.0);
    for (size_t shown = 0; fast.label->text != kTen; fast.engine.step()) {
        const size_t now = fast.label->text.size();
        EXPECT_LE(now - shown, 2u);  // one character: "ü" is two bytes
        shown = now;
    }
}

TEST(TextWriterTest, ShownAgainItWritesItsWholeTextFromTheStart) {
    struct Case {
        const char* name;
        double hideAfter;  // seconds of writing before it is hidden
    };
    for (const Case& c : {Case{"written out", 2.5}, Case{"hidden half-way", 1.35},
                          Case{"hidden in the delay", 0.5}}) {
        SCOPED_TRACE(c.name);
        WriterScene s(kTen, 0.1f);
        s.Until(Time::timeD() + c.hideAfter);
        s.Reshow();
        const double start = Time::timeD();
        EXPECT_EQ(s.label->text, "");
        // A start left over from the first showing would begin early.
        s.Until(start + 0.95);
        EXPECT_EQ(s.label->text, "");
        s.Until(start + 2.1);
        EXPECT_EQ(s.label->text, kTen);
    }
}

TEST(TextWriterTest, AnEmptyTextIsDoneAtItsStart) {
    WriterScene s("", 0.1f);
    s.Until(Time::timeD() + 1.05);
    EXPECT_EQ(s.writer->textState, TextWriter::State::Done);
    EXPECT_EQ(s.label->text, "");
}

}  // namespace
}  // namespace sw
