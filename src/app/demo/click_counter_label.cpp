/*
 * Counts clicks and rewrites the text as prefix plus total, at start and after every count.
 */
#include "app/demo/click_counter_label.h"

namespace sw {

void ClickCounterLabel::Describe(ClassBuilder<ClickCounterLabel>& c) {
    c.base<Behaviour>();
    c.field<&ClickCounterLabel::label>("label");
    c.field<&ClickCounterLabel::prefix>("prefix");
    c.field<&ClickCounterLabel::clicks>("clicks");
    c.op<&ClickCounterLabel::Count>("Count");
}
SW_REGISTER(ClickCounterLabel)

void ClickCounterLabel::Count() {
    ++clicks;
    show();
}

void ClickCounterLabel::show() {
    // With no label set the count still rises; only the text is skipped.
    if (Text* t = label.get()) t->text = prefix + std::to_string(clicks);
}

}  // namespace sw
