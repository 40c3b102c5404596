// Small value types for placement and colour, plus the quaternion helpers placement needs.
#pragma once

#include <cmath>

namespace sw {

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    // Exact comparison: values that differ only by rounding are unequal.
    friend bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    // Multiplies axis by axis, which is how scales stack up the tree and apply to a point.
    friend Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend bool operator==(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    Vec3& operator+=(Vec3 b) { return *this = *this + b; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    // t is not clamped: 1.5 goes half the distance past b.
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(Color p, Color q) {
        return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
    }
};

inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
// NaN fails both comparisons and comes back unchanged.
inline float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

struct Quat {
    // The default is the identity rotation, which normalized() also returns for a zero quaternion.
    float x = 0, y = 0, z = 0, w = 1;

    // Rotation about z, then x, then y (degrees), the order authored Euler angles use.
    static Quat FromEuler(Vec3 deg);
    // Each angle lies in [0, 360), and x comes from an arcsine, so it stays within 90 degrees of
    // 0. The triple can differ from the one given to FromEuler: (100, 0, 0) reads back as about
    // (80, 180, 180), the same orientation.
    Vec3 ToEuler() const;
    static float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Normalised lerp along the shorter arc.
    static Quat Nlerp(Quat a, Quat b, float t);
    // Angle in degrees between two orientations.
    static float Angle(Quat a, Quat b);
    Quat normalized() const;
    // a * b turns by b first, then by a.
    friend Quat operator*(Quat a, Quat b);
    Vec3 Rotate(Vec3 v) const;
    // Negating the vector part gives the inverse only at unit length.
    Quat Inverse() const { return {-x, -y, -z, w}; }
};

}  // namespace sw
