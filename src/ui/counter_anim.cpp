/*
 * Clears the label on enable, then after 3 s runs a tween that rewrites it with the rounded
 * number.
 */
#include "ui/counter_anim.h"

#include <cmath>
#include <cstdio>

#include "platform/core/fields.h"
#include "platform/ui/ui_text.h"

namespace sw {

void CounterAnim::Describe(ClassBuilder<CounterAnim>& c) {
    c.base<Behaviour>();
    c.field<&CounterAnim::duration>("duration");
    c.op<&CounterAnim::Count>("Count");
}

namespace {

// Pads to two digits: 7 gives "07", 123 stays "123".
void Show(Text* t, float v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(std::lround(v)));
    t->text = buf;
}

}  // namespace

void CounterAnim::OnEnable() {
    if (Text* t = object()->getComponent<Text>()) t->text.clear();
    Invoke("Count", 3);
}

void CounterAnim::OnDisable() {
    count_.kill();
}

void CounterAnim::Count() {
    Text* t = object()->getComponent<Text>();
    if (!t) return;
    Ref<Text> label(t);
    // A negative or non-finite duration becomes 0.
    const float d = std::isfinite(duration) && duration > 0 ? duration : 0;
    // `value` is read here, so code can still set it during the delay.
    count_ = Tweens::Value(object(), 0, static_cast<float>(value), d, [label](float v) {
        if (label) Show(label.get(), v);
    });
}

SW_REGISTER(CounterAnim)

}  // namespace sw
