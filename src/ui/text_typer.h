// A label that types its own text, one character (UTF-8 code point) per beat after a start
// delay, with a click at a varied volume; when the text is out it can switch objects on and
// off. A tap can skip to the whole text.
#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/ui/ui_text.h"

namespace sw {

class AudioSource;

class TextTyper : public Behaviour {
    SW_COMPONENT(TextTyper)

  public:
    static void Describe(ClassBuilder<TextTyper>& c);

    float typeSpeed = 0.1f;   // seconds per character
    float startDelay = 0.5f;  // before the first character
    float volumeVariation = 0.1f;
    bool startOnStart = false;  // type whenever enabled
    Ref<AudioSource> typingClick;
    float delayToActDeact = 0;  // after the last character, before the switches
    bool DisableObjectOnComplete = false;
    Ref<Object> objToDisable;
    bool EnableObjectOnComplete = false;
    Ref<Object> objToEnable;

    bool typing = false;
    size_t counter = 0;  // bytes of textToType already shown
    std::string textToType;
    Ref<Text> textComponent;

    void StartTyping();
    void StopTyping();
    void UpdateText(const std::string& newText);
    // Shows the whole text at once; the completion switches still follow.
    void QuickSkip();
    bool IsTyping() const { return typing; }

    // Called by name: one character, and the switches after the text.
    void TypeCharacter();
    void ApplyCompletion();

    void Awake() override;
    void OnEnable() override;

  private:
    void Finish();
    void ClearLabel();
    bool scheduled_ = false;  // the character calls are set, typing or still in the start delay
};

}  // namespace sw
