// A typewriter label: writes a text one character (one UTF-8 code point) at a time, with a
// soft click per character.
#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/data/resources.h"
#include "platform/ui/ui_text.h"

namespace sw {

class AudioSource;

class TextTyping : public Behaviour {
    SW_COMPONENT(TextTyping)

  public:
    static void Describe(ClassBuilder<TextTyping>& c);

    static constexpr float kTypingVolume = 0.1f;

    // The label it writes to; unset, the label on its own object.
    Ref<Text> textLabel;
    std::string fullText;
    float typingSpeed = 0.05f;  // seconds per character, scaled time
    AudioRef typingSound;

    // Stops a typing in progress, clears the label and types msg.
    void StartTypingInfo(const std::string& msg);
    // True while characters are still to come; an empty text is done at once.
    bool typing() const { return typing_; }

    void Start() override;
    void OnDisable() override;

  private:
    Routine TypeText(std::string text);
    AudioSource* player_ = nullptr;
    RoutineId running_{};
    bool typing_ = false;
};

}  // namespace sw
