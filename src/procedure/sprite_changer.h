// A looping flip-book for decoration: the display steps through its pictures, one every
// `timeDelay` seconds (every frame at 0). With no pictures it leaves the display alone.
#pragma once

#include <vector>

#include "platform/draw/render.h"

namespace sw {

class SpriteChanger : public Behaviour {
    SW_COMPONENT(SpriteChanger)

  public:
    static void Describe(ClassBuilder<SpriteChanger>& c);

    Ref<SpriteRenderer> spriteRenderer;
    std::vector<SpriteRef> spriteSheet;
    float timeDelay = 0.1f;
    float time = 0;
    int index = 0;
    int totalSprites = 0;

    void Start() override;
    void Update() override;
};

}  // namespace sw
