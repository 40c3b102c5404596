// The drop-down behaviour on a small tree: a press moves the panel down to its marker in a
// tenth of a second, the next press back to where it stood at start.
#include "menu/top_down_functionality.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace sw {
namespace {

TEST(TopDownFunctionalityTest, DropsToTheMarkerAndComesBackToItsStart) {
    Engine engine;
    Object* panel = Object::Create("Panel");
    panel->localPosition = {0, 5, 0};
    Object* marker = Object::Create("DownPos");
    marker->localPosition = {3, -2, 0};
    auto* t = Object::Create("Toggle")->addComponent<TopDownFunctionality>();
    t->TopPanel = panel;
    t->DownPos = marker;
    engine.step();
    EXPECT_FLOAT_EQ(t->startpos.y, 5);

    t->TopDownPanleDown();
    EXPECT_TRUE(t->IsPanelActive);
    for (int f = 0; f < 8; ++f) engine.step();
    EXPECT_FLOAT_EQ(panel->localPosition.y, -2);
    EXPECT_FLOAT_EQ(panel->localPosition.x, 0);

    t->TopDownPanleDown();
    EXPECT_FALSE(t->IsPanelActive);
    for (int f = 0; f < 8; ++f) engine.step();
    EXPECT_FLOAT_EQ(panel->localPosition.y, 5);
}

}  // namespace
}  // namespace sw
