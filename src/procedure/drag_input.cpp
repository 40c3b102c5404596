#include "procedure/drag_input.h"

#include "platform/fields.h"

namespace sw {

void DragInput::Describe(ClassBuilder<DragInput>& c) {
    c.base<Behaviour>();
    c.field<&DragInput::particles>("particles");
    c.field<&DragInput::TOOL>("TOOL");
}

void DragInput::AssignStartTransformValuesForTool(Vec3 POS, Vec3 ROT, Vec3 SCALE) {
    START_POS = POS;
    START_ROT = ROT;
    START_SCALE = SCALE;
}

void DragInput::AssignOffsetValuesForTool(Vec3 POS, Vec3 ROT, Vec3 SCALE) {
    OFFSET_POS = POS;
    OFFSET_ROT = ROT;
    OFFSET_SCALE = SCALE;
}

SW_REGISTER(DragInput)

}  // namespace sw
