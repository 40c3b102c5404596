// A tool's own looping motion while it works (a drill's shake, a sponge's squish): a list of
// authored tween lists on the tool's picture, restarted and paused together by the tool.
#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/time/tween_list.h"

namespace sw {

class ToolAnimation : public Behaviour {
    SW_COMPONENT(ToolAnimation)

  public:
    static void Describe(ClassBuilder<ToolAnimation>& c);

    std::vector<Ref<TweenList>> _ItemList;

    // Every list from its beginning.
    void PlayToolAnim();
    // Every list held where it is.
    void StopToolAnim();
};

}  // namespace sw
