// A pressable button: tints its target graphic while pressed or not interactable, and on a
// click runs its authored onClick calls, then the listeners code added.
#pragma once

#include <vector>

#include "platform/ui/listener_list.h"
#include "platform/ui/ui_call.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_graphic.h"

namespace sw {

class Button : public Behaviour,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler {
    SW_COMPONENT(Button)

  public:
    static void Describe(ClassBuilder<Button>& c);

    bool interactable = true;
    Ref<Graphic> targetGraphic;  // empty: the graphic on the button's own object
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    std::vector<UiCall> onClick;

    void AddListener(SmallFunction<void()> fn) { listeners_.add(std::move(fn)); }
    void RemoveAllListeners() { listeners_.clear(); }
    // What a click does.
    void Press();
    bool pressed() const { return pressed_; }

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    void applyTint();
    ListenerList<> listeners_;
    bool pressed_ = false;
};

}  // namespace sw
