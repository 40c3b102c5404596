/*
 * Builds rotations from Euler degrees, turns them back, and composes, blends and applies them
 * through one quaternion product. FromEuler and ToEuler must agree on the order Y * X * Z:
 * changing one alone breaks the round trip.
 */
#include "platform/core/math.h"

#include <algorithm>

namespace sw {

Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

static Quat AxisAngle(float ax, float ay, float az, float deg) {
    float h = deg * kDegToRad * 0.5f;
    float s = std::sin(h);
    return {ax * s, ay * s, az * s, std::cos(h)};
}

Quat Quat::FromEuler(Vec3 deg) {
    return AxisAngle(0, 1, 0, deg.y) * AxisAngle(1, 0, 0, deg.x) * AxisAngle(0, 0, 1, deg.z);
}

static float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    // fmod keeps the sign, so -90 is still -90 here and becomes 270.
    if (r < 0) r += 360.0f;
    if (r >= 359.9995f) r = 0;
    return r;
}

Vec3 Quat::ToEuler() const {
    // Inverse of Y * X * Z.
    float sx = 2.0f * (w * x - y * z);
    // Rounding can push the sine slightly past 1, where asin gives NaN.
    sx = std::clamp(sx, -1.0f, 1.0f);
    Vec3 e;
    e.x = std::asin(sx) * kRadToDeg;
    // Close to x = ±90 the y and z turns share an axis, so the other branch sets z to 0 and lets y
    // carry both.
    if (std::fabs(sx) < 0.9999f) {
        e.y = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRadToDeg;
        e.z = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRadToDeg;
    } else {
        e.y = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRadToDeg;
        e.z = 0;
    }
    return {Wrap360(e.x), Wrap360(e.y), Wrap360(e.z)};
}

Quat Quat::normalized() const {
    float n = std::sqrt(Dot(*this, *this));
    if (n <= 0) return {};
    return {x / n, y / n, z / n, w / n};
}

Quat Quat::Nlerp(Quat a, Quat b, float t) {
    // b and -b are the same rotation; a negative dot means -b is the nearer one.
    if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    Quat r{Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t), Lerp(a.w, b.w, t)};
    return r.normalized();
}

float Quat::Angle(Quat a, Quat b) {
    float d = std::min(std::fabs(Dot(a.normalized(), b.normalized())), 1.0f);
    // Angles below about 0.16 degrees read as exactly 0.
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * kRadToDeg;
}

Vec3 Quat::Rotate(Vec3 v) const {
    Quat p{v.x, v.y, v.z, 0};
    Quat r = (*this) * p * Inverse();
    return {r.x, r.y, r.z};
}

}  // namespace sw
