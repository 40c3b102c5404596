// A strip of icons that moves one place at a time: the highlighted icon is centred, enlarged
// and shows the selected picture; its neighbours shrink back to the default picture.
#pragma once

#include <vector>

#include "platform/ui/ui_graphic.h"

namespace sw {

class Scroller : public Behaviour {
    SW_COMPONENT(Scroller)

  public:
    static void Describe(ClassBuilder<Scroller>& c);

    Ref<RectTransform> contant_Img;
    float stepAmount = 335;
    SpriteRef selectedSprite, defaultSprite;
    float tempValue = 0;  // runtime: the strip's target horizontal position
    int TotalItems = 0;   // runtime
    int tempIndex = 0;    // runtime: the highlighted icon
    std::vector<Ref<Image>> itemList;

    void MoveNext();
    void MoveBack();
    void StepCompleted();

    void OnLoaded() override;
    void Start() override;

  private:
    void Highlight();
    void Dim(int index);
};

}  // namespace sw
