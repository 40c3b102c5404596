// The choice sub-steps played through the pointer: the item quiz with right and wrong
// answers, the one-time choice, the item chooser's browse, preview and apply, the eye test
// and the icon strip. Answers go through on-screen buttons or tappable pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/script.h"
#include "platform/ui/ui.h"
#include "procedure/check_eye_sight.h"
#include "procedure/item_scroller.h"
#include "procedure/item_selection_sub_step.h"
#include "procedure/press_correct_item.h"
#include "procedure/scroller.h"
#include "procedure/selection_panel.h"
#include "procedure/sprite_click_check.h"
#include "tool_scene.h"

namespace sw::test {
namespace {

// Drives the sub-steps as a player would and checks both their own state and the number of
// completions the step has counted. ChoiceTest adds an event system and helpers to the tool scene;
// the fixtures derived from it build one sub-step, wire its buttons by method name and argument,
// and activate its object last, once the fields are filled in. TapButton() then looks up a button
// by that same wiring and taps where it is on screen, so a false result also shows that a choice
// is out of reach. Several completions reach the step only after a second, so tests look at
// Reports() on both sides of that delay.
SpriteRef Pic(const std::string& name) {
    return {"Sprites/Test/" + name + ".svg"};
}

class ChoiceTest : public ToolScene {
  protected:
    void SetUp() override {
        ToolScene::SetUp();
        // The tests read component state and no pixels, so drawing is left out.
        engine_.renderEnabled = false;
        // Button taps go through the event system, so it has to exist before a test pushes pointer
        // events.
        Object::Create("EventSystem")->addComponent<EventSystem>();
        // Sub-steps are children of this object and can only be active in the hierarchy while it
        // is.
        stepObj_->setActive(true);
    }

    // A canvas under `parent` (the sub-step's object, so it goes with it).
    Object* MakeCanvas(Object* parent) {
        Object* c = Object::Create("Canvas", parent);
        c->addComponent<Canvas>();
        c->addComponent<CanvasScaler>();
        return c;
    }
    Button* MakeButton(Object* parent, const std::string& name, Vec2 at, Behaviour* target,
                       const std::string& op, int arg = 0) {
        Object* o = Object::Create(name, parent);
        auto* rt = o->addComponent<RectTransform>();
        rt->sizeDelta = {160, 160};
        rt->anchoredPosition = at;
        o->addComponent<Image>();
        auto* b = o->addComponent<Button>();
        // The target, method name and argument stored here are what TapButton() searches for, so
        // the strings in the tests must match them exactly.
        b->onClick.push_back({Ref<Behaviour>(target), op, arg});
        return b;
    }
    // A finger tap on the button that calls op(arg) on target; false if none is on screen.
    bool TapButton(const Component* target, const std::string& op, int arg = 0) {
        TapTarget t;
        // Returns before a step is made, so a failed lookup costs no game time.
        if (!FindCallTarget(engine_, target, op, arg, t)) return false;
        // Press and release go in separate frames, so a tap takes two. A true result means that
        // the tap was delivered, not that the target acted on it.
        engine_.input().push(InputSystem::EventKind::Press, t.screen);
        engine_.step();
        engine_.input().push(InputSystem::EventKind::Release, t.screen);
        engine_.step();
        return true;
    }
    // The step's count of reports once it has had its frame to count them.
    int Reports() {
        // This frame adds 1/60 s to the time a test has waited, which the checks around the
        // one-second delay have to allow for.
        Frames(1);
        return step_->substepcompleted;
    }
    SpriteRenderer* MakeSprite(const std::string& name, Object* parent = nullptr) {
        return Object::Create(name, parent ? parent : stepObj_)->addComponent<SpriteRenderer>();
    }
};

// -- the item quiz --

class QuizTest : public ChoiceTest {
  protected:
    // Three items whose answers are 0, 2 and 1, and three answer buttons.
    void Build(bool sliding) {
        quiz_ = AddSubStep<PressCorrectItem>("Quiz");
        quiz_->items_sliding = sliding;
        quiz_->targetPos = {0, 1};
        // Items wait at x -6, are asked at 0 and leave at 6, so in the sliding test the x position
        // tells which stage an item has reached.
        quiz_->slideOutPos = {6, 1};
        indicator_ = MakeSprite("Indicator", quiz_->object());
        indicator_->color = {1, 1, 1, 0};
        quiz_->answer_indicator = indicator_;
        for (int id : {0, 2, 1}) {
            Object* item = Object::Create("Item", quiz_->object());
            item->localPosition = {-6, 1, 0};
            item->addComponent<SpriteRenderer>();
            quiz_->itemsOnDisplay.push_back({Ref<Object>(item), id});
        }
        Object* canvas = MakeCanvas(quiz_->object());
        for (int k = 0; k < 3; ++k)
            MakeButton(canvas, "Answer", {-300.0f + 300.0f * static_cast<float>(k), -700}, quiz_,
                       "AnswerButtonPressed", k);
        quiz_->object()->setActive(true);
    }
    Object* Item(int k) const { return quiz_->itemsOnDisplay[static_cast<size_t>(k)].item_Sprite; }
    // The colour the indicator flashed: 'g', 'r', or '-' while transparent.
    char Flash() const {
        // Alpha is tested first because the indicator starts as transparent white, whose green
        // would otherwise read as 'g'.
        if (indicator_->color.a < 0.5f) return '-';
        return indicator_->color.g > 0.5f ? 'g' : indicator_->color.r > 0.5f ? 'r' : '?';
    }

    PressCorrectItem* quiz_ = nullptr;
    SpriteRenderer* indicator_ = nullptr;
};

TEST_F(QuizTest, RightWrongRightRightFlashesAndCompletesOnTheFourthTap) {
    Build(false);
    Seconds(1.6);  // the first item is enlarged after 1 s, over 0.5 s
    EXPECT_FLOAT_EQ(Item(0)->localScale.x, 1.2f);
    std::string flashes;
    // The items expect 0, 2 and 1. The second tap gives 1 where 2 is wanted, flashes red and
    // leaves the same item in question, so three items take four taps.
    for (int answer : {0, 1, 2, 1}) {
        ASSERT_TRUE(TapButton(quiz_, "AnswerButtonPressed", answer));
        flashes += Flash();
        // Fails if the quiz counts as complete before the fourth flash has been recorded.
        EXPECT_FALSE(quiz_->substepCompleted && flashes.size() < 4) << flashes;
        Seconds(1.2);
        EXPECT_EQ(Flash(), '-') << "the flash ends transparent";
    }
    EXPECT_EQ(flashes, "grgg");
    EXPECT_TRUE(quiz_->substepCompleted);
    // The answered items are back to 1, the last one asked stayed enlarged.
    EXPECT_FLOAT_EQ(Item(0)->localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(Item(1)->localScale.x, 1.0f);
    EXPECT_EQ(Reports(), 1);
    // Answers after the last item count nothing.
    ASSERT_TRUE(TapButton(quiz_, "AnswerButtonPressed", 1));
    Seconds(1.2);
    EXPECT_EQ(Reports(), 1);
}

TEST_F(QuizTest, CompletionIsReportedOneSecondLater) {
    Build(false);
    Seconds(1.6);
    // The second answer follows the first within two frames, so an answer is accepted while the
    // flash before it is still going on.
    for (int answer : {0, 2}) ASSERT_TRUE(TapButton(quiz_, "AnswerButtonPressed", answer));
    Seconds(0.6);
    ASSERT_TRUE(TapButton(quiz_, "AnswerButtonPressed", 1));
    EXPECT_TRUE(quiz_->substepCompleted);
    // With the frame in Reports() this is about 0.82 s after the last answer, short of the second.
    // The next wait brings it to about 1.13 s.
    Seconds(0.8);
    EXPECT_EQ(Reports(), 0);
    Seconds(0.3);
    EXPECT_EQ(Reports(), 1);
}

TEST_F(QuizTest, SlidingItemsComeInAndGoOut) {
    Build(true);
    Seconds(1.6);
    EXPECT_NEAR(Item(0)->localPosition.x, 0, 1e-4);
    // The second item must not start until the first is answered.
    EXPECT_NEAR(Item(1)->localPosition.x, -6, 1e-4);
    ASSERT_TRUE(TapButton(quiz_, "AnswerButtonPressed", 0));
    Seconds(1.2);
    EXPECT_NEAR(Item(0)->localPosition.x, 6, 1e-4);
    EXPECT_NEAR(Item(1)->localPosition.x, 0, 1e-4);
    EXPECT_NEAR(Item(2)->localPosition.x, -6, 1e-4);
}

TEST_F(QuizTest, TappablePicturesAnswerUnlessPlayIsHalted) {
    Build(false);
    Object* pic = Object::Create("Answer2", quiz_->object());
    pic->localPosition = {2, -2, 0};
    pic->addComponent<SpriteRenderer>();
    pic->addComponent<BoxCollider2D>();
    auto* click = pic->addComponent<Sprite_Click_Check>();
    // The id is the answer given, so 0 is right for the first item, whatever the object is called.
    click->id = 0;
    click->PressCorrectItemManager = quiz_;
    Seconds(1.6);
    // A tap during a halt must be dropped, not kept for later: the count is still 0 afterwards,
    // and the next tap brings it to exactly 1.
    gm_->IsGamePlayHalted = true;
    Tap({2, -2, 0});
    EXPECT_EQ(quiz_->stepsCompleted, 0);
    EXPECT_EQ(Flash(), '-');
    gm_->IsGamePlayHalted = false;
    Tap({2, -2, 0});
    EXPECT_EQ(quiz_->stepsCompleted, 1);
    EXPECT_EQ(Flash(), 'g');
}

// -- the one-time choice --

class PanelTest : public ChoiceTest {
  protected:
    void SetUp() override {
        ChoiceTest::SetUp();
        panel_ = AddSubStep<SelectionPanel>("Panel");
        Object* canvas = MakeCanvas(panel_->object());
        for (int k = 0; k < 3; ++k) {
            // Results hang under the step and not the panel, because the panel's object is
            // switched off by a choice and would hide them with it.
            Object* result = Object::Create("Result", stepObj_);
            result->setActive(false);
            panel_->itemList.push_back(Ref<Object>(result));
            MakeButton(canvas, "Choice", {-300.0f + 300.0f * static_cast<float>(k), -600}, panel_,
                       "SelectItem", k);
        }
        panel_->object()->setActive(true);
        // Gives the panel and its buttons their first frames before a test taps them.
        Frames(2);
    }
    bool Shown(int k) const { return panel_->itemList[static_cast<size_t>(k)]->activeSelf(); }
    SelectionPanel* panel_ = nullptr;
};

TEST_F(PanelTest, TheChosenResultShowsThePanelGoesAndTheStepHearsOnceASecondLater) {
    ASSERT_TRUE(TapButton(panel_, "SelectItem", 1));
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(2));
    EXPECT_FALSE(panel_->object()->activeSelf());
    EXPECT_FALSE(TapButton(panel_, "SelectItem", 2)) << "the choices went with the panel";
    Seconds(0.9);
    EXPECT_EQ(Reports(), 0);
    // The completion survives the panel's object being inactive.
    Seconds(0.2);
    EXPECT_TRUE(panel_->substepCompleted);
    EXPECT_EQ(Reports(), 1);
    // Another way in (a tappable picture elsewhere) changes nothing.
    panel_->SelectItem(2);
    Seconds(1.2);
    EXPECT_FALSE(Shown(2));
    EXPECT_EQ(Reports(), 1);
}

TEST_F(PanelTest, TappablePicturesChooseOrShowTheirObject) {
    auto picture = [&](const char* name, Vec3 at) {
        Object* o = Object::Create(name, stepObj_);
        o->localPosition = at;
        o->addComponent<SpriteRenderer>();
        o->addComponent<BoxCollider2D>();
        return o->addComponent<Sprite_Click_Check>();
    };
    Object* shown = Object::Create("Shown", stepObj_);
    shown->setActive(false);
    Sprite_Click_Check* reveal = picture("Reveal", {-2, 2, 0});
    reveal->isOverride = true;
    reveal->obj = shown;
    // Both modes are set on purpose. If the panel mode won, the tap would change chosen from -1;
    // instead only the object is shown.
    reveal->isSelectionPanel = true;  // the override wins
    reveal->selectionManager = panel_;
    Sprite_Click_Check* choose = picture("Choose", {2, 2, 0});
    choose->isSelectionPanel = true;
    choose->selectionManager = panel_;
    choose->id = 2;
    Tap({-2, 2, 0});
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(panel_->chosen, -1);
    Tap({2, 2, 0});
    EXPECT_EQ(panel_->chosen, 2);
    EXPECT_TRUE(Shown(2));
}

TEST_F(PanelTest, ChoicesOutsideTheListAreIgnored) {
    // The list has entries 0 to 2, so -1 and 3 lie just outside it. The valid tap afterwards shows
    // that a bad index does not use up the one choice.
    for (int bad : {-1, 3, 99}) panel_->SelectItem(bad);
    EXPECT_TRUE(panel_->object()->activeSelf());
    EXPECT_EQ(panel_->chosen, -1);
    ASSERT_TRUE(TapButton(panel_, "SelectItem", 0));
    EXPECT_TRUE(Shown(0));
}

// With nothing to choose from, a quiz, a panel and an eye test go on instead of holding
// the level for good.
TEST_F(ChoiceTest, EmptyListsCompleteAtOnce) {
    SubStep* empty[] = {AddSubStep<PressCorrectItem>("Quiz"), AddSubStep<SelectionPanel>("Panel"),
                        AddSubStep<CheckEyeSight>("EyeTest")};
    for (SubStep* s : empty) s->object()->setActive(true);
    // Long enough for the one-second delay before a completion is reported.
    Seconds(1.1);
    for (SubStep* s : empty) EXPECT_TRUE(s->substepCompleted) << s->classInfo().name;
    EXPECT_EQ(Reports(), 3);
}

// -- the item chooser --

class ChooserTest : public ChoiceTest {
  protected:
    void Build(int items) {
        apply_ = AddSubStep<ItemSelectionSubStep>("Choose");
        Object* canvas = MakeCanvas(apply_->object());
        Object* host = Object::Create("Chooser", canvas);
        host->addComponent<RectTransform>()->sizeDelta = {1080, 400};
        strip_ = host->addComponent<ItemScroller>();
        Object* rail = Object::Create("Strip", host);
        rail->addComponent<RectTransform>()->sizeDelta = {1050, 260};
        strip_->mainScroller = rail;
        for (int k = 0; k < items; ++k) {
            Object* slot = Object::Create("Slot", rail);
            slot->setActive(false);
            auto* rt = slot->addComponent<RectTransform>();
            rt->sizeDelta = {260, 260};
            // Slots are 350 units apart, starting at -350. The first three fit the canvas width of
            // 1080, from -540 to 540; the fourth is centred on 700 and begins at 570, out of sight
            // until the strip scrolls.
            rt->anchoredPosition = {350.0f * static_cast<float>(k - 1), 0};
            slot->addComponent<Image>();
            slot->addComponent<Button>()->onClick.push_back(
                {Ref<Behaviour>(strip_), "SelectItem", k});
            Object* pic = Object::Create("Picture", slot);
            pic->addComponent<RectTransform>()->sizeDelta = {200, 200};
            auto* img = pic->addComponent<Image>();
            // The picture lies on top of its slot and would otherwise catch the tap meant for the
            // slot's button.
            img->raycastTarget = false;
            strip_->itemTemplatesObject.push_back(Ref<Object>(slot));
            strip_->itemTemplateImg.push_back(Ref<Image>(img));
            strip_->itemIconsSprites.push_back(Pic("plaster_" + std::to_string(k)));
        }
        strip_->forwardBtn = MakeButton(host, "Forward", {480, 0}, strip_, "ScrollForward");
        strip_->backBtn = MakeButton(host, "Back", {-480, 0}, strip_, "ScrollBackward");
        Button* apply = MakeButton(host, "Apply", {0, -200}, apply_, "ApplyItemSelection");
        // Hidden from the start, so that its appearance is the strip's doing: after a pick, or at
        // once when there are no items.
        apply->object()->setActive(false);
        strip_->applyBtn = apply->object();
        strip_->applyBtntargetPos = {0, -200};
        // Created under the step and not under the chooser's canvas, since it is a sprite in the
        // scene.
        preview_ = MakeSprite("Preview");
        strip_->itemPlaceHolder = preview_;
        apply_->object()->setActive(true);
        Frames(2);
    }
    bool Usable(const Ref<Button>& b) const {
        // A scroll button can be out of use in two ways, by being hidden or by being shown but not
        // interactable, and both count here.
        return b->object()->activeInHierarchy() && b->interactable;
    }
    ItemSelectionSubStep* apply_ = nullptr;
    ItemScroller* strip_ = nullptr;
    SpriteRenderer* preview_ = nullptr;
};

TEST_F(ChooserTest, FiveItemsScrollForwardTwiceAndBackTwice) {
    Build(5);
    EXPECT_TRUE(Usable(strip_->forwardBtn));
    EXPECT_FALSE(Usable(strip_->backBtn));
    EXPECT_FALSE(TapButton(strip_, "ScrollBackward"));
    ASSERT_TRUE(TapButton(strip_, "ScrollForward"));
    EXPECT_TRUE(Usable(strip_->backBtn));
    ASSERT_TRUE(TapButton(strip_, "ScrollForward"));
    EXPECT_FALSE(Usable(strip_->forwardBtn));
    // Three items show at first and two scrolls bring in one more each, so the number ends at 5,
    // the length of the list.
    EXPECT_EQ(strip_->scrollNo, 5);
    // Two scrolls of one slot spacing: 2 * -350.
    EXPECT_FLOAT_EQ(strip_->mainScroller->getComponent<RectTransform>()->anchoredPosition.x, -700);
    ASSERT_TRUE(TapButton(strip_, "ScrollBackward"));
    ASSERT_TRUE(TapButton(strip_, "ScrollBackward"));
    EXPECT_FALSE(Usable(strip_->backBtn));
    EXPECT_FLOAT_EQ(strip_->mainScroller->getComponent<RectTransform>()->anchoredPosition.x, 0);
    // Every item has its slot and picture.
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_TRUE(strip_->itemTemplatesObject[k]->activeSelf());
        EXPECT_EQ(strip_->itemTemplateImg[k]->sprite, strip_->itemIconsSprites[k]);
    }
}

TEST_F(ChooserTest, AnEmptyStripOffersApplyAtOnce) {
    Build(0);
    ASSERT_TRUE(TapButton(apply_, "ApplyItemSelection"));
    // Unlike the quiz and the panel, applying is reported without the one-second wait.
    EXPECT_EQ(Reports(), 1);
}

TEST_F(ChooserTest, ThreeItemsHideTheScrollButtons) {
    Build(3);
    EXPECT_FALSE(strip_->forwardBtn->object()->activeSelf());
    EXPECT_FALSE(strip_->backBtn->object()->activeSelf());
}

TEST_F(ChooserTest, BrowsePreviewAndApplyCountsOnce) {
    Build(5);
    EXPECT_FALSE(TapButton(apply_, "ApplyItemSelection")) << "nothing to apply before a pick";
    EXPECT_FALSE(TapButton(strip_, "SelectItem", 3)) << "item 4 lies beyond the window";
    // One scroll moves the fourth slot from 700 to 350, inside the window.
    ASSERT_TRUE(TapButton(strip_, "ScrollForward"));
    ASSERT_TRUE(TapButton(strip_, "SelectItem", 3));
    EXPECT_EQ(preview_->sprite, Pic("plaster_3"));
    // The apply button is moved under the picked item's picture, so its parent tells which item it
    // belongs to.
    EXPECT_EQ(strip_->applyBtn->parent(), strip_->itemTemplateImg[3]->object());
    // A second look and a change of mind: the preview follows the pick.
    ASSERT_TRUE(TapButton(strip_, "SelectItem", 1));
    EXPECT_EQ(preview_->sprite, Pic("plaster_1"));
    EXPECT_EQ(strip_->applyBtn->parent(), strip_->itemTemplateImg[1]->object());
    EXPECT_EQ(Reports(), 0);
    ASSERT_TRUE(TapButton(apply_, "ApplyItemSelection"));
    EXPECT_TRUE(apply_->substepCompleted);
    EXPECT_EQ(Reports(), 1);
    // The button stays on screen after applying, so it is the sub-step that has to ignore the
    // second tap.
    ASSERT_TRUE(TapButton(apply_, "ApplyItemSelection"));
    EXPECT_EQ(Reports(), 1);
    // Five items have indices 0 to 4; the indices on either side must leave the preview as it was.
    for (int bad : {-1, 5}) strip_->SelectItem(bad);
    EXPECT_EQ(preview_->sprite, Pic("plaster_1"));
}

// -- the eye test --

class EyeTest : public ChoiceTest {
  protected:
    void SetUp() override {
        ChoiceTest::SetUp();
        eye_ = AddSubStep<CheckEyeSight>("EyeTest");
        eye_->LenseSprite = MakeSprite("Lens", eye_->object());
        eye_->E_Chart = MakeSprite("Chart", eye_->object());
        eye_->answer_indicator = MakeSprite("Indicator", eye_->object());
        eye_->answer_indicator->color = {1, 1, 1, 0};
        eye_->lenseList = {Pic("lens_1"), Pic("lens_2"), Pic("lens_3"), Pic("lens_4")};
        // Index 0 is the sharp chart, shown for the right lens. The other two are the blurred
        // ones.
        eye_->eChart_clear = {Pic("chart_sharp"), Pic("chart_blur_1"), Pic("chart_blur_2")};
        // Lenses are numbered from 1, as are the button arguments below, so 3 means lenseList[2].
        eye_->Eye_value = 3;
        eye_->rotationValue_target = {0, 0, 30};
        Object* canvas = MakeCanvas(eye_->object());
        for (int n = 1; n <= 4; ++n)
            MakeButton(canvas, "Lens", {-450.0f + 220.0f * static_cast<float>(n), -700}, eye_,
                       "PerformAction", n);
        eye_->object()->setActive(true);
        Frames(2);
    }
    // Only tells right from wrong after a try: the white set here at the start has full green too,
    // and alpha is not looked at.
    bool Green() const { return eye_->answer_indicator->color.g > 0.5f; }
    CheckEyeSight* eye_ = nullptr;
};

TEST_F(EyeTest, WrongLensesBlurTheChartUntilTheRightOneMakesItSharp) {
    // The three wrong lenses are tried twice over, to show that repeated mistakes neither complete
    // the test nor use it up.
    for (int n : {1, 2, 4, 1, 2, 4}) {
        ASSERT_TRUE(TapButton(eye_, "PerformAction", n));
        EXPECT_EQ(eye_->LenseSprite->sprite, eye_->lenseList[static_cast<size_t>(n - 1)]);
        EXPECT_FALSE(Green());
        // Either blurred chart will do; the test does not fix which one follows which lens.
        EXPECT_TRUE(eye_->E_Chart->sprite == eye_->eChart_clear[1] ||
                    eye_->E_Chart->sprite == eye_->eChart_clear[2]);
        // Lets the lens finish turning to its target of 30 degrees before the angle is read.
        Seconds(1.1);
        EXPECT_NEAR(eye_->LenseSprite->object()->localEulerAngles.z, 30, 0.5);
    }
    EXPECT_FALSE(eye_->substepCompleted);
    ASSERT_TRUE(TapButton(eye_, "PerformAction", 3));
    EXPECT_TRUE(Green());
    EXPECT_EQ(eye_->E_Chart->sprite, eye_->eChart_clear[0]);
    EXPECT_TRUE(eye_->substepCompleted);
    Seconds(0.9);
    EXPECT_EQ(Reports(), 0);
    Seconds(0.2);
    EXPECT_EQ(Reports(), 1);
    // Later tries, and lens numbers that do not exist, are ignored.
    ASSERT_TRUE(TapButton(eye_, "PerformAction", 1));
    // Valid numbers are 1 to 4. As the list is indexed by number minus one, 0 would otherwise
    // reach before its start and 5 past its end.
    for (int bad : {0, 5, -2}) eye_->PerformAction(bad);
    EXPECT_EQ(eye_->E_Chart->sprite, eye_->eChart_clear[0]);
    Seconds(1.2);
    EXPECT_EQ(Reports(), 1);
}

// -- the icon strip --

TEST_F(ChoiceTest, TheIconStripMovesItsHighlightOnePlaceAtATime) {
    // No parent, because the strip is not a sub-step and needs no step object around it.
    Object* canvas = MakeCanvas(nullptr);
    Object* stripObj = Object::Create("Strip", canvas);
    auto* rt = stripObj->addComponent<RectTransform>();
    rt->sizeDelta = {1000, 200};
    rt->pivot = {1, 0.5f};
    auto* strip = stripObj->addComponent<Scroller>();
    // The strip moves its own rect, which is why the test follows rt to see how far it has gone.
    strip->contant_Img = rt;
    strip->selectedSprite = Pic("selected");
    strip->defaultSprite = Pic("default");
    for (int k = 0; k < 3; ++k) {
        Object* icon = Object::Create("Icon", stripObj);
        icon->addComponent<RectTransform>();
        strip->itemList.push_back(Ref<Image>(icon->addComponent<Image>()));
    }
    // The fields above are filled in before this first frame. The wait then lets the first icon
    // grow to its highlighted size.
    Seconds(1.1);
    EXPECT_EQ(strip->itemList[0]->sprite, Pic("selected"));
    EXPECT_FLOAT_EQ(strip->itemList[0]->object()->localScale.x, 1.3f);
    // Taken after the strip has settled, so the moves are measured from wherever it came to rest.
    const float start = rt->anchoredPosition.x;
    strip->MoveBack();  // nothing before the first icon
    EXPECT_EQ(strip->tempIndex, 0);
    for (int k = 1; k <= 3; ++k) {
        strip->StepCompleted();  // moves on a second later
        // Covers the second before the move and the move itself.
        Seconds(2.1);
        // Places go 1, 2 and again 2: the third call finds no icon to move to, so the strip stays
        // at start - 670 and the highlight stays on the last icon.
        const int now = k < 3 ? k : 2;  // no icon after the last
        EXPECT_EQ(strip->tempIndex, now);
        EXPECT_FLOAT_EQ(rt->anchoredPosition.x, start - 335.0f * static_cast<float>(now));
        EXPECT_EQ(strip->itemList[static_cast<size_t>(now)]->sprite, Pic("selected"));
        EXPECT_EQ(strip->itemList[static_cast<size_t>(now - 1)]->sprite, Pic("default"));
        EXPECT_FLOAT_EQ(strip->itemList[static_cast<size_t>(now - 1)]->object()->localScale.x,
                        0.8f);
    }
}

}  // namespace
}  // namespace sw::test
