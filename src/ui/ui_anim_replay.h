// Replays a screen's appear animations from their beginning each time the screen opens.
#pragma once

#include <vector>

#include "platform/time/tween_list.h"

namespace sw {

class UI_Anim_Replay : public Behaviour {
    SW_COMPONENT(UI_Anim_Replay)

  public:
    static void Describe(ClassBuilder<UI_Anim_Replay>& c);

    std::vector<Ref<TweenList>> animList;

    void OnEnable() override;
};

}  // namespace sw
