// Close looks in the shipped levels: each time the camera comes in on the operating field it
// stays close long enough to see what it came for, then goes back to the whole view. Played
// by the autoplayer, the camera's view size read after every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../state/temp_data_dir.h"
#include "app/autoplay/autoplay_session.h"
#include "platform/draw/render.h"
#include "platform/time/time.h"

namespace sw::test {
namespace {

constexpr float kWholeView = 9.6f;
// Within this much of its closest size the camera counts as holding the close view.
constexpr float kNear = 0.3f;

struct Look {
    float closest = kWholeView;
    float held = 0;  // seconds of game time near `closest`
};

struct CloseLookCase {
    AutoplayLevel level;
    size_t looks;  // the close looks a player sees in that level
    const char* what;
};

class CloseLookTest : public ::testing::TestWithParam<CloseLookCase> {};

TEST_P(CloseLookTest, EachCloseLookHoldsThenComesBack) {
    TempDataDir dir;
    Engine engine;
    engine.renderEnabled = false;
    std::vector<std::vector<float>> sizes;  // per look, the view size of each frame
    std::vector<float> steps;
    bool in = false;
    auto afterFrame = [&] {
        Camera* cam = Camera::main();
        if (!cam) return;
        const float size = cam->orthographicSize;
        if (size < kWholeView - 0.05f) {
            if (!in) sizes.emplace_back();
            in = true;
            sizes.back().push_back(size);
            steps.push_back(Time::deltaTime());
        } else {
            in = false;
        }
    };
    AutoplayResult r;
    std::string error;
    ASSERT_TRUE(PlayLevel(engine, GetParam().level, r, error, afterFrame)) << error;
    ASSERT_TRUE(r.completed);
    EXPECT_FALSE(in) << "the camera is still close when the level completes";

    std::vector<Look> looks;
    size_t frame = 0;
    for (const std::vector<float>& look : sizes) {
        Look l;
        for (float s : look) l.closest = std::min(l.closest, s);
        for (float s : look) {
            if (s <= l.closest + kNear) l.held += steps[frame];
            ++frame;
        }
        looks.push_back(l);
    }
    ASSERT_EQ(looks.size(), GetParam().looks) << GetParam().what;
    for (size_t k = 0; k < looks.size(); ++k) {
        SCOPED_TRACE("look " + std::to_string(k + 1) + ": " + GetParam().what);
        EXPECT_LT(looks[k].closest, 5.5f);
        EXPECT_GE(looks[k].held, 1.5f);
        EXPECT_LE(looks[k].held, 2.6f);
    }
}

// One level for each way a level looks closer: the look step, the viewer read close up,
// a close look of its own in a step, the camera put inside the knee.
const CloseLookCase kCases[] = {
    {{5, 5}, 1, "Emergency 5: the look at the nosebleed"},
    {{5, 7}, 1, "Emergency 7: the look for the metal in the eye"},
    {{5, 6}, 1, "Emergency 6: the monitor read close up after the shock"},
    {{3, 3}, 2, "KNEE 3: the X-ray read close up, the look at the strain"},
    {{3, 4}, 1, "KNEE 4: the camera inside the knee"},
    {{2, 2}, 2, "BRAIN 2: the scans read close up, the look at the tumour"},
    {{4, 8}, 2, "CANCER 8: the scan read close up, the opening of the skin"},
};

INSTANTIATE_TEST_SUITE_P(Levels, CloseLookTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CloseLookCase>& i) {
                             return "Mode" + std::to_string(i.param.level.mode) + "Level" +
                                    std::to_string(i.param.level.level);
                         });

}  // namespace
}  // namespace sw::test
