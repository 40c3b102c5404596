#include "ui/text_writer.h"

#include "platform/core/fields.h"
#include "platform/time/time.h"
#include "ui/utf8_char.h"

namespace sw {

void TextWriter::Describe(ClassBuilder<TextWriter>& c) {
    c.base<Behaviour>();
    c.field<&TextWriter::timePerCharacter>("timePerCharacter");
    c.field<&TextWriter::startDelay>("startDelay");
    c.op<&TextWriter::ChangeState>("ChangeState");
}
SW_REGISTER(TextWriter)

void TextWriter::OnEnable() {
    if (!uiText) uiText = object()->getComponent<Text>();
    // Hidden half-way, the label holds part of the text: the text is still the whole one,
    // unless someone else has put a new one on the label since.
    if (uiText && (textToWrite.empty() || uiText->text != written_)) textToWrite = uiText->text;
    written_.clear();
    if (uiText) uiText->text.clear();
    characterIndex = 0;
    timer = 0;
    textState = State::Waiting;
    // A start still pending from an earlier showing would write twice as fast.
    CancelInvoke("ChangeState");
    Invoke("ChangeState", startDelay);
}

void TextWriter::ChangeState() {
    // Nothing to write is written at once.
    textState = textToWrite.empty() ? State::Done : State::Writing;
}

void TextWriter::Update() {
    if (textState != State::Writing) return;
    timer -= Time::deltaTime();
    if (timer >= 0) return;
    timer += timePerCharacter;
    const size_t n = Utf8CharLength(textToWrite, characterIndex);
    characterIndex += n;
    written_.assign(textToWrite, 0, characterIndex);
    if (uiText) uiText->text = written_;
    if (characterIndex >= textToWrite.size()) textState = State::Done;
}

}  // namespace sw
