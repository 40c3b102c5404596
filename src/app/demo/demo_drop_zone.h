// Demo: a trigger zone that greets what is dropped into it with a sound and a burst of
// sparkles, once per entry, for objects carrying its tag.
#pragma once

#include <string>

#include "platform/audio/audio.h"
#include "platform/draw/particles.h"

namespace sw {

class DemoDropZone : public Behaviour {
    SW_COMPONENT(DemoDropZone)

  public:
    static void Describe(ClassBuilder<DemoDropZone>& c);

    std::string acceptTag = "ToolHit";
    Ref<AudioSource> sound;
    Ref<ParticleSystem> sparks;
    int entries = 0;  // runtime

    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace sw
