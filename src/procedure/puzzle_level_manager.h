// The heart puzzle of the bonus level: its tiles gather at the top, scatter, and the player
// drags each back onto its place. A tile let go near its place snaps onto it and stays; the
// last one placed completes the puzzle, which is this level's one sub-step, and reports to the
// step a second later.
#pragma once

#include <vector>

#include "procedure/sub_step.h"

namespace sw {

class PuzzleLevelManager : public SubStep {
    SW_COMPONENT(PuzzleLevelManager)

  public:
    static void Describe(ClassBuilder<PuzzleLevelManager>& c);

    static PuzzleLevelManager* Instance;

    std::vector<Ref<Object>> HeartPuzzlesSprites;  // the tiles
    std::vector<Ref<Object>> TargetHeartPuzzles;   // each tile's place, same order
    std::vector<Ref<Object>> RandomlyPositions;    // scatter positions, same order
    Ref<Object> TopPosition;                       // the gathering point
    float scatterAfter = 2.5f;  // seconds from start to the scatter; below 0, only by call
    float snapDistance = 0.6f;  // how near its place a tile must be let go to stay there
    int TotalTask = 0;
    int TaskCompleted = 0;
    std::vector<Vec3> PreviousPositions;
    std::vector<bool> placed;
    bool scattered = false;  // the tiles have been sent to their scatter positions

    void ReArrange();
    void RamdomlyPositionnsAssigns();
    // A tile let go where it stands: placed when near enough its place. True when placed.
    bool TryPlace(Object* tile);
    bool IsPlaced(const Object* tile) const;
    void AddDelayOnNextStep();
    void SubStepCompleted() override;
    float Progress() const override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    int IndexOf(const Object* tile) const;
    void MoveAll(const std::vector<Ref<Object>>& to);
};

}  // namespace sw
