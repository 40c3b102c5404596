/*
 * Activates a list of animated objects after a delay and completes the sub-step by a clip's own
 * event or by a timer. PlayAnimations decides which: if at least one object has both a listener
 * for this sub-step and a clip with the matching event, Update stays idle and waits for that
 * event. Otherwise Update adds up game time until the longest clip has played. Both ways meet in
 * SubStepCompleted, which lets one call through.
 */
#include "procedure/animation_step.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/time/animation.h"
#include "platform/time/time.h"
#include "procedure/animation_substep_complete_event.h"
#include "procedure/step.h"

namespace sw {

void AnimationStep::Describe(ClassBuilder<AnimationStep>& c) {
    c.base<SubStep>();
    c.field<&AnimationStep::animator>("animator");
    c.op<&AnimationStep::PlayAnimations>("PlayAnimations");
}
SW_REGISTER(AnimationStep)

void AnimationStep::Start() {
    isDelayComplete = false;
    Invoke("PlayAnimations", Delay);
    ThingsDoneStart();
}

bool AnimationStep::EndsByEvent(Object* animated) const {
    bool listens = false;
    for (AnimationSubstepCompleteEvent* e :
         animated->getComponents<AnimationSubstepCompleteEvent>())
        listens = listens || e->subStep.get() == this;
    if (!listens) return false;
    const Animation* a = animated->getComponent<Animation>();
    if (!a || a->clip.empty()) return false;
    std::shared_ptr<const AnimationClip> clip = AnimationClip::Load(a->clip.path);
    if (!clip) return false;
    // The string must equal the op name that AnimationSubstepCompleteEvent registers; a clip with
    // other events only does not count as reporting its end.
    return std::any_of(clip->events.begin(), clip->events.end(),
                       [](const AnimationClip::Event& e) { return e.op == "AnimationCompleted"; });
}

void AnimationStep::PlayAnimations() {
    // A repeated call would set the clock back to zero; Start clears the flag again.
    if (isDelayComplete) return;
    isDelayComplete = true;
    timed_ = true;
    playFor_ = 0;
    played_ = 0;
    for (const Ref<Object>& o : animator) {
        if (!o) continue;
        o->setActive(true);
        if (EndsByEvent(o.get())) timed_ = false;
        // Playing time is length over speed: a 2 s clip at speed 0.5 takes 4 s. Clips at speed 0
        // are left out, which also avoids dividing by zero. If no clip counts, playFor_ stays 0
        // and a timed sub-step completes at the next Update.
        if (const Animation* a = o->getComponent<Animation>(); a && a->speed > 0)
            playFor_ = std::max(playFor_, a->length() / a->speed);
    }
    if (timed_)
        log::Warn(object()->name +
                  ": no animated object reports its end; the sub-step "
                  "completes when its clips have played once");
}

void AnimationStep::Update() {
    if (!timed_ || substepCompleted) return;
    played_ += Time::deltaTime();
    if (played_ >= playFor_) SubStepCompleted();
}

void AnimationStep::SubStepCompleted() {
    if (substepCompleted) return;
    // The step hears of it before the completion lists run.
    substepCompleted = true;
    if (Step* step = _parent.get()) step->SubStepsCompleted();
    SubStep::SubStepCompleted();
}

}  // namespace sw
