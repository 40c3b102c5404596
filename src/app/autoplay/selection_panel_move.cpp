// One-time choices: any choice completes, so tap the first one that is on screen, on its
// button or on its tappable picture.
#include "app/autoplay/autoplay_moves.h"
#include "platform/physics/physics2d.h"
#include "procedure/selection_panel.h"
#include "procedure/sprite_click_check.h"
#include "procedure/step.h"

namespace sw {

namespace {

AutoplayWant SelectionPanelMove(SubStep& s, const AutoplayView& v) {
    auto& p = static_cast<SelectionPanel&>(s);
    if (p.chosen >= 0) return AutoplayWant::Wait();
    for (int k = 0; k < static_cast<int>(p.itemList.size()); ++k) {
        Vec2 screen;
        if (v.buttonFor(p, "SelectItem", k, screen)) return AutoplayWant::PressAt(screen);
    }
    const Object* root = p._parent ? p._parent->object() : p.object();
    for (Sprite_Click_Check* c : root->getComponentsInChildren<Sprite_Click_Check>()) {
        if (!c->isSelectionPanel || c->selectionManager.get() != &p) continue;
        if (const Collider2D* box = c->object()->getComponent<Collider2D>();
            box && box->enabled()) {
            Vec2 lo, hi;
            box->bounds(lo, hi);
            return AutoplayWant::TapAt({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, 0});
        }
    }
    return AutoplayWant::Wait();
}

[[maybe_unused]] const bool registered = AutoplayMoves::Add("SelectionPanel", &SelectionPanelMove);

}  // namespace

}  // namespace sw
