// Object switches: enabling the behaviour inverts its start list and switches the second list
// off, every time; disabling it inverts its end list.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "ui/active_object.h"

namespace sw::test {
namespace {

TEST(ActiveObjectTest, EnableInvertsTheStartListAndDisableTheEndList) {
    Engine engine;
    Object* on = Object::Create("On");
    Object* off = Object::Create("Off");
    off->setActive(false);
    Object* hidden = Object::Create("Hidden");
    Object* end = Object::Create("End");
    Object* holder = Object::Create("Holder");
    holder->setActive(false);
    auto* a = holder->addComponent<ActiveObject>();
    a->StartObj = {Ref<Object>(on), Ref<Object>(off)};
    a->StartObjDisable = {Ref<Object>(hidden)};
    a->EndObj = {Ref<Object>(end)};

    holder->setActive(true);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_TRUE(end->activeSelf());

    a->setEnabled(false);
    EXPECT_FALSE(end->activeSelf());
    EXPECT_FALSE(on->activeSelf());  // the start list is left as it is

    // Each enable inverts again; the second list stays off.
    hidden->setActive(true);
    a->setEnabled(true);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    holder->setActive(false);
    EXPECT_TRUE(end->activeSelf());
}

}  // namespace
}  // namespace sw::test
