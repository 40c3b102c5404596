// Germs: touch the germ on show with the tool to arm it, let go, then tap the germ.
#include "app/autoplay/autoplay_moves.h"
#include "procedure/item_cliked.h"
#include "procedure/kill_the_germs.h"

namespace sw {

namespace {

AutoplayWant KillTheGermsMove(SubStep& s, const AutoplayView& v) {
    auto& k = static_cast<KillTheGerms&>(s);
    if (k.substepCompleted || k.germsKilled < 0 ||
        static_cast<size_t>(k.germsKilled) >= k.germs.size())
        return AutoplayWant::Wait();
    Object* germ = k.germs[static_cast<size_t>(k.germsKilled)].get();
    if (!germ || !germ->activeInHierarchy()) return AutoplayWant::Wait();
    const ItemCliked* tap = germ->getComponent<ItemCliked>();
    if (!tap || !tap->enabled()) return AutoplayWant::Wait();
    if (tap->isClickable) return AutoplayWant::TapAt(germ->position());
    DragInput* tool = k._dragCol ? k._dragCol->object()->getComponent<DragInput>() : nullptr;
    return AutoplayWant::ReachWith(tool ? tool : v.toolFor(s), germ);
}

[[maybe_unused]] const bool registered = AutoplayMoves::Add("KillTheGerms", &KillTheGermsMove);

}  // namespace

}  // namespace sw
