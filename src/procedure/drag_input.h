// The level's draggable tool. This holds what the step sequencer hands it per step (rest
// pose, in-hand pose, contact effect); the drag itself, contacts and rubbing belong to the
// tool-dragging behaviour built on it.
#pragma once

#include "platform/behaviour.h"
#include "platform/particles.h"

namespace sw {

class DragInput : public Behaviour {
    SW_COMPONENT(DragInput)

  public:
    static void Describe(ClassBuilder<DragInput>& c);

    Ref<ParticleSystem> particles;  // shown while touching a relay target; may be set per step
    Ref<Object> TOOL;               // the tool's picture, posed per step
    Vec3 START_POS{}, START_ROT{}, START_SCALE{1, 1, 1};
    Vec3 OFFSET_POS{}, OFFSET_ROT{}, OFFSET_SCALE{1, 1, 1};

    void AssignStartTransformValuesForTool(Vec3 POS, Vec3 ROT, Vec3 SCALE);
    void AssignOffsetValuesForTool(Vec3 POS, Vec3 ROT, Vec3 SCALE);
};

}  // namespace sw
