// Object counters: carry the tool's tip to each target not yet counted, one after another
// (relay targets that count, and per-target triggers).
#include "app/autoplay/autoplay_moves.h"
#include "platform/physics/physics2d.h"
#include "procedure/input_thro_col.h"
#include "procedure/multiple_objects_action.h"
#include "procedure/step.h"
#include "procedure/tool_trigger.h"

namespace sw {

namespace {

// Relays are searched before triggers, so a trigger is offered only when no MultiAction relay is
// still inactive. Null means there is no parent step or nothing left to reach.
Object* NextTarget(MultipleObjectsAction& m) {
    Step* step = m._parent.get();
    if (!step) return nullptr;
    for (InputThroCol* relay : step->object()->getComponentsInChildren<InputThroCol>())
        if (relay->MultiAction && !relay->TaskActive) return relay->object();
    for (ToolTrigger* t : step->object()->getComponentsInChildren<ToolTrigger>()) {
        // The search covers the whole step, so triggers reporting to another sub-step are skipped,
        // as are those whose Once already equals their id.
        if (t->parent.get() != &m || t->Once == t->id) continue;
        Collider2D* zone = t->object()->getComponent<Collider2D>();
        if (zone && zone->enabled()) return t->object();
    }
    return nullptr;
}

AutoplayWant MultipleObjectsActionMove(SubStep& s, const AutoplayView& v) {
    auto& m = static_cast<MultipleObjectsAction&>(s);
    if (m.substepCompleted) return AutoplayWant::Wait();
    // The target is looked up afresh on each call, so no progress is stored here.
    Object* target = NextTarget(m);
    if (!target) return AutoplayWant::Wait();
    return AutoplayWant::ReachWith(v.toolFor(s), target);
}

[[maybe_unused]] const bool registered =
    AutoplayMoves::Add("MultipleObjectsAction", &MultipleObjectsActionMove);

}  // namespace

}  // namespace sw
