/*
 * Restarts or pauses a tool's tween lists as one group, skipping empty references.
 */
#include "procedure/tool_animation.h"

#include "platform/core/fields.h"

namespace sw {

void ToolAnimation::Describe(ClassBuilder<ToolAnimation>& c) {
    c.base<Behaviour>();
    c.field<&ToolAnimation::_ItemList>("_ItemList");
    c.op<&ToolAnimation::PlayToolAnim>("PlayToolAnim");
    c.op<&ToolAnimation::StopToolAnim>("StopToolAnim");
}
SW_REGISTER(ToolAnimation)

void ToolAnimation::PlayToolAnim() {
    for (const Ref<TweenList>& list : _ItemList)
        if (TweenList* l = list.get()) l->Restart();
}

// The held pose lasts only until the next `PlayToolAnim`, which restarts the lists rather than
// resuming them.
void ToolAnimation::StopToolAnim() {
    for (const Ref<TweenList>& list : _ItemList)
        if (TweenList* l = list.get()) l->Pause();
}

}  // namespace sw
