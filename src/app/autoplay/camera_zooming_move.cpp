// Camera zooms play by themselves: a player keeps their hands off while the view moves.
// Listed so the autoplayer knows the kind: it needs no finger.
#include "app/autoplay/autoplay_moves.h"
#include "procedure/camera_zooming.h"

namespace sw {

namespace {

AutoplayWant CameraZoomingMove(SubStep&, const AutoplayView&) {
    return AutoplayWant::Wait();
}

[[maybe_unused]] const bool registered = AutoplayMoves::Add("CameraZooming", &CameraZoomingMove);

}  // namespace

}  // namespace sw
