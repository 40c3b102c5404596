// The scanner count-up: what the label reads along the count, when it completes and reports,
// and the reading's number format.
#include <gtest/gtest.h>

#include "platform/time/time.h"
#include "procedure/image_fill.h"
#include "tool_scene.h"

namespace sw::test {
namespace {

class ImageFillTest : public ToolScene {
  protected:
    ImageFill* MakeScanner(float from, float to, float delay) {
        label_ = Object::Create("Reading", stepObj_)->addComponent<Text>();
        auto* fill = AddSubStep<ImageFill>("Scan");
        fill->startValue = from;
        fill->endValue = to;
        fill->Delay = delay;
        fill->scanner_Txt = label_;
        stepObj_->setActive(true);
        return fill;
    }
    Text* label_ = nullptr;
};

TEST_F(ImageFillTest, CountsUpOverItsDurationThenReportsASecondLater) {
    ImageFill* fill = MakeScanner(0, 100, 0.5f);
    Object* shown = Object::Create("Done", stepObj_);
    shown->setActive(false);
    fill->CanActivateObjectOnComplete = true;
    fill->ObjectToActivate.emplace_back(shown);
    fill->object()->setActive(true);
    Seconds(0.5);
    EXPECT_EQ(label_->text, "");  // nothing during the delay
    Frames(2);
    EXPECT_EQ(label_->text, "00");
    Seconds(1.5);
    EXPECT_NEAR(fill->valueToLerp, 50, 2);
    Seconds(1.45);
    EXPECT_FALSE(fill->substepCompleted);
    EXPECT_GT(fill->valueToLerp, 95);
    Seconds(0.1);
    // Completed on its end value, whatever the last frame's reading was.
    EXPECT_TRUE(fill->substepCompleted);
    EXPECT_EQ(label_->text, "100");
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(step_->substepcompleted, 0);
    Seconds(1);
    EXPECT_EQ(step_->substepcompleted, 1);
    // Its object stays active; it reports once.
    Seconds(2);
    EXPECT_EQ(step_->substepcompleted, 1);
    EXPECT_EQ(label_->text, "100");
}

struct CountUpCase {
    float delay, duration, to;
    const char* last;
};

class CountUpTimingTest : public ImageFillTest,
                          public ::testing::WithParamInterface<CountUpCase> {};

TEST_P(CountUpTimingTest, ReportsADelayPlusCountPlusOneSecondAfterItStarts) {
    const CountUpCase& c = GetParam();
    ImageFill* fill = MakeScanner(0, c.to, c.delay);
    fill->lerpDuration = c.duration;
    fill->object()->setActive(true);
    Frames(1);
    const double started = Time::timeD();
    while (step_->substepcompleted == 0 && Time::timeD() < started + 10) Frames(1);
    EXPECT_NEAR(Time::timeD() - started, c.delay + c.duration + 1, 0.1);
    // The last frame of a count reads short of its end (248 of 250); the completed count
    // shows its end value.
    EXPECT_EQ(label_->text, c.last);
}

INSTANTIATE_TEST_SUITE_P(Counts, CountUpTimingTest,
                         ::testing::Values(CountUpCase{1, 3, 39, "39"},
                                           CountUpCase{0, 0.99f, 250, "250"},
                                           CountUpCase{0.25f, 0.55f, 100, "100"}));

TEST(ImageFillFormat, NearestWholeNumberWithAtLeastTwoDigits) {
    const struct {
        float value;
        const char* shown;
    } cases[] = {{0, "00"},    {7.6f, "08"},   {7.4f, "07"}, {12.5f, "13"},
                 {100, "100"}, {99.7f, "100"}, {-5, "-05"},  {1234, "1234"}};
    for (const auto& c : cases) EXPECT_EQ(ImageFill::Format(c.value), c.shown) << c.value;
}

}  // namespace
}  // namespace sw::test
