// Item choosers: browse the strip forward to its last item, pick it (it shows on the
// patient) and press apply, each by the button drawn for it.
#include "app/autoplay/autoplay_moves.h"
#include "procedure/item_scroller.h"
#include "procedure/item_selection_sub_step.h"
#include "procedure/step.h"

namespace sw {

namespace {

ItemScroller* StripOf(const SubStep& s) {
    if (ItemScroller* own = s.object()->getComponentInChildren<ItemScroller>()) return own;
    return s._parent ? s._parent->object()->getComponentInChildren<ItemScroller>() : nullptr;
}

AutoplayWant ItemSelectionSubStepMove(SubStep& s, const AutoplayView& v) {
    if (s.substepCompleted) return AutoplayWant::Wait();
    ItemScroller* strip = StripOf(s);
    if (!strip) return AutoplayWant::Wait();
    const int last = static_cast<int>(strip->itemIconsSprites.size()) - 1;
    Vec2 screen;
    if (strip->picked == last && v.buttonFor(s, "ApplyItemSelection", 0, screen))
        return AutoplayWant::PressAt(screen);
    if (strip->picked != last && v.buttonFor(*strip, "SelectItem", last, screen))
        return AutoplayWant::PressAt(screen);
    if (v.buttonFor(*strip, "ScrollForward", 0, screen)) return AutoplayWant::PressAt(screen);
    return AutoplayWant::Wait();
}

[[maybe_unused]] const bool registered =
    AutoplayMoves::Add("ItemSelectionSubStep", &ItemSelectionSubStepMove);

}  // namespace

}  // namespace sw
