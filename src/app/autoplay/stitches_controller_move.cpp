// Stitches: press on the thread's grab area and draw it to the end point in one stroke.
#include "app/autoplay/autoplay_moves.h"
#include "procedure/stitches_controller.h"

namespace sw {

namespace {

AutoplayWant StitchesControllerMove(SubStep& s, const AutoplayView&) {
    auto& st = static_cast<StitchesController&>(s);
    if (st.isEnd || !st.endPos || !st.collider_start || !st.collider_start->enabled())
        return AutoplayWant::Wait();
    Vec2 lo, hi;
    st.collider_start->bounds(lo, hi);
    return AutoplayWant::TraceThrough(
        {{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, 0}, st.endPos->position()});
}

[[maybe_unused]] const bool registered =
    AutoplayMoves::Add("StitchesController", &StitchesControllerMove);

}  // namespace

}  // namespace sw
