/*
 * Awake moves the label's text into textToType, StartTyping sets TypeCharacter repeating, and each
 * beat appends one character. Both the last character and QuickSkip end in Finish, which stops the
 * beats and schedules ApplyCompletion. During the start delay scheduled_ is already true while
 * typing is still false, so checks for work in progress need both.
 */
#include "ui/text_typer.h"

#include "platform/audio/audio.h"
#include "platform/core/fields.h"
#include "platform/core/random.h"
#include "ui/utf8_char.h"

namespace sw {

void TextTyper::Describe(ClassBuilder<TextTyper>& c) {
    c.base<Behaviour>();
    c.field<&TextTyper::typeSpeed>("typeSpeed");
    c.field<&TextTyper::startDelay>("startDelay");
    c.field<&TextTyper::volumeVariation>("volumeVariation");
    c.field<&TextTyper::startOnStart>("startOnStart");
    c.field<&TextTyper::typingClick>("typingClick");
    c.field<&TextTyper::delayToActDeact>("delayToActDeact");
    c.field<&TextTyper::DisableObjectOnComplete>("DisableObjectOnComplete");
    c.field<&TextTyper::objToDisable>("objToDisable");
    c.field<&TextTyper::EnableObjectOnComplete>("EnableObjectOnComplete");
    c.field<&TextTyper::objToEnable>("objToEnable");
    c.op<&TextTyper::StartTyping>("StartTyping");
    c.op<&TextTyper::StopTyping>("StopTyping");
    c.op<&TextTyper::QuickSkip>("QuickSkip");
    c.op<&TextTyper::TypeCharacter>("TypeCharacter");
    c.op<&TextTyper::ApplyCompletion>("ApplyCompletion");
}
SW_REGISTER(TextTyper)

void TextTyper::Awake() {
    textComponent = object()->getComponent<Text>();
    // The text has to be copied before ClearLabel empties the label, or nothing would be left to
    // type.
    if (textComponent) textToType = textComponent->text;
    ClearLabel();
    counter = 0;
}

void TextTyper::OnEnable() {
    if (!startOnStart) return;
    StartTyping();
    // StartTyping returns early when a typing is already under way; these resets still send its
    // beats back to the first character.
    counter = 0;
    ClearLabel();
}

void TextTyper::ClearLabel() {
    if (textComponent) textComponent->text.clear();
}

void TextTyper::StartTyping() {
    if (typing || scheduled_) return;
    // Nothing to type is done at once: the switches follow as after a last character.
    if (textToType.empty()) {
        Finish();
        return;
    }
    // A text typed out before starts again from its first character, never past its end.
    if (counter >= textToType.size()) {
        counter = 0;
        ClearLabel();
    }
    scheduled_ = true;
    InvokeRepeating("TypeCharacter", startDelay, typeSpeed);
}

void TextTyper::StopTyping() {
    counter = 0;
    typing = false;
    scheduled_ = false;
    CancelInvoke("TypeCharacter");
}

void TextTyper::UpdateText(const std::string& newText) {
    // Stopping comes first because StartTyping does nothing while either flag is set.
    StopTyping();
    ClearLabel();
    textToType = newText;
    StartTyping();
}

void TextTyper::QuickSkip() {
    // When idle there is nothing to skip, and going on would schedule the completion switches
    // again.
    if (!typing && !scheduled_) return;
    if (textComponent) textComponent->text = textToType;
    // Marks the text as typed out, so the next StartTyping begins afresh with a cleared label.
    counter = textToType.size();
    Finish();
}

void TextTyper::TypeCharacter() {
    if (counter >= textToType.size()) {
        Finish();
        return;
    }
    typing = true;
    // The length is at least 1, so the counter moves on even over a broken byte, and a two-byte
    // character is appended whole.
    const size_t n = Utf8CharLength(textToType, counter);
    if (textComponent) textComponent->text.append(textToType, counter, n);
    counter += n;
    if (AudioSource* click = typingClick.get()) {
        // A variation of 0.1 gives volumes between 0.9 and 1.1.
        click->volume = Random::Range(1 - volumeVariation, 1 + volumeVariation);
        click->Play();
    }
    // Finishing with the last character avoids waiting one more beat before delayToActDeact
    // begins.
    if (counter >= textToType.size()) Finish();
}

void TextTyper::Finish() {
    typing = false;
    scheduled_ = false;
    CancelInvoke("TypeCharacter");
    Invoke("ApplyCompletion", delayToActDeact);
}

void TextTyper::ApplyCompletion() {
    if (EnableObjectOnComplete && objToEnable) objToEnable->setActive(true);
    if (DisableObjectOnComplete && objToDisable) objToDisable->setActive(false);
}

}  // namespace sw
