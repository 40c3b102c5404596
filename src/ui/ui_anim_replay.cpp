/*
 * Enabling the object restarts each animation in animList in list order; empty slots are skipped.
 */
#include "ui/ui_anim_replay.h"

namespace sw {

void UI_Anim_Replay::Describe(ClassBuilder<UI_Anim_Replay>& c) {
    c.base<Behaviour>();
    c.field<&UI_Anim_Replay::animList>("animList");
}
SW_REGISTER(UI_Anim_Replay)

void UI_Anim_Replay::OnEnable() {
    for (const Ref<TweenList>& a : animList)
        if (a) a->Restart();
}

}  // namespace sw
