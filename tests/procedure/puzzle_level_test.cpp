// The heart puzzle through injected drags: tiles gather, scatter, stay where a drag lets them
// go, snap home when near enough, complete the puzzle on the last one, never leave the screen
// and never move while play is halted; the manager's instance goes with its scene.
#include <gtest/gtest.h>

#include "procedure/drag_script_mini_game.h"
#include "procedure/puzzle_level_manager.h"
#include "tool_scene.h"

namespace sw::test {
namespace {

class PuzzleLevelTest : public ToolScene {
  protected:
    void SetUp() override {
        ToolScene::SetUp();
        puzzle_ = AddSubStep<PuzzleLevelManager>("Puzzle");
        Object* top = Object::Create("Top");
        top->localPosition = {0, 4, 0};
        puzzle_->TopPosition = top;
        for (int i = 0; i < 3; ++i) {
            const float x = static_cast<float>(i) - 1;
            Object* tile = Object::Create("Tile" + std::to_string(i));
            tile->localPosition = {x, 0, 0};
            tile->addComponent<BoxCollider2D>()->size = {0.8f, 0.8f};
            tile->addComponent<DragScriptMiniGAme>();
            Object* place = Object::Create("Place" + std::to_string(i));
            place->localPosition = {x, 1, 0};
            Object* spot = Object::Create("Spot" + std::to_string(i));
            spot->localPosition = {2.0f * x, -3, 0};
            puzzle_->HeartPuzzlesSprites.emplace_back(tile);
            puzzle_->TargetHeartPuzzles.emplace_back(place);
            puzzle_->RandomlyPositions.emplace_back(spot);
        }
        puzzle_->scatterAfter = 2.2f;
        stepObj_->setActive(true);
        puzzle_->object()->setActive(true);
        Frames(1);
    }
    Object* Tile(int i) const { return puzzle_->HeartPuzzlesSprites[static_cast<size_t>(i)].get(); }
    Vec3 Place(int i) const {
        return puzzle_->TargetHeartPuzzles[static_cast<size_t>(i)]->position();
    }
    // Grabs a tile off its centre by `grip` and lets it go with its centre at `to`.
    void DragTile(int i, Vec3 to, Vec3 grip = {0.2f, -0.1f, 0}) {
        const Vec3 from = Tile(i)->position();
        Press({from.x + grip.x, from.y + grip.y, 0});
        MoveTo({(from.x + to.x) / 2 + grip.x, (from.y + to.y) / 2 + grip.y, 0});
        MoveTo({to.x + grip.x, to.y + grip.y, 0});
        Release();
    }
    PuzzleLevelManager* puzzle_ = nullptr;
};

TEST_F(PuzzleLevelTest, TilesGatherThenScatter) {
    EXPECT_EQ(PuzzleLevelManager::Instance, puzzle_);
    EXPECT_EQ(puzzle_->TotalTask, 3);
    Seconds(2.1);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(Tile(i)->position().y, 4, 1e-3) << i;
    Seconds(2.2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(Tile(i)->position().x, 2.0f * (static_cast<float>(i) - 1), 1e-3) << i;
        EXPECT_NEAR(Tile(i)->position().y, -3, 1e-3) << i;
    }
}

TEST_F(PuzzleLevelTest, EachTileStaysWhereLetGoAndSnapsHomeWhenNear) {
    Seconds(4.5);
    struct Case {
        int tile;
        Vec3 offPlace;  // where it is let go, from its place
        bool placed;
    };
    // Too far stays where it was let go; near enough snaps; the last one placed completes.
    const Case cases[] = {{0, {1.2f, 0, 0}, false},
                          {0, {0.3f, -0.3f, 0}, true},
                          {2, {0, 0.8f, 0}, false},
                          {1, {-0.2f, 0.1f, 0}, true},
                          {2, {0.1f, 0.4f, 0}, true}};
    int placed = 0;
    for (const Case& c : cases) {
        const Vec3 to = Place(c.tile) + c.offPlace;
        DragTile(c.tile, to);
        Frames(1);
        placed += c.placed ? 1 : 0;
        const Vec3 at = Tile(c.tile)->position();
        const Vec3 want = c.placed ? Place(c.tile) : to;
        EXPECT_NEAR(at.x, want.x, 0.02f) << "tile " << c.tile;
        EXPECT_NEAR(at.y, want.y, 0.02f) << "tile " << c.tile;
        EXPECT_EQ(puzzle_->IsPlaced(Tile(c.tile)), c.placed);
        EXPECT_EQ(puzzle_->TaskCompleted, placed);
        EXPECT_EQ(puzzle_->substepCompleted, placed == 3);
    }
    // A placed tile is home for good: it cannot be dragged away again.
    DragTile(0, {3, -3, 0});
    EXPECT_NEAR(Tile(0)->position().y, Place(0).y, 1e-3);
    EXPECT_EQ(step_->substepcompleted, 0);
    Seconds(1.05);
    EXPECT_EQ(step_->substepcompleted, 1);
}

TEST_F(PuzzleLevelTest, TilesStayOnScreenAndStillWhilePlayIsHalted) {
    Seconds(4.5);
    const Vec3 before = Tile(1)->position();
    gm_->IsGamePlayHalted = true;
    DragTile(1, {0, 2, 0});
    EXPECT_NEAR(Tile(1)->position().x, before.x, 1e-4);
    EXPECT_NEAR(Tile(1)->position().y, before.y, 1e-4);
    gm_->IsGamePlayHalted = false;
    // Dragged towards the bottom edge and past it, the tile stops at the edge of the view.
    const Vec3 from = Tile(1)->position();
    Press(from);
    MoveTo({from.x, -4.5f, 0});
    engine_.input().push(InputSystem::EventKind::Move, {Screen(from).x, -400});
    Frames(1);
    Release();
    Frames(1);
    EXPECT_GE(Tile(1)->position().y, -5.0f - 1e-3f);
    EXPECT_LT(Tile(1)->position().y, -4.4f);
}

TEST(PuzzleLevelInstanceTest, GoesWithItsSceneAndTheNextTakesThePlace) {
    Engine engine;
    Object* a = Object::Create("PuzzleA");
    auto* first = a->addComponent<PuzzleLevelManager>();
    Object* b = Object::Create("PuzzleB");
    b->addComponent<PuzzleLevelManager>();
    EXPECT_EQ(PuzzleLevelManager::Instance, first);
    Object::Destroy(a);
    Object::Destroy(b);
    engine.step();
    EXPECT_EQ(PuzzleLevelManager::Instance, nullptr);
    auto* next = Object::Create("PuzzleC")->addComponent<PuzzleLevelManager>();
    EXPECT_EQ(PuzzleLevelManager::Instance, next);
}

}  // namespace
}  // namespace sw::test
