/*
 * Evaluates keyed numbers and colours at a point t, and names their fields for data records. Both
 * searches walk the keys once, keeping the latest key at or before t and the earliest one after
 * it, then blend the pair. A random curve is evaluated at the same t for its lower and its upper
 * bound, and the caller's random01 picks the point between them, so no random state is kept here.
 */
#include "platform/time/curve.h"

#include <algorithm>

namespace sw {

void CurveKey::Describe(RecordBuilder<CurveKey>& b) {
    b.field<&CurveKey::time>("time");
    b.field<&CurveKey::value>("value");
    b.field<&CurveKey::ease>("ease");
}

void Curve::Describe(RecordBuilder<Curve>& b) {
    b.field<&Curve::value>("value");
    b.field<&Curve::keys>("keys");
    b.field<&Curve::random>("random");
    b.field<&Curve::valueMax>("valueMax");
    b.field<&Curve::keysMax>("keysMax");
}

Curve Curve::Constant(float v) {
    Curve c;
    c.value = v;
    return c;
}

Curve Curve::Between(float lo, float hi) {
    Curve c;
    c.value = lo;
    c.random = true;
    c.valueMax = hi;
    return c;
}

namespace {
float Sample(const std::vector<CurveKey>& keys, float fallback, float t) {
    if (keys.empty()) return fallback;
    // Authored keys may come in any order: find the neighbours of t in one pass.
    const CurveKey* prev = nullptr;
    const CurveKey* next = nullptr;
    for (const CurveKey& k : keys) {
        // Of keys sharing a time, the last listed becomes prev and the first listed becomes next,
        // so two keys can make a jump: with value 1 at 0, 5 at 1 and 9 at 1, t just under 1 nears
        // 5 and t = 1 gives 9.
        if (k.time <= t && (!prev || k.time >= prev->time)) prev = &k;
        if (k.time > t && (!next || k.time < next->time)) next = &k;
    }
    if (!prev) return next->value;
    if (!next) return prev->value;
    float span = next->time - prev->time;
    float u = span > 0 ? (t - prev->time) / span : 1.0f;
    return Lerp(prev->value, next->value, EaseValue(next->ease, u));
}
}  // namespace

float Curve::Evaluate(float t) const {
    return Sample(keys, value, t);
}

float Curve::Evaluate(float t, float random01) const {
    float lo = Sample(keys, value, t);
    if (!random) return lo;
    // Each bound falls back to its own constant, so either may be flat while the other is keyed.
    float hi = keysMax.empty() ? valueMax : Sample(keysMax, valueMax, t);
    return Lerp(lo, hi, Clamp01(random01));
}

void ColorKey::Describe(RecordBuilder<ColorKey>& b) {
    b.field<&ColorKey::time>("time");
    b.field<&ColorKey::color>("color");
}

Color EvaluateGradient(const std::vector<ColorKey>& keys, float t) {
    if (keys.empty()) return {};
    const ColorKey* prev = nullptr;
    const ColorKey* next = nullptr;
    for (const ColorKey& k : keys) {
        if (k.time <= t && (!prev || k.time >= prev->time)) prev = &k;
        if (k.time > t && (!next || k.time < next->time)) next = &k;
    }
    if (!prev) return next->color;
    if (!next) return prev->color;
    float span = next->time - prev->time;
    float u = span > 0 ? (t - prev->time) / span : 1.0f;
    const Color a = prev->color, c = next->color;
    return {Lerp(a.r, c.r, u), Lerp(a.g, c.g, u), Lerp(a.b, c.b, u), Lerp(a.a, c.a, u)};
}

}  // namespace sw
