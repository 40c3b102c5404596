// The heart puzzle: once the tiles have scattered, carry each one not yet home onto its place.
#include "app/autoplay/autoplay_moves.h"
#include "procedure/puzzle_level_manager.h"

namespace sw {

namespace {

AutoplayWant PuzzleLevelManagerMove(SubStep& s, const AutoplayView&) {
    auto& p = static_cast<PuzzleLevelManager&>(s);
    // A player waits for the tiles to scatter before picking one up.
    if (p.substepCompleted || !p.scattered) return AutoplayWant::Wait();
    for (size_t i = 0; i < p.HeartPuzzlesSprites.size() && i < p.TargetHeartPuzzles.size(); ++i) {
        Object* tile = p.HeartPuzzlesSprites[i].get();
        Object* place = p.TargetHeartPuzzles[i].get();
        if (!tile || !place || !tile->activeInHierarchy() || p.IsPlaced(tile)) continue;
        return AutoplayWant::PlaceAt(tile, place->position());
    }
    return AutoplayWant::Wait();
}

[[maybe_unused]] const bool registered =
    AutoplayMoves::Add("PuzzleLevelManager", &PuzzleLevelManagerMove);

}  // namespace

}  // namespace sw
