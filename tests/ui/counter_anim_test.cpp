/*
 * Follows one counting label by the clock: its old text is cleared on the first step, two
 * characters show midway, and the exact value stands at the end.
 */
#include "ui/counter_anim.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/time/time.h"
#include "platform/ui/ui_text.h"

namespace sw {
namespace {

TEST(CounterAnimTest, CountsTheLabelUpAfterAPauseInTwoDigits) {
    Engine e;
    Object* o = Object::Create("Label");
    Text* t = o->addComponent<Text>();
    t->text = "stale";
    // Off while value and duration are set, so the counter is first enabled fully configured.
    o->setActive(false);
    auto* c = o->addComponent<CounterAnim>();
    c->value = 120;
    c->duration = 2;
    o->setActive(true);
    e.step();
    EXPECT_EQ(t->text, "");
    while (Time::timeD() < 3.05) e.step();
    EXPECT_EQ(t->text.size(), 2u) << t->text;
    while (Time::timeD() < 5.2) e.step();
    EXPECT_EQ(t->text, "120");
}

}  // namespace
}  // namespace sw
