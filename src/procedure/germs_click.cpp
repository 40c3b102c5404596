/*
 * Lets a tap through only while a collider tagged "GermTask" overlaps. The trigger callbacks keep
 * `CLickAble` up to date, and `OnMouseDown` checks it before swapping this object for those in
 * `Obg`.
 */
#include "procedure/germs_click.h"

#include "procedure/level_host.h"

namespace sw {

void GermsClick::Describe(ClassBuilder<GermsClick>& c) {
    c.base<Behaviour>();
    c.field<&GermsClick::Obg>("Obg");
    c.field<&GermsClick::DragObject>("DragObject");
}
SW_REGISTER(GermsClick)

namespace {
bool IsTool(const Collider2D* c) {
    return c && c->object()->tag == "GermTask";
}
}  // namespace

void GermsClick::OnTriggerEnter2D(Collider2D* other) {
    if (IsTool(other)) CLickAble = true;
}

void GermsClick::OnTriggerExit2D(Collider2D* other) {
    if (IsTool(other)) CLickAble = false;
}

void GermsClick::OnMouseDown() {
    if (!enabled() || !CLickAble) return;
    if (const LevelHost* host = LevelHost::Current(); host && host->IsGamePlayHalted()) return;
    // Hiding also disarms through `OnDisable`, so a germ shown again needs a fresh touch first.
    object()->setActive(false);
    for (const Ref<Object>& o : Obg)
        if (o) o->setActive(true);
}

}  // namespace sw
