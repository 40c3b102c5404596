#include "procedure/item_cliked.h"

#include "procedure/kill_the_germs.h"
#include "procedure/level_host.h"

namespace sw {

void ItemCliked::Describe(ClassBuilder<ItemCliked>& c) {
    c.base<Behaviour>();
    c.field<&ItemCliked::parent>("parent");
    c.field<&ItemCliked::_col>("_col");
}
SW_REGISTER(ItemCliked)

void ItemCliked::OnMouseDown() {
    if (!enabled() || !isClickable) return;
    // No kills while the level is paused or over.
    if (const LevelHost* host = LevelHost::Current(); host && host->IsGamePlayHalted()) return;
    // Counted once: the germ stops listening.
    setEnabled(false);
    if (KillTheGerms* germs = parent.get()) germs->GermKilled();
}

}  // namespace sw
