/*
 * Defines plain float value types for vectors, colors, quaternions and matrices, with the small
 * operations inline. They share no state, and arithmetic returns new values. Defaults are usable
 * as they are: vectors are zero, colors opaque white, rotations and matrices identity. Euler
 * angles are in degrees, and interpolation factors are not clamped, so a t outside 0..1
 * extrapolates.
 */
#pragma once
// Small value types for positions, rotations and colors.
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

// A Vec2 converts implicitly with z = 0, so 2D values fit where a Vec3 is expected; going back
// takes xy(), which drops z.
struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Right-handed: x cross y gives z. Swapping the arguments flips the sign, so operand order matters
// in Rotate and InverseAffine.
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vec4&) const = default;
};

// RGBA as four floats, 0..1 nominal.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};
// Alpha blends separately from color, so halfway from Clear to White is a half-transparent grey,
// 0.5 in every channel.
constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

struct Color32 {
    unsigned char r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color32&) const = default;
};
// Clamp to 0..1, scale by 255, round to nearest with halves to even.
Color32 ToColor32(Color c);
Color FromColor32(Color32 c);
// Parses "#rrggbb" or "#rrggbbaa"; returns fallback on anything else.
Color ColorFromHex(const char* hex, Color fallback = Color::White());

// Represents a rotation when its length is 1. Equality compares components, so q and -q differ
// here although they rotate alike.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr bool operator==(const Quat&) const = default;
    static constexpr Quat Identity() { return {}; }
    // Degrees; applied about z, then x, then y.
    static Quat FromEuler(Vec3 degrees);
    Vec3 ToEuler() const;  // degrees in 0..360
    Quat operator*(Quat o) const;
    Vec3 Rotate(Vec3 v) const;
    // This is the conjugate, which equals the inverse only at unit length.
    Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;
};
float Dot(Quat a, Quat b);
Quat Slerp(Quat a, Quat b, float t);  // shortest path
Quat Lerp(Quat a, Quat b, float t);   // normalised, shortest path

// Column-major 4x4 for affine transforms.
struct Mat4 {
    // Element (row, column) is at column * 4 + row, with the translation in 12 to 14. TRS, Ortho
    // and InverseAffine rely on the identity default for entries they do not write.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static Mat4 TRS(Vec3 t, Quat r, Vec3 s);
    static Mat4 Ortho(float left, float right, float bottom, float top, float near_, float far_);
    Mat4 operator*(const Mat4& o) const;
    // Takes the point's w as 1 and ignores the bottom row, so there is no perspective divide.
    Vec3 TransformPoint(Vec3 p) const;
    Vec3 TransformVector(Vec3 v) const;
    Mat4 InverseAffine() const;
};

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

// NaN fails both comparisons and passes through, which is why ToByte tests for it first.
inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
// Returns target itself once within reach, so repeated calls do not overshoot: with a step of 3
// towards 10, 2 becomes 5 and 9 becomes 10. A negative maxDelta moves away from target.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace engine
