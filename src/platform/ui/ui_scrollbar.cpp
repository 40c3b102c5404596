/*
 * Keeps a 0..1 value in step with a handle drawn through anchors. Presses and drags go through
 * follow(), which turns a screen point into a value for setValue(), and that stores it, redraws
 * and notifies. show() also runs every LateUpdate(), so direct writes to value or size still reach
 * the handle.
 */
#include "platform/ui/ui_scrollbar.h"

#include <algorithm>
#include <cmath>

namespace sw {

void Scrollbar::Describe(ClassBuilder<Scrollbar>& c) {
    c.base<Behaviour>();
    c.field<&Scrollbar::handleRect>("handleRect");
    c.field<&Scrollbar::direction>("direction");
    c.field<&Scrollbar::value>("value");
    c.field<&Scrollbar::size>("size");
    c.field<&Scrollbar::interactable>("interactable");
}
SW_REGISTER(Scrollbar)

void Scrollbar::setValue(float v, bool notify) {
    v = std::isfinite(v) ? Clamp01(v) : 0;
    // An unchanged value ends here, which also stops a listener that sets the same value from
    // looping.
    if (v == value) return;
    value = v;
    show();
    if (!notify) return;
    listeners_.call(v);
}

void Scrollbar::follow(Vec2 screen) {
    if (!interactable) return;
    UiFrame f;
    if (!UiFrameOf(object(), f)) return;
    Rect r = f.screen();
    bool vertical =
        direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    // Only the track left over by the handle counts as travel. On a 200 pixel track with size
    // 0.25, travel is 150 and half is 25, so a press at 100 gives 0.5.
    float len = (vertical ? r.max.y - r.min.y : r.max.x - r.min.x) * (1 - Clamp01(size));
    if (len <= 0) return;
    // The pointer holds the middle of the handle.
    float half = (vertical ? r.max.y - r.min.y : r.max.x - r.min.x) * Clamp01(size) * 0.5f;
    float t = vertical ? (screen.y - r.min.y - half) / len : (screen.x - r.min.x - half) / len;
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom)
        t = 1 - t;
    setValue(t);
}

void Scrollbar::show() {
    RectTransform* h = handleRect.get();
    if (!h) return;
    float s = Clamp01(size), v = Clamp01(value);
    bool vertical =
        direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    bool reverse =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    // Value 0.5 with size 0.25 spans anchors 0.375 to 0.625.
    float lo = (reverse ? 1 - v : v) * (1 - s);
    if (vertical) {
        h->anchorMin = {0, lo};
        h->anchorMax = {1, lo + s};
    } else {
        h->anchorMin = {lo, 0};
        h->anchorMax = {lo + s, 1};
    }
}

}  // namespace sw
