// Fades: wait for an automatic one, tap for a tap-started one, tap in bursts for a
// multi-tap one, rub with the tool for a drag one.
#include "app/autoplay/autoplay_moves.h"
#include "procedure/sprite_fade.h"

namespace sw {

namespace {

AutoplayWant SpriteFadeMove(SubStep& s, const AutoplayView& v) {
    auto& f = static_cast<SpriteFade&>(s);
    if (f.isCompleted) return AutoplayWant::Wait();
    switch (f.inputType) {
        case InputType::Auto:
            return AutoplayWant::Wait();
        case InputType::Click:
            return f.isDelayComplete ? AutoplayWant::TapAt(v.patientPoint()) : AutoplayWant::Wait();
        case InputType::MClick:
            return f.isDelayComplete && !f.isMClickPressed ? AutoplayWant::TapAt(v.patientPoint())
                                                           : AutoplayWant::Wait();
        case InputType::Drag: {
            Object* picture = f.OperationObject ? f.OperationObject->object() : nullptr;
            return AutoplayWant::RubWith(v.toolFor(s), v.rubTargetFor(s, picture));
        }
    }
    return AutoplayWant::Wait();
}

[[maybe_unused]] const bool registered = AutoplayMoves::Add("SpriteFade", &SpriteFadeMove);

}  // namespace

}  // namespace sw
