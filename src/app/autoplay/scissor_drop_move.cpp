// Scissor drops: carry each object still waiting to be dropped into the step's drop zone
// ("TryCollider"); it lets go of the finger there and counts for the step's counter.
#include "app/autoplay/autoplay_moves.h"
#include "platform/physics/physics2d.h"
#include "procedure/multiple_objects_action.h"
#include "procedure/step.h"

namespace sw {

namespace {

Object* DropZone(Object* root) {
    if (!root->activeInHierarchy()) return nullptr;
    if (root->tag == "TryCollider") {
        const Collider2D* c = root->getComponent<Collider2D>();
        if (c && c->enabled()) return root;
    }
    for (Object* child : root->children())
        if (Object* found = DropZone(child)) return found;
    return nullptr;
}

AutoplayWant ScissorDropMove(SubStep& s, const AutoplayView&) {
    auto& m = static_cast<MultipleObjectsAction&>(s);
    Step* step = m._parent.get();
    if (m.substepCompleted || !step) return AutoplayWant::Wait();
    Object* zone = DropZone(step->object());
    if (!zone) return AutoplayWant::Wait();
    for (DragInput* piece : step->object()->getComponentsInChildren<DragInput>()) {
        if (!piece->FotScissorLEvel || !piece->enabled() || !piece->moveObjectWithDrag ||
            piece->object()->tag != "TaskCollider")
            continue;
        return AutoplayWant::ReachWith(piece, zone);
    }
    return AutoplayWant::Wait();
}

[[maybe_unused]] const bool registered =
    AutoplayMoves::Add("MultipleObjectsAction", &ScissorDropMove);

}  // namespace

}  // namespace sw
