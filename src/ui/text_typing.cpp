#include "ui/text_typing.h"

#include "platform/audio/audio.h"
#include "platform/core/fields.h"

namespace sw {

namespace {

// Bytes of the UTF-8 character that starts at s[i]; a stray byte counts as one, so a broken
// text still types to its end.
size_t CharLength(const std::string& s, size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    size_t n = 1;
    if (b >= 0xF0 && b < 0xF8)
        n = 4;
    else if (b >= 0xE0)
        n = b < 0xF0 ? 3 : 1;
    else if (b >= 0xC0)
        n = 2;
    if (i + n > s.size()) return 1;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

}  // namespace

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
    if (running_) StopRoutine(running_);
    running_ = {};
    fullText = msg;
    if (!textLabel) textLabel = object()->getComponent<Text>();
    if (Text* label = textLabel.get()) label->text.clear();
    typing_ = !fullText.empty();
    if (typing_ && object()->activeInHierarchy()) running_ = StartRoutine(TypeText(fullText));
}

Routine TextTyping::TypeText(std::string text) {
    for (size_t i = 0; i < text.size();) {
        const size_t n = CharLength(text, i);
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
