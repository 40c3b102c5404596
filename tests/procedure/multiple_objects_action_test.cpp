// The object counter: how hits through relay targets count, by the target's effects (moves,
// fades, both, neither), with repeated hits, and with no targets at all; and the time it
// completes after the last effect.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "procedure/input_thro_col.h"
#include "procedure/multiple_objects_action.h"
#include "tool_scene.h"

namespace sw::test {
namespace {

struct CountCase {
    const char* name;
    bool moves, fades;
    int targets;
    std::vector<int> relays;  // the target each relay counts, in the order the tip reaches them
    int counted;              // effects finished once the hits have played out
    bool completes;
};

void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

class CountingTest : public ToolScene, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountingTest, HitsThroughRelaysCountEachTargetOnce) {
    const CountCase& c = GetParam();
    step_->_input = InputType::Drag;
    auto* counter = AddSubStep<MultipleObjectsAction>("Counter");
    counter->MultiObjAction = counter;
    counter->isTransform = c.moves;
    counter->isFade = c.fades;
    counter->teagetpos = {0, 4};
    counter->targetFadeValue = 0.2f;
    counter->timeToFinishAnim = 0.4f;
    for (int i = 0; i < c.targets; ++i) {
        Object* bit = Object::Create("Bit" + std::to_string(i), stepObj_);
        counter->operation_Objects.emplace_back(bit->addComponent<SpriteRenderer>());
    }
    DragInput* tool = MakeTool({-4, -3, 0});
    std::vector<Vec3> spots;
    for (size_t k = 0; k < c.relays.size(); ++k) {
        const Vec3 at{-3.0f + 1.5f * static_cast<float>(k), 0, 0};
        Object* r = MakeTarget("Relay" + std::to_string(k), "SinglTask", at, stepObj_);
        r->getComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
        auto* relay = r->addComponent<InputThroCol>();
        relay->Draginput = tool;
        relay->MultiAction = true;
        relay->TaskNumbr = c.relays[k];
        spots.push_back(at);
    }
    tool->object()->setActive(true);
    stepObj_->setActive(true);
    counter->object()->setActive(true);
    Frames(1);

    Press({-4, -3, 0});
    for (Vec3 at : spots) {
        MoveTo(at);
        MoveTo({at.x, -3, 0});
    }
    Release();
    Seconds(0.45);  // every effect has ended
    EXPECT_EQ(counter->taskCompleted, c.counted);
    Seconds(0.6);
    EXPECT_EQ(counter->substepCompleted, c.completes);
    EXPECT_EQ(step_->substepcompleted, c.completes ? 1 : 0);
    if (c.moves && !c.relays.empty()) {
        EXPECT_NEAR(counter->operation_Objects[0]->object()->localPosition.y, 4, 1e-4);
    }
    if (c.fades && !c.relays.empty()) {
        EXPECT_NEAR(counter->operation_Objects[0]->color.a, 0.2f, 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Effects, CountingTest,
    ::testing::Values(CountCase{"Moves", true, false, 3, {0, 1, 2}, 3, true},
                      CountCase{"Fades", false, true, 3, {0, 1, 2}, 3, true},
                      // Both effects of a target count it once: two of three targets hit
                      // leave the counter waiting.
                      CountCase{"MovesAndFades", true, true, 3, {0, 1}, 2, false},
                      CountCase{"MovesAndFadesAll", true, true, 3, {2, 0, 1}, 3, true},
                      // A second relay for a counted target counts nothing.
                      CountCase{"RepeatedTarget", true, false, 3, {0, 0, 1}, 2, false},
                      CountCase{"RepeatedThenRest", false, true, 2, {1, 1, 0}, 2, true},
                      // Without an effect only a scissor drop counts a target.
                      CountCase{"Neither", false, false, 2, {0, 1}, 0, false},
                      // An id outside the targets is ignored.
                      CountCase{"OutsideTheList", true, false, 1, {3, 0}, 1, true},
                      // No targets: nothing to wait for.
                      CountCase{"NoTargets", true, false, 0, {}, 0, true}),
    [](const ::testing::TestParamInfo<CountCase>& i) { return std::string(i.param.name); });

using CounterTimingTest = ToolScene;

TEST_F(CounterTimingTest, CompletesHalfASecondAfterTheLastMoveEnds) {
    auto* counter = AddSubStep<MultipleObjectsAction>("Counter");
    counter->isTransform = true;
    counter->timeToFinishAnim = 0.4f;
    for (int i = 0; i < 3; ++i)
        counter->operation_Objects.emplace_back(
            Object::Create("Bit" + std::to_string(i), stepObj_)->addComponent<SpriteRenderer>());
    stepObj_->setActive(true);
    counter->object()->setActive(true);
    Frames(1);
    for (int id = 0; id < 3; ++id) {
        counter->CheckCompletion(id);
        Seconds(0.3);
    }
    // The third move ends 0.4 s after its hit, the completion comes 0.5 s later.
    Seconds(0.4 - 0.3 + 0.45);
    EXPECT_EQ(counter->taskCompleted, 3);
    EXPECT_FALSE(counter->substepCompleted);
    Seconds(0.1);
    EXPECT_TRUE(counter->substepCompleted);
    Frames(2);
    EXPECT_EQ(step_->substepcompleted, 1);
    // Counts after completion change nothing.
    counter->Task_Count();
    Seconds(1);
    EXPECT_EQ(step_->substepcompleted, 1);
}

}  // namespace
}  // namespace sw::test
