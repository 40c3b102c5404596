// A number that may change over a span and may be drawn at random: particle start speeds and
// sizes, sizes over a particle's life, emission rates.
//
//   { "value": 2 }                                 always 2
//   { "value": 2, "random": true, "valueMax": 5 }  each use draws from 2..5
//   { "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0, "ease": 0}] }
//                                                  1 at t 0 falling to 0 at t 1
//   keys plus "random" and "keysMax" (or "valueMax") draw between the two curves.
//
// Keys may be given in any order; between two keys the value follows the later key's
// easing (Ease numbers, tween.h; linear by default); before the first and after the last key
// it holds their values.
#pragma once

#include <vector>

#include "platform/core/fields.h"
#include "platform/time/tween.h"

namespace sw {

struct CurveKey {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;
    static void Describe(RecordBuilder<CurveKey>& b);
};

struct Curve {
    float value = 0;
    std::vector<CurveKey> keys;
    bool random = false;
    float valueMax = 0;
    std::vector<CurveKey> keysMax;

    static void Describe(RecordBuilder<Curve>& b);
    static Curve Constant(float v);
    static Curve Between(float lo, float hi);

    // The lower curve at t (no randomness).
    float Evaluate(float t) const;
    // With `random`, the point `random01` (0..1) of the way from the lower to the upper curve.
    float Evaluate(float t, float random01) const;
};

// A colour that changes over a span (a particle's life): keys by time, linear between them;
// none means white.
struct ColorKey {
    float time = 0;
    Color color{};
    static void Describe(RecordBuilder<ColorKey>& b);
};
Color EvaluateGradient(const std::vector<ColorKey>& keys, float t);

}  // namespace sw
