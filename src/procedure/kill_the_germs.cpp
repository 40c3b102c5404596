/*
 * Walks a list of germs with one number: germsKilled is both the count of kills and the index of
 * the germ now waiting. GermKilled shrinks that germ, shows the next one, and after the last goes
 * to SubStepCompleted, which tells the step through a delayed call.
 */
#include "procedure/kill_the_germs.h"

#include "platform/time/tween.h"
#include "procedure/level_host.h"
#include "procedure/step.h"
#include "state/general_manager.h"

namespace sw {

void KillTheGerms::Describe(ClassBuilder<KillTheGerms>& c) {
    c.base<SubStep>();
    c.field<&KillTheGerms::germs>("germs");
    c.field<&KillTheGerms::_dragCol>("_dragCol");
    c.op<&KillTheGerms::GermKilled>("GermKilled");
    c.op<&KillTheGerms::AddDelayOnNextStep>("AddDelayOnNextStep");
}
SW_REGISTER(KillTheGerms)

void KillTheGerms::Start() {
    totalGerms = static_cast<int>(germs.size());
    // Nothing to kill is nothing to wait for.
    if (totalGerms == 0) SubStepCompleted();
}

void KillTheGerms::GermKilled() {
    // The list, not totalGerms: a germ may be killed before this sub-step's start.
    const int total = static_cast<int>(germs.size());
    // With three germs the third kill uses index 2 and leaves germsKilled at 3, so a further call
    // stops here before it can index past the list.
    if (substepCompleted || germsKilled >= total) return;
    if (General_Manager::Instance) General_Manager::Instance->Vibrate();
    if (LevelHost* host = LevelHost::Current()) host->PlayToolSfx(3, 0.1f, false);
    if (Object* germ = germs[static_cast<size_t>(germsKilled)].get())
        Tweens::Scale(germ, 0.0f, 0.1f);
    if (_dragCol) _dragCol->setEnabled(true);
    ++germsKilled;
    if (germsKilled < total) {
        if (Object* next = germs[static_cast<size_t>(germsKilled)].get()) next->setActive(true);
        return;
    }
    SubStepCompleted();
}

void KillTheGerms::SubStepCompleted() {
    if (substepCompleted) return;
    SubStep::SubStepCompleted();
    // The string must match the name registered in Describe.
    Invoke("AddDelayOnNextStep", 1);
}

void KillTheGerms::AddDelayOnNextStep() {
    if (Step* step = _parent.get()) step->SubStepsCompleted();
}

}  // namespace sw
