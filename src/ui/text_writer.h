// A label that writes its text out again each time it is shown: after a start delay, one
// more character (UTF-8 code point) each time the per-character time has passed, at most one
// a frame.
#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/ui/ui_text.h"

namespace sw {

class TextWriter : public Behaviour {
    SW_COMPONENT(TextWriter)

  public:
    static void Describe(ClassBuilder<TextWriter>& c);

    float timePerCharacter = 0.05f;
    float startDelay = 3;

    enum class State { Waiting, Writing, Done };
    float timer = 0;
    State textState = State::Waiting;
    size_t characterIndex = 0;  // bytes of textToWrite shown
    std::string textToWrite;
    Ref<Text> uiText;

    // Called by name after the start delay.
    void ChangeState();

    void OnEnable() override;
    void Update() override;

  private:
    std::string written_;  // what this writer last put on the label
};

}  // namespace sw
