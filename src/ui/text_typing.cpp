/*
 * StartTypingInfo replaces any typing in progress with a new TypeText routine, which appends a
 * character, clicks and waits. Reaching the end of the text or disabling the object resets both
 * running_ and typing_.
 */
#include "ui/text_typing.h"

#include "platform/audio/audio.h"
#include "platform/core/fields.h"
#include "ui/utf8_char.h"

namespace sw {

void TextTyping::Describe(ClassBuilder<TextTyping>& c) {
    c.base<Behaviour>();
    c.field<&TextTyping::textLabel>("textLabel");
    c.field<&TextTyping::fullText>("fullText");
    c.field<&TextTyping::typingSpeed>("typingSpeed");
    c.field<&TextTyping::typingSound>("typingSound");
}

void TextTyping::Start() {
    if (!textLabel) textLabel = object()->getComponent<Text>();
    player_ = object()->addComponent<AudioSource>();
    // The source exists only for the clicks, so it must not play its clip by itself.
    player_->playOnAwake = false;
    player_->clip = typingSound;
    player_->volume = kTypingVolume;
}

void TextTyping::OnDisable() {
    // Routines end with the object; nothing is typing any more.
    typing_ = false;
    running_ = {};
}

void TextTyping::StartTypingInfo(const std::string& msg) {
    // Left running, the old routine would add its characters to the same label.
    if (running_) StopRoutine(running_);
    running_ = {};
    fullText = msg;
    // A text may be asked for before Start has found the label.
    if (!textLabel) textLabel = object()->getComponent<Text>();
    if (Text* label = textLabel.get()) label->text.clear();
    typing_ = !fullText.empty();
    if (typing_ && object()->activeInHierarchy()) running_ = StartRoutine(TypeText(fullText));
}

// Takes the text by value so that the coroutine keeps its own copy across waits, whatever happens
// to fullText.
Routine TextTyping::TypeText(std::string text) {
    for (size_t i = 0; i < text.size();) {
        const size_t n = Utf8CharLength(text, i);
        if (Text* label = textLabel.get()) label->text.append(text, i, n);
        i += n;
        if (player_ && !typingSound.empty()) player_->PlayOneShot(typingSound);
        co_await Wait{typingSpeed};
    }
    typing_ = false;
    running_ = {};
}

SW_REGISTER(TextTyping)

}  // namespace sw
