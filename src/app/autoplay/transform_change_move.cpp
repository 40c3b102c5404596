// Transform changes: wait for an automatic or tap-started one (it runs by itself), tap in
// bursts for a multi-tap one, rub with the tool for a drag one.
#include "app/autoplay/autoplay_moves.h"
#include "procedure/transform_change.h"

namespace sw {

namespace {

AutoplayWant TransformChangeMove(SubStep& s, const AutoplayView& v) {
    auto& t = static_cast<TransformChange&>(s);
    if (t.isCompleted) return AutoplayWant::Wait();
    switch (t.inputType) {
        case InputType::Auto:
        case InputType::Click:
            return AutoplayWant::Wait();
        case InputType::MClick:
            return t.isDelayComplete && !t.isMClickPressed ? AutoplayWant::TapAt(v.patientPoint())
                                                           : AutoplayWant::Wait();
        case InputType::Drag:
            return AutoplayWant::RubWith(v.toolFor(s), v.rubTargetFor(s, t.OperationObject.get()));
    }
    return AutoplayWant::Wait();
}

[[maybe_unused]] const bool registered =
    AutoplayMoves::Add("TransformChange", &TransformChangeMove);

}  // namespace

}  // namespace sw
