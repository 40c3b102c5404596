// The doctor's story panel over the menu on a first visit: a tap dismisses it once for good
// (the menu's camera and canvases come on), and every tap starts the menu music.
#pragma once

#include "platform/ui/ui_events.h"

namespace sw {

class skipStoryScript : public Behaviour, public PointerClickHandler {
    SW_COMPONENT(skipStoryScript)

  public:
    static void Describe(ClassBuilder<skipStoryScript>& c);

    Ref<Object> DoctoryStoryPanel;

    void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace sw
