// A value between minValue and maxValue, set by pressing or dragging along the slider. Its
// fill rect stretches from the start to the value and its handle sits at the value (both by
// anchors, inside their parents). onValueChanged calls pass the value rounded to a whole
// number as their argument.
#pragma once

#include <vector>

#include "platform/ui/listener_list.h"
#include "platform/ui/ui_call.h"
#include "platform/ui/ui_events.h"

namespace sw {

enum class SliderDirection { LeftToRight = 0, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Behaviour,
               public PointerDownHandler,
               public BeginDragHandler,
               public DragHandler {
    SW_COMPONENT(Slider)

  public:
    static void Describe(ClassBuilder<Slider>& c);

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    bool interactable = true;
    std::vector<UiCall> onValueChanged;

    void setValue(float v, bool notify = true);
    float normalizedValue() const;
    void AddListener(SmallFunction<void(float)> fn) { listeners_.add(std::move(fn)); }

    void OnPointerDown(const PointerEventData& e) override { follow(e.position); }
    void OnBeginDrag(const PointerEventData&) override {}
    void OnDrag(const PointerEventData& e) override { follow(e.position); }
    void OnEnable() override { show(); }
    void LateUpdate() override { show(); }

  private:
    void follow(Vec2 screen);
    void show();
    ListenerList<float> listeners_;
};

}  // namespace sw
