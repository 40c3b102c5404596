// Eye tests: press the button of the lens the level says is right.
#include "app/autoplay/autoplay_moves.h"
#include "procedure/check_eye_sight.h"

namespace sw {

namespace {

AutoplayWant CheckEyeSightMove(SubStep& s, const AutoplayView& v) {
    auto& e = static_cast<CheckEyeSight&>(s);
    if (e.found) return AutoplayWant::Wait();
    Vec2 screen;
    if (v.buttonFor(e, "PerformAction", static_cast<int>(e.Eye_value), screen))
        return AutoplayWant::PressAt(screen);
    return AutoplayWant::Wait();
}

[[maybe_unused]] const bool registered = AutoplayMoves::Add("CheckEyeSight", &CheckEyeSightMove);

}  // namespace

}  // namespace sw
