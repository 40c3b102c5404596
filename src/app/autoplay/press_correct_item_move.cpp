// Item quizzes: once the asked item is shown, tap the answer the level says matches it, on
// its button or on its tappable picture.
#include "app/autoplay/autoplay_moves.h"
#include "platform/physics/physics2d.h"
#include "procedure/press_correct_item.h"
#include "procedure/sprite_click_check.h"
#include "procedure/step.h"

namespace sw {

namespace {

AutoplayWant PressCorrectItemMove(SubStep& s, const AutoplayView& v) {
    auto& q = static_cast<PressCorrectItem&>(s);
    // stepsCompleted is the index of the asked item: with totalItems at 3 it runs from 0 to 2, and
    // at 3 nothing is left to answer.
    if (q.substepCompleted || !q.itemShown || q.stepsCompleted >= q.totalItems)
        return AutoplayWant::Wait();
    const int answer = q.itemsOnDisplay[static_cast<size_t>(q.stepsCompleted)].item_Id;
    Vec2 screen;
    // A bound button wins over a picture; PressAt gets the screen point that buttonFor fills in.
    if (v.buttonFor(q, "AnswerButtonPressed", answer, screen)) return AutoplayWant::PressAt(screen);
    const Object* root = q._parent ? q._parent->object() : q.object();
    for (Sprite_Click_Check* c : root->getComponentsInChildren<Sprite_Click_Check>()) {
        if (c->isOverride || c->isSelectionPanel || c->id != answer ||
            c->PressCorrectItemManager.get() != &q)
            continue;
        if (const Collider2D* box = c->object()->getComponent<Collider2D>();
            box && box->enabled()) {
            // The tap goes to the middle of the collider's bounds, not the object's position:
            // corners (1, 2) and (3, 6) give (2, 4).
            Vec2 lo, hi;
            box->bounds(lo, hi);
            return AutoplayWant::TapAt({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, 0});
        }
    }
    return AutoplayWant::Wait();
}

[[maybe_unused]] const bool registered =
    AutoplayMoves::Add("PressCorrectItem", &PressCorrectItemMove);

}  // namespace

}  // namespace sw
