// Every level's texts fit where the gameplay screens show them: each step's notice in the
// notice bar, the description on the description screen, each task in a row of its own on
// the complete page. They are laid out as the drawer lays them out (its font, size and
// wrapping at the label's width), and none may come out taller or wider than its label.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "../state/temp_data_dir.h"
#include "app/app_gameplay.h"
#include "app/autoplay/autoplay_session.h"
#include "gameplay/game_manager.h"
#include "gameplay/gp_ui_manager.h"
#include "platform/draw/drawer/text_cache.h"
#include "platform/ui/ui_layout.h"
#include "procedure/level_manager.h"
#include "procedure/step.h"

namespace sw::test {
namespace {

class LevelTextsFitTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        ASSERT_TRUE(renderer_) << SDL_GetError();
        cache_ = std::make_unique<sdl::TextCache>(renderer_, nullptr);
    }
    void TearDown() override {
        cache_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }

    // Lays `text` out in `label` (at one pixel per canvas unit) and checks it fits.
    void ExpectFits(Text* label, const std::string& text, const std::string& where) {
        ASSERT_TRUE(label) << where;
        const RectTransform* rect = label->object()->getComponent<RectTransform>();
        ASSERT_TRUE(rect) << where;
        // The screens are not up yet; these labels keep their own size wherever they sit.
        ASSERT_TRUE(rect->anchorMin.x == rect->anchorMax.x &&
                    rect->anchorMin.y == rect->anchorMax.y)
            << where << ": the label stretches with its parent";
        const Vec2 size = rect->sizeDelta;
        label->text = text;
        const sdl::TextPicture p = cache_->get(label, 1.0f, size.x);
        EXPECT_LE(p.height, size.y)
            << where << ": \"" << text << "\" needs " << p.height << " of " << size.y << " units";
        EXPECT_LE(p.width, size.x)
            << where << ": \"" << text << "\" is " << p.width << " units wide in " << size.x;
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<sdl::TextCache> cache_;
};

TEST_P(LevelTextsFitTest, NoticesDescriptionAndTasksFitTheirLabels) {
    const int mode = GetParam();
    const std::vector<AutoplayLevel> levels = DepartmentLevels(mode);
    ASSERT_FALSE(levels.empty());
    for (const AutoplayLevel& which : levels) {
        TempDataDir dir;
        Engine engine;
        engine.renderEnabled = false;
        const std::string name =
            "level " + std::to_string(which.mode) + std::to_string(which.level);
        ASSERT_TRUE(StartGameplay(engine, which.mode, which.level)) << name;
        GameManager* gm = GameManager::Instance;
        ASSERT_TRUE(gm && gm->ui_manager && gm->current_Level) << name;
        GP_UI_Manager& ui = *gm->ui_manager;
        Level_Manager& level = *gm->current_Level;
        ExpectFits(ui.description_txt.get(), level.tasksDescription, name + " description");
        // Every task has a row of its own on the complete page (a task without one is lost).
        const size_t rows = 4 + ui.extraTask_txts.size();
        EXPECT_LE(level.CompleteTaskList.size(), rows) << name << " has more tasks than rows";
        for (const std::string& task : level.CompleteTaskList)
            ExpectFits(ui.task1_txt.get(), task, name + " task row");
        int notices = 0;
        for (Step* step : level.object()->getComponentsInChildren<Step>(true)) {
            if (!step->isNoticetask || step->TaskNotice.empty()) continue;
            ExpectFits(ui.Notice_Txt.get(), step->TaskNotice, name + " notice");
            ++notices;
        }
        EXPECT_GT(notices, 0) << name << " tells the player nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Departments, LevelTextsFitTest, ::testing::Range(0, 6),
                         [](const auto& info) {
                             return "Department" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace sw::test
