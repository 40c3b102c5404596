/*
 * Maps a pointer position along a track to a value between two limits, and maps the value back to
 * anchors for the fill and handle. Input runs from follow() through setValue(), which stores and
 * redraws before it notifies; show() repeats every LateUpdate() to pick up fields written
 * directly.
 */
#include "platform/ui/ui_slider.h"

#include <algorithm>
#include <cmath>

namespace sw {

void Slider::Describe(ClassBuilder<Slider>& c) {
    c.base<Behaviour>();
    c.field<&Slider::fillRect>("fillRect");
    c.field<&Slider::handleRect>("handleRect");
    c.field<&Slider::direction>("direction");
    c.field<&Slider::minValue>("minValue");
    c.field<&Slider::maxValue>("maxValue");
    c.field<&Slider::wholeNumbers>("wholeNumbers");
    c.field<&Slider::value>("value");
    c.field<&Slider::interactable>("interactable");
    c.field<&Slider::onValueChanged>("onValueChanged");
}
SW_REGISTER(Slider)

float Slider::normalizedValue() const {
    // Avoids dividing by zero. A descending range still works: from 10 to 0, a value of 7.5 gives
    // 0.25.
    if (maxValue == minValue) return 0;
    return Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::setValue(float v, bool notify) {
    // std::clamp needs its limits in order, and minValue may be the larger one.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    if (v == value) return;
    value = v;
    show();
    if (!notify) return;
    // The stored calls get a whole number while listeners get the value itself: 2.6 arrives as 3
    // and 2.6.
    int arg = static_cast<int>(std::lround(v));
    InvokeCalls(onValueChanged, object(), &arg);
    listeners_.call(v);
}

void Slider::follow(Vec2 screen) {
    if (!interactable) return;
    // The track is the parent of the handle (or of the fill), else the slider itself.
    const Object* track = object();
    // The anchors set in show() are fractions of the parent's rect, so the pointer has to be
    // measured against that same rect.
    if (handleRect && handleRect->object()->parent())
        track = handleRect->object()->parent();
    else if (fillRect && fillRect->object()->parent())
        track = fillRect->object()->parent();
    UiFrame f;
    if (!UiFrameOf(track, f)) return;
    Rect r = f.screen();
    bool vertical =
        direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    float len = vertical ? r.max.y - r.min.y : r.max.x - r.min.x;
    if (len == 0) return;
    float t = vertical ? (screen.y - r.min.y) / len : (screen.x - r.min.x) / len;
    t = Clamp01(t);
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom)
        t = 1 - t;
    setValue(Lerp(minValue, maxValue, t));
}

void Slider::show() {
    float t = normalizedValue();
    bool vertical =
        direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    bool reverse =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    int axis = vertical ? 1 : 0;
    // Writes one axis only, leaving the anchors across the slider as authored.
    auto set = [](Vec2& v, int a, float x) { (a ? v.y : v.x) = x; };
    if (RectTransform* fill = fillRect.get()) {
        set(fill->anchorMin, axis, reverse ? 1 - t : 0);
        set(fill->anchorMax, axis, reverse ? 1 : t);
    }
    if (RectTransform* h = handleRect.get()) {
        // Reversed directions measure from the far end: at 0.25 the handle sits at 0.75 and the
        // fill covers 0.75 to 1.
        float at = reverse ? 1 - t : t;
        set(h->anchorMin, axis, at);
        set(h->anchorMax, axis, at);
    }
}

}  // namespace sw
