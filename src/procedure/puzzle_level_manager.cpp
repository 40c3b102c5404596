/*
 * Runs a puzzle on parallel lists, where one index stands for a tile, its target and its scatter
 * position. Start gathers the tiles and schedules the scatter; from then on progress comes from
 * TryPlace, which marks the tile in `placed` and counts it. MoveAll reads the same flags, so a
 * later bulk move passes over finished tiles. The last placement ends the sub-step, and a delayed
 * call then tells the parent step.
 */
#include "procedure/puzzle_level_manager.h"

#include <cmath>

#include "platform/time/tween.h"
#include "procedure/drag_script_mini_game.h"
#include "procedure/level_host.h"
#include "procedure/step.h"
#include "state/general_manager.h"

namespace sw {

PuzzleLevelManager* PuzzleLevelManager::Instance = nullptr;

void PuzzleLevelManager::Describe(ClassBuilder<PuzzleLevelManager>& c) {
    c.base<SubStep>();
    c.field<&PuzzleLevelManager::HeartPuzzlesSprites>("HeartPuzzlesSprites");
    c.field<&PuzzleLevelManager::TargetHeartPuzzles>("TargetHeartPuzzles");
    c.field<&PuzzleLevelManager::RandomlyPositions>("RandomlyPositions");
    c.field<&PuzzleLevelManager::TopPosition>("TopPosition");
    c.field<&PuzzleLevelManager::scatterAfter>("scatterAfter");
    c.field<&PuzzleLevelManager::snapDistance>("snapDistance");
    c.op<&PuzzleLevelManager::ReArrange>("ReArrange");
    c.op<&PuzzleLevelManager::RamdomlyPositionnsAssigns>("RamdomlyPositionnsAssigns");
    c.op<&PuzzleLevelManager::AddDelayOnNextStep>("AddDelayOnNextStep");
}
SW_REGISTER(PuzzleLevelManager)

namespace {
constexpr float kMoveTime = 2;
}  // namespace

void PuzzleLevelManager::Awake() {
    if (!Instance) Instance = this;
    TotalTask = static_cast<int>(HeartPuzzlesSprites.size());
    // Sized once from the tile list, so an index from IndexOf fits `placed` only while that list
    // keeps its length.
    placed.assign(HeartPuzzlesSprites.size(), false);
}

// Leaving the scene takes the instance with it: the next puzzle level finds none and takes
// the place, instead of talking to a destroyed one.
void PuzzleLevelManager::OnDestroy() {
    // A second manager that never became the instance leaves the pointer alone when it goes.
    if (Instance == this) Instance = nullptr;
}

void PuzzleLevelManager::Start() {
    ThingsDoneStart();
    if (TopPosition) {
        const Vec3 top = TopPosition->position();
        for (const Ref<Object>& tile : HeartPuzzlesSprites)
            if (tile) {
                // An earlier tween left on the tile would go on writing its position against the
                // new one.
                Tweens::Kill(tile.get());
                Tweens::Move(tile.get(), top, kMoveTime);
            }
    }
    // With the defaults the tiles arrive after 2 s and rest for half a second before the scatter
    // at 2.5 s.
    if (scatterAfter >= 0) Invoke("RamdomlyPositionnsAssigns", scatterAfter);
    // Without tiles TryPlace can never succeed, so the completion it would trigger has to come
    // from here.
    if (TotalTask == 0) SubStepCompleted();
}

void PuzzleLevelManager::MoveAll(const std::vector<Ref<Object>>& to) {
    // The shorter list sets the end: a tile without a counterpart in `to` stays where it is.
    for (size_t i = 0; i < HeartPuzzlesSprites.size() && i < to.size(); ++i) {
        Object* tile = HeartPuzzlesSprites[i].get();
        // A placed tile stays where the player put it, a held one under the finger.
        if (!tile || !to[i] || placed[i]) continue;
        if (const auto* drag = tile->getComponent<DragScriptMiniGAme>(); drag && drag->dragging)
            continue;
        Tweens::Kill(tile);
        Tweens::Move(tile, to[i]->position(), kMoveTime);
    }
}

void PuzzleLevelManager::RamdomlyPositionnsAssigns() {
    scattered = true;
    MoveAll(RandomlyPositions);
}

// Only moves the tiles. It neither marks nor counts them, so a tile brought to its target this way
// still has to pass TryPlace.
void PuzzleLevelManager::ReArrange() {
    MoveAll(TargetHeartPuzzles);
}

int PuzzleLevelManager::IndexOf(const Object* tile) const {
    for (size_t i = 0; i < HeartPuzzlesSprites.size(); ++i)
        if (tile && HeartPuzzlesSprites[i].get() == tile) return static_cast<int>(i);
    return -1;
}

bool PuzzleLevelManager::IsPlaced(const Object* tile) const {
    const int i = IndexOf(tile);
    return i >= 0 && placed[static_cast<size_t>(i)];
}

bool PuzzleLevelManager::TryPlace(Object* tile) {
    const int i = IndexOf(tile);
    if (i < 0 || substepCompleted) return false;
    const size_t k = static_cast<size_t>(i);
    // Refusing a tile that is already placed keeps TaskCompleted at one count per tile.
    if (placed[k] || k >= TargetHeartPuzzles.size() || !TargetHeartPuzzles[k]) return false;
    const Vec3 place = TargetHeartPuzzles[k]->position();
    const Vec3 at = tile->position();
    // Measured in x and y only, and the limit itself still counts as near. With 0.6, a tile off by
    // 0.3 and 0.4 is 0.5 away and snaps; one off by 0.5 and 0.5 is about 0.71 away and does not.
    if (std::hypot(at.x - place.x, at.y - place.y) > snapDistance) return false;
    // A scatter move still running would carry the snapped tile off again.
    Tweens::Kill(tile);
    tile->setPosition({place.x, place.y, at.z});
    placed[k] = true;
    if (auto* drag = tile->getComponent<DragScriptMiniGAme>()) drag->setEnabled(false);
    if (General_Manager::Instance) General_Manager::Instance->Vibrate();
    if (LevelHost* host = LevelHost::Current()) host->PlayToolSfx(3, 0.1f, false);
    TaskCompleted += 1;
    if (TaskCompleted >= TotalTask) SubStepCompleted();
    return true;
}

float PuzzleLevelManager::Progress() const {
    // An empty puzzle reports full progress, which also avoids a division by zero.
    return TotalTask > 0 ? static_cast<float>(TaskCompleted) / static_cast<float>(TotalTask) : 1;
}

void PuzzleLevelManager::SubStepCompleted() {
    if (substepCompleted) return;
    // The puzzle can end before the scatter is due, and a finished puzzle must not start it.
    CancelInvoke("RamdomlyPositionnsAssigns");
    SubStep::SubStepCompleted();
    Invoke("AddDelayOnNextStep", 1);
}

void PuzzleLevelManager::AddDelayOnNextStep() {
    if (Step* step = _parent.get()) step->SubStepsCompleted();
}

}  // namespace sw
