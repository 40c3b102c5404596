// The level model's enumerations and the step list entry. Enumerations are stored in level
// assets by number, so the numbers must never change.
#pragma once

#include "platform/core/fields.h"
#include "platform/data/resources.h"

namespace sw {

enum class InputType { Auto = 0, Click = 1, Drag = 2, MClick = 3 };
enum class TRAYMoveType { None = 0, In = 1, Out = 2, InOut = 3 };
enum class FaceStatus { normal = 0, smile = 1, angry = 2, confuse = 3 };
enum class EyeStatus { close = 0, blink = 1 };

inline bool MovesIn(TRAYMoveType t) {
    return t == TRAYMoveType::In || t == TRAYMoveType::InOut;
}
inline bool MovesOut(TRAYMoveType t) {
    return t == TRAYMoveType::Out || t == TRAYMoveType::InOut;
}

struct StepData {
    Ref<Object> step_obj;  // authored inactive; carries or contains the step
    SpriteRef tool_icon;   // shown in the tray and the step progress bar

    static void Describe(RecordBuilder<StepData>& r) {
        r.field<&StepData::step_obj>("step_obj");
        r.field<&StepData::tool_icon>("tool_icon");
    }
};

}  // namespace sw
