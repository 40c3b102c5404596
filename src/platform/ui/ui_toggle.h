// An on/off switch: a click flips isOn; its graphic (a check mark) is drawn only while on.
// onValueChanged calls pass the new state (1 on, 0 off) as their argument.
#pragma once

#include <vector>

#include "platform/ui/listener_list.h"
#include "platform/ui/ui_call.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_graphic.h"

namespace sw {

class Toggle : public Behaviour, public PointerClickHandler {
    SW_COMPONENT(Toggle)

  public:
    static void Describe(ClassBuilder<Toggle>& c);

    bool isOn = true;
    bool interactable = true;
    Ref<Graphic> graphic;
    std::vector<UiCall> onValueChanged;

    // Sets the state; calls and listeners run only on a change, and only when notify.
    void setIsOn(bool on, bool notify = true);
    void AddListener(SmallFunction<void(bool)> fn) { listeners_.add(std::move(fn)); }

    void OnPointerClick(const PointerEventData& e) override;
    void OnEnable() override { show(); }
    void LateUpdate() override { show(); }

  private:
    void show();
    ListenerList<bool> listeners_;
};

}  // namespace sw
