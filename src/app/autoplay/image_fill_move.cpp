// Readings count up by themselves: the player watches the number.
#include "app/autoplay/autoplay_moves.h"
#include "procedure/image_fill.h"

namespace sw {

namespace {

AutoplayWant ImageFillMove(SubStep&, const AutoplayView&) {
    return AutoplayWant::Wait();
}

[[maybe_unused]] const bool registered = AutoplayMoves::Add("ImageFill", &ImageFillMove);

}  // namespace

}  // namespace sw
