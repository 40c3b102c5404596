// A scroll position (0..1) with a handle whose length is `size` of the track; dragging or
// pressing on the track moves it. A ScrollRect drives it and follows it.
#pragma once

#include "platform/ui/listener_list.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_slider.h"

namespace sw {

class Scrollbar : public Behaviour,
                  public PointerDownHandler,
                  public BeginDragHandler,
                  public DragHandler {
    SW_COMPONENT(Scrollbar)

  public:
    static void Describe(ClassBuilder<Scrollbar>& c);

    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::BottomToTop;
    float value = 0;
    float size = 0.2f;
    bool interactable = true;

    void setValue(float v, bool notify = true);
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
