// The motion behaviours where the menu's screens carry them, through the shipped resources and
// injected pointer input: the department strip (drag, centre zone, a chip's tap, following the
// arrows), the unlock panel putting the arrows aside, the level list (opening at the newest
// level, dragged within its range, its tiles pressable), the board's pop on every opening,
// the first-time pointer's to-and-fro, the exit panel's typed line and the credits' writers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "gameplay/game_manager.h"
#include "menu/ui_scaler_on_trigger.h"
#include "selection_fixture.h"
#include "ui/text_typer.h"

namespace sw::test {
namespace {

class MenuMotionTest : public SelectionTest {
  protected:
    Object* Named(const Ref<Object>& root, const std::string& path) {
        Object* o = root ? root->find(path) : nullptr;
        EXPECT_TRUE(o) << path;
        return o;
    }
    Object* Chip(int d) { return Named(strip(), "Chips/Chip" + std::to_string(d + 1)); }
    Ref<Object> strip() { return Ref<Object>(mode_->DepartmentStrip->object()); }
    static float HeadY(Object* chip) {
        return chip->getComponent<Mode_Button>()->buttonHead->localScale.y;
    }
    // A finger drag by `by` screen pixels over `frames` frames, then let go.
    void Drag(Vec2 from, Vec2 by, int frames) {
        engine_.input().push(InputSystem::EventKind::Press, from);
        engine_.step();
        for (int i = 1; i <= frames; ++i) {
            engine_.input().push(InputSystem::EventKind::Move,
                                 from + by * (static_cast<float>(i) / frames));
            engine_.step();
        }
        engine_.input().push(InputSystem::EventKind::Release, from + by);
        engine_.step();
    }
    void CheckLevelList(int open, bool atTop);
    static Vec2 Centre(const Object* o) {
        const Rect r = o->getComponent<RectTransform>()->screenRect();
        return {(r.min.x + r.max.x) / 2, (r.min.y + r.max.y) / 2};
    }
    // Whether o's centre lies inside the rectangle of `window` on screen.
    static bool Inside(const Object* o, const Object* window) {
        const Rect w = window->getComponent<RectTransform>()->screenRect();
        const Vec2 c = Centre(o);
        return c.x >= w.min.x && c.x <= w.max.x && c.y >= w.min.y && c.y <= w.max.y;
    }
};

TEST_F(MenuMotionTest, TheDepartmentStripGlidesFollowsTheBrowsingAndUnfoldsItsCentreChip) {
    Open();
    OpenDepartments();
    HorizontalUIScroller* s = mode_->DepartmentStrip.get();
    ASSERT_TRUE(s);
    Run(0.5);
    // FOOT opens in the centre zone: grown, its name unfolded; its neighbour folded.
    EXPECT_FLOAT_EQ(Chip(0)->localScale.x, 1.1f);
    EXPECT_FLOAT_EQ(HeadY(Chip(0)), 1);
    EXPECT_FLOAT_EQ(Chip(1)->localScale.x, 0.8f);
    EXPECT_FLOAT_EQ(HeadY(Chip(1)), 0);

    // A drag to the left that starts on a chip scrolls the strip and presses nothing.
    Capture("strip_before_drag");
    Drag(Centre(Chip(1)), {-200, 0}, 20);
    EXPECT_EQ(mode_->index, 0);
    EXPECT_GT(s->value, 0);
    Capture("strip_mid_scroll");
    Run(2);
    EXPECT_GE(s->value, s->MinPos);
    EXPECT_LE(s->value, s->MaxPos);
    EXPECT_NEAR(s->Content->object()->localPosition.x, -s->value, 1);
    EXPECT_FLOAT_EQ(Chip(0)->localScale.x, 0.8f);  // FOOT has left the zone

    // A tap on a chip browses to its department, and the strip centres it.
    struct Case {
        const char* how;
        int to;
    };
    for (const Case& c :
         {Case{"chip", 2}, Case{"NextDepartment", 3}, Case{"chip", 1}, Case{"PrevDepartment", 0}}) {
        SCOPED_TRACE(std::string(c.how) + " to " + std::to_string(c.to));
        if (std::string(c.how) == "chip") {
            ASSERT_TRUE(Inside(Chip(c.to), strip().get())) << "the chip to tap is off the strip";
            Press(Centre(Chip(c.to)));
        } else {
            TapOp(c.how);
        }
        EXPECT_EQ(mode_->index, c.to);
        EXPECT_EQ(g_->selectedMode, static_cast<GameModes>(c.to));
        EXPECT_FLOAT_EQ(s->value, s->itemPositions[static_cast<size_t>(c.to)]);
        Run(1.5);
        for (int d = 0; d < 6; ++d) {
            EXPECT_FLOAT_EQ(Chip(d)->localScale.x, d == c.to ? 1.1f : 0.8f) << d;
            EXPECT_FLOAT_EQ(HeadY(Chip(d)), d == c.to ? 1.0f : 0.0f) << d;
        }
    }
}

TEST_F(MenuMotionTest, TheUnlockPanelPutsTheArrowsAndTheStripAsideWhileItIsUp) {
    Open([](General_Manager& g) { g.SaveData.gameMode_Data[1].isUnlocked = false; });
    OpenDepartments();
    BrowseTo(1);
    Object* prev = Named(mode_->object(), "PrevDepartment");
    Object* next = Named(mode_->object(), "NextDepartment");
    TapOp("OpenLevelSelection");
    ASSERT_TRUE(Shows(mode_->unlockPanel));
    EXPECT_FALSE(prev->activeSelf());
    EXPECT_FALSE(next->activeSelf());
    EXPECT_FALSE(strip()->activeSelf());
    TapOp("CloseUnlockPanel");
    EXPECT_FALSE(Shows(mode_->unlockPanel));
    EXPECT_TRUE(prev->activeSelf());
    EXPECT_TRUE(next->activeSelf());
    EXPECT_TRUE(strip()->activeSelf());
}

// FOOT with `open` levels open: the list opens at its top end for the first level and at its
// far end for the ninth, and a drag towards the other end moves it within its range.
void MenuMotionTest::CheckLevelList(int open, bool atTop) {
    Open([&](General_Manager& g) { g.SaveData.gameMode_Data[0].levelsUnlocked = open; });
    OpenDepartments();
    OpenLevels();
    VerticalUIScroller* list = levels_->LevelList.get();
    ASSERT_TRUE(list);
    Object* window = list->object();
    Object* newest = levels_->levelsUIElements[static_cast<size_t>(open - 1)].levelBtn->object();
    EXPECT_FLOAT_EQ(list->value, atTop ? list->MaxPos : list->MinPos);
    EXPECT_TRUE(Inside(newest, window));
    // The list is taller than its window: one end's tile is out of view.
    Object* first = levels_->levelsUIElements[0].levelBtn->object();
    Object* last = levels_->levelsUIElements[8].levelBtn->object();
    EXPECT_NE(Inside(first, window), Inside(last, window));

    const float before = list->value;
    Drag(Centre(window), {0, atTop ? 300.0f : -300.0f}, 20);
    EXPECT_NE(list->value, before);
    Capture(atTop ? "level_list_mid_scroll" : "level_list_end");
    Run(2);
    EXPECT_GE(list->value, list->MinPos);
    EXPECT_LE(list->value, list->MaxPos);
    EXPECT_NEAR(list->Content->object()->localPosition.y, -list->value, 1);
}

TEST_F(MenuMotionTest, TheLevelListOpensAtItsTopForTheFirstLevel) {
    CheckLevelList(1, true);
}

TEST_F(MenuMotionTest, TheLevelListOpensAtItsFarEndForTheNinthLevel) {
    CheckLevelList(9, false);
}

TEST_F(MenuMotionTest, TheNewestLevelInTheListCanBePressed) {
    Open([](General_Manager& g) { g.SaveData.gameMode_Data[0].levelsUnlocked = 9; });
    OpenDepartments();
    OpenLevels();
    Tap("Level9");
    Run(0.5);
    EXPECT_EQ(g_->currentLevelNo, 8);
}

TEST_F(MenuMotionTest, TheLevelBoardPopsUpEachTimeTheScreenOpens) {
    Open();
    OpenDepartments();
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        TapOp("OpenLevelSelection");
        engine_.step();
        levels_ = LevelSelection_Manager::instance;
        ASSERT_TRUE(levels_);
        Object* board = Named(levels_->object(), "Board");
        EXPECT_LT(board->localScale.x, 0.97f);
        Run(0.5);
        EXPECT_FLOAT_EQ(board->localScale.x, 1);
        TapOp("BackBtnPressed");
        Run(0.6);
    }
}

TEST_F(MenuMotionTest, TheFirstTimePointerGoesToAndFroBetweenItsMarks) {
    Open([](General_Manager& g) { g.SaveData.M_Tutorials = false; });
    TapOp("Goto_ModeSelection");
    Run(0.6);
    mode_ = ModeSelection_Manager::instance;
    ASSERT_TRUE(mode_ && Shows(mode_->M_Tutorials));
    Object* pointer = mode_->M_Tutorials.get();
    const Vec3 a = Named(mode_->object(), "PointerFrom")->localPosition;
    const Vec3 b = Named(mode_->object(), "PointerTo")->localPosition;
    float nearA = 1e9f, nearB = 1e9f;
    for (int f = 0; f < 150; ++f) {
        engine_.step();
        const Vec3 p = pointer->localPosition;
        // On the segment between the marks, never past them.
        const float k = (p.x - a.x) / (b.x - a.x);
        EXPECT_GE(k, -1e-3f);
        EXPECT_LE(k, 1 + 1e-3f);
        EXPECT_NEAR(p.y, a.y + (b.y - a.y) * k, 0.5f);
        nearA = std::min(nearA, std::fabs(p.x - a.x));
        nearB = std::min(nearB, std::fabs(p.x - b.x));
    }
    EXPECT_LT(nearA, 2);
    EXPECT_LT(nearB, 2);
}

TEST_F(MenuMotionTest, TheExitPanelTypesItsLineEachTimeAndATapShowsItWhole) {
    const std::string line = "Your patients will miss you!";
    Open();
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "typed");
        TapOp("Goto_Exit");
        ASSERT_TRUE(Shows(menu_->exit_Canvas));
        Object* words = Named(menu_->exit_Canvas, "Content/Frame/Line");
        Text* text = words->getComponent<Text>();
        engine_.step();
        EXPECT_EQ(text->text, "");
        Run(0.5);
        EXPECT_FALSE(text->text.empty());
        EXPECT_NE(text->text, line);
        if (skip) {
            Press(Centre(words));
            EXPECT_EQ(text->text, line);
        } else {
            Run(1.3);
            EXPECT_EQ(text->text, line);
        }
        EXPECT_FALSE(words->getComponent<TextTyper>()->IsTyping());
        TapOp("BackBtn");
        Run(0.5);
        ASSERT_FALSE(Shows(menu_->exit_Canvas));
    }
}

TEST_F(MenuMotionTest, TheCreditsWriteTheirNamesThenThankThePlayer) {
    Open();
    TapOp("Goto_Settings");
    Run(0.5);
    TapOp("Cradit");
    ASSERT_TRUE(Shows(menu_->credits_Canvas));
    Text* first = Named(menu_->credits_Canvas, "Content/Frame/Who0")->getComponent<Text>();
    Text* last = Named(menu_->credits_Canvas, "Content/Frame/Who3")->getComponent<Text>();
    Object* thanks = Named(menu_->credits_Canvas, "Content/Frame/Thanks");
    engine_.step();
    EXPECT_EQ(first->text, "");
    EXPECT_FALSE(thanks->activeSelf());
    Run(1.5);
    EXPECT_EQ(first->text, "The Surgery Ward team");
    EXPECT_EQ(last->text, "");
    Run(1.5);
    EXPECT_EQ(last->text, "To every doctor who plays");
    EXPECT_FALSE(thanks->activeSelf());
    Run(0.8);
    EXPECT_TRUE(thanks->activeSelf());
}

}  // namespace
}  // namespace sw::test
