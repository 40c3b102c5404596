// A one-line text entry. A click focuses it; the window's keyboard text then goes into it
// (tests set `text` or call the UiSystem's typing calls). It shows its text through its
// label with markup off, so what the player types is shown exactly as typed, and shows its
// placeholder while empty and not being edited. Ending the edit (Enter, a press elsewhere)
// runs onEndEdit: listeners get the text, authored calls get it read as a whole number
// (0 when it is not one).
#pragma once

#include <string>
#include <vector>

#include "platform/ui/listener_list.h"
#include "platform/ui/ui_call.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_text.h"

namespace sw {

class InputField : public Behaviour, public PointerClickHandler {
    SW_COMPONENT(InputField)

  public:
    static void Describe(ClassBuilder<InputField>& c);

    enum class ContentType { Standard = 0, IntegerNumber = 1 };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    std::string text;
    int characterLimit = 0;  // 0: none; counted in characters, not bytes
    ContentType contentType = ContentType::Standard;
    bool interactable = true;
    std::vector<UiCall> onEndEdit;

    bool isFocused() const;
    void AddValueChangedListener(SmallFunction<void(const std::string&)> fn) {
        valueChanged_.add(std::move(fn));
    }
    void AddEndEditListener(SmallFunction<void(const std::string&)> fn) {
        endEdit_.add(std::move(fn));
    }

    // Typing, as the UiSystem delivers it. Control characters are dropped; the type and the
    // limit are enforced.
    void append(const std::string& utf8);
    void eraseLast();
    void endEdit();

    void OnPointerClick(const PointerEventData& e) override;
    void OnDisable() override;
    void LateUpdate() override { show(); }
    void OnEnable() override { show(); }

  private:
    void changed();
    void show();
    ListenerList<const std::string&> valueChanged_;
    ListenerList<const std::string&> endEdit_;
};

}  // namespace sw
