/*
 * Answers a matching object's entry by counting it, then playing whichever of the sound and sparks
 * is set.
 */
#include "app/demo/demo_drop_zone.h"

#include "platform/core/fields.h"
#include "platform/physics/physics2d.h"

namespace sw {

void DemoDropZone::Describe(ClassBuilder<DemoDropZone>& c) {
    c.base<Behaviour>();
    c.field<&DemoDropZone::acceptTag>("acceptTag");
    c.field<&DemoDropZone::sound>("sound");
    c.field<&DemoDropZone::sparks>("sparks");
}
SW_REGISTER(DemoDropZone)

void DemoDropZone::OnTriggerEnter2D(Collider2D* other) {
    if (!enabled() || other->object()->tag != acceptTag) return;
    ++entries;
    if (AudioSource* s = sound.get()) s->Play();
    if (ParticleSystem* p = sparks.get()) {
        // Stopped first so that a new entry restarts sparks still playing from the last one.
        p->Stop(true);
        p->Play();
    }
}

}  // namespace sw
