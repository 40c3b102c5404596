// When the doctor's story panel shows: on a first visit that opens the menu at its home, the
// panel comes up with the menu's camera, bars and music held back until a tap dismisses it
// (`skipStoryScript`); once "StoryPlayed" is set, and whenever the menu opens on another
// screen, the panel stays hidden and the menu is as it always is.
#pragma once

#include "platform/core/behaviour.h"

namespace sw {

class FirstVisitStory : public Behaviour {
    SW_COMPONENT(FirstVisitStory)

  public:
    static void Describe(ClassBuilder<FirstVisitStory>& c);

    Ref<Object> StoryPanel;  // authored hidden

    void Awake() override;
    void Start() override;

  private:
    bool show_ = false;
};

}  // namespace sw
