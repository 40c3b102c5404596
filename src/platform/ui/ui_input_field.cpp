/*
 * Edits a line of UTF-8 text and reports changes to it. The UiSystem holds the focus and delivers
 * typing to append and eraseLast, which alter the text, refresh the label and then call the
 * listeners. Ending an edit is a round trip: the focus is dropped first, and the end-of-edit calls
 * run once the field is unfocused.
 */
#include "platform/ui/ui_input_field.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace sw {

void InputField::Describe(ClassBuilder<InputField>& c) {
    c.base<Behaviour>();
    c.field<&InputField::textComponent>("textComponent");
    c.field<&InputField::placeholder>("placeholder");
    c.field<&InputField::text>("text");
    c.field<&InputField::characterLimit>("characterLimit");
    c.field<&InputField::contentType>("contentType");
    c.field<&InputField::interactable>("interactable");
    c.field<&InputField::onEndEdit>("onEndEdit");
}
SW_REGISTER(InputField)

namespace {
size_t CharCount(const std::string& s) {
    size_t n = 0;
    // Counts the bytes that are not continuation bytes, so the two bytes C3 A9 make one character.
    for (unsigned char ch : s)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}

// UTF-8 characters of s, each as its bytes; broken sequences are dropped.
std::vector<std::string> Characters(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        auto ch = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the length: C3 shifted by 5 is 6, so two bytes. A stray
        // continuation byte gives 0.
        size_t len = ch < 0x80           ? 1
                     : (ch >> 5) == 0x6  ? 2
                     : (ch >> 4) == 0xE  ? 3
                     : (ch >> 3) == 0x1E ? 4
                                         : 0;
        if (len == 0 || i + len > s.size()) {
            ++i;
            continue;
        }
        bool ok = true;
        for (size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) ok = false;
        if (ok) out.push_back(s.substr(i, len));
        // After a broken sequence only one byte is skipped, so C3 41 still yields the "A".
        i += ok ? len : 1;
    }
    return out;
}
}  // namespace

bool InputField::isFocused() const {
    return UiSystem::of(object()->engine()).focusedField() == this;
}

void InputField::append(const std::string& utf8) {
    if (!interactable) return;
    bool any = false;
    for (const std::string& ch : Characters(utf8)) {
        if (ch.size() == 1 && (static_cast<unsigned char>(ch[0]) < 0x20 || ch[0] == 0x7f)) continue;
        // Checked per character as text grows: with a limit of 5 and "abcd" present, "xyz" adds
        // only the x.
        if (characterLimit > 0 && CharCount(text) >= static_cast<size_t>(characterLimit)) break;
        if (contentType == ContentType::IntegerNumber) {
            bool digit = ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9';
            // A minus is taken only as the first character, so typing "1-2" leaves "12".
            bool sign = ch == "-" && text.empty();
            if (!digit && !sign) continue;
        }
        text += ch;
        any = true;
    }
    // One notice for the whole input, and none if all of it was refused.
    if (any) changed();
}

void InputField::eraseLast() {
    if (!interactable || text.empty()) return;
    // Backs up over continuation bytes to the lead byte, so a whole character goes at once.
    size_t i = text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
    text.erase(i);
    changed();
}

void InputField::changed() {
    show();
    valueChanged_.call(text);
}

void InputField::endEdit() {
    if (isFocused()) {
        UiSystem::of(object()->engine()).focus(nullptr);  // comes back here once unfocused
        return;
    }
    show();
    // strtol sets errno on overflow but does not clear it. "12" gives 12, while "", "-", "12a" and
    // "99999999999" give 0; the int range test matters where long is wider than int.
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    int number = (errno || end == text.c_str() || *end || v < INT_MIN || v > INT_MAX)
                     ? 0
                     : static_cast<int>(v);
    InvokeCalls(onEndEdit, object(), &number);
    endEdit_.call(text);
}

void InputField::OnPointerClick(const PointerEventData&) {
    if (interactable) UiSystem::of(object()->engine()).focus(this);
    show();
}

void InputField::OnDisable() {
    if (isFocused()) UiSystem::of(object()->engine()).focus(nullptr);
}

void InputField::show() {
    // The bar marking the edit goes into the label only, never into text.
    bool editing = isFocused();
    if (Text* t = textComponent.get()) {
        t->richText = false;
        t->text = editing ? text + "|" : text;
    }
    if (Graphic* p = placeholder.get()) p->setEnabled(text.empty() && !editing);
}

}  // namespace sw
