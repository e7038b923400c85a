/*
 * Converts colors between floats, bytes and hex text, and does the rotation and matrix arithmetic
 * behind the value types. Euler angles become quaternions, which can be multiplied, blended or
 * applied to vectors, and TRS turns one into a matrix. The quaternion code expects unit length,
 * and both blends end by restoring it. Unusable input gives a fallback value, with a logged
 * warning in the matrix functions.
 */
#include "engine/core/math.h"

#include "engine/core/log.h"

namespace engine {
namespace {

unsigned char ToByte(float v) {
    if (!(v > 0)) return 0;  // also NaN
    return static_cast<unsigned char>(std::nearbyint(Clamp01(v) * 255.0f));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

float WrapDegrees(float deg) {
    float d = std::fmod(deg, 360.0f);
    if (d < 0) d += 360.0f;
    // Tiny negative inputs wrap to exactly 360 after rounding.
    return d >= 360.0f ? 0.0f : d;
}

// The axis must have unit length. The quaternion stores half the angle because rotating applies it
// twice, so 90 degrees about z gives z and w near 0.707.
Quat AxisAngle(float ax, float ay, float az, float degrees) {
    const float half = degrees * kDeg2Rad * 0.5f;
    const float s = std::sin(half);
    return {ax * s, ay * s, az * s, std::cos(half)};
}

}  // namespace

Color32 ToColor32(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

Color FromColor32(Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

Color ColorFromHex(const char* hex, Color fallback) {
    if (!hex || hex[0] != '#') return fallback;
    int digits[8];
    int n = 0;
    for (const char* p = hex + 1; *p; ++p) {
        // Checked before the write, so a ninth digit cannot run past the array.
        if (n == 8) return fallback;
        digits[n] = HexDigit(*p);
        if (digits[n] < 0) return fallback;
        ++n;
    }
    if (n != 6 && n != 8) return fallback;
    Color32 c;
    c.r = static_cast<unsigned char>(digits[0] * 16 + digits[1]);
    c.g = static_cast<unsigned char>(digits[2] * 16 + digits[3]);
    c.b = static_cast<unsigned char>(digits[4] * 16 + digits[5]);
    // With six digits alpha keeps the Color32 default of 255, so "#ff8000" is opaque.
    if (n == 8) c.a = static_cast<unsigned char>(digits[6] * 16 + digits[7]);
    return FromColor32(c);
}

Quat Quat::FromEuler(Vec3 degrees) {
    const Quat qx = AxisAngle(1, 0, 0, degrees.x);
    const Quat qy = AxisAngle(0, 1, 0, degrees.y);
    const Quat qz = AxisAngle(0, 0, 1, degrees.z);
    return qy * qx * qz;
}

// Expects a unit quaternion. The angles may differ from those given to FromEuler, though the
// rotation is the same.
Vec3 Quat::ToEuler() const {
    // Decomposes R = Ry * Rx * Rz; the x angle comes from the y component of the rotated z axis.
    const float sinX = Clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
    float ex, ey, ez;
    if (std::fabs(sinX) > 0.99999f) {
        // Gimbal lock: y and z turn about the same axis, so put it all into y.
        ex = std::asin(sinX);
        // With x at 90 only y - z can be recovered: (90, 30, 10) comes back as (90, 20, 0).
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0;
    } else {
        ex = std::asin(sinX);
        // Both arguments carry the factor cos x, which is positive here and cancels out in atan2.
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    }
    return {WrapDegrees(ex * kRad2Deg), WrapDegrees(ey * kRad2Deg), WrapDegrees(ez * kRad2Deg)};
}

// The right operand acts first: a * b rotates by b, then by a.
Quat Quat::operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::Rotate(Vec3 v) const {
    const Vec3 u{x, y, z};
    // Equals q * v * inverse(q) for unit length. Turning (1, 0, 0) by 90 degrees about z gives t =
    // (0, 1.414, 0); t * w adds (0, 1, 0) and the last cross product cancels the original x.
    const Vec3 t = Cross(u, v) * 2.0f;
    return v + t * w + Cross(u, t);
}

Quat Quat::Normalized() const {
    const float len = std::sqrt(x * x + y * y + z * z + w * w);
    if (!(len > 1e-12f)) return Identity();
    return {x / len, y / len, z / len, w / len};
}

float Dot(Quat a, Quat b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

Quat Lerp(Quat a, Quat b, float t) {
    // q and -q are the same rotation; without the flip the blend could take the long way round.
    const float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
    return Quat{a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t,
                a.z + (b.z * sign - a.z) * t, a.w + (b.w * sign - a.w) * t}
        .Normalized();
}

Quat Slerp(Quat a, Quat b, float t) {
    float d = Dot(a, b);
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Nearly parallel: the sine below would lose all precision.
    if (d > 0.9995f) return Lerp(a, b, t);
    // For unit inputs d is now within 0..0.9995, so s is at least about 0.03 and can be divided
    // by.
    const float theta = std::acos(Clamp(d, -1.0f, 1.0f));
    const float s = std::sin(theta);
    const float wa = std::sin((1 - t) * theta) / s;
    const float wb = std::sin(t * theta) / s;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .Normalized();
}

// Each column is a rotated axis stretched by its scale, so a point is scaled first, then rotated,
// then moved. The bottom row keeps its identity values.
Mat4 Mat4::TRS(Vec3 t, Quat r, Vec3 s) {
    const Vec3 cx = r.Rotate({1, 0, 0}) * s.x;
    const Vec3 cy = r.Rotate({0, 1, 0}) * s.y;
    const Vec3 cz = r.Rotate({0, 0, 1}) * s.z;
    Mat4 m;
    m.m[0] = cx.x, m.m[1] = cx.y, m.m[2] = cx.z;
    m.m[4] = cy.x, m.m[5] = cy.y, m.m[6] = cy.z;
    m.m[8] = cz.x, m.m[9] = cz.y, m.m[10] = cz.z;
    m.m[12] = t.x, m.m[13] = t.y, m.m[14] = t.z;
    return m;
}

Mat4 Mat4::Ortho(float left, float right, float bottom, float top, float near_, float far_) {
    Mat4 m;
    if (right == left || top == bottom || far_ == near_) {
        LogWarning("Mat4::Ortho: empty view volume; using identity");
        return m;
    }
    m.m[0] = 2.0f / (right - left);
    m.m[5] = 2.0f / (top - bottom);
    // The view looks down negative z: z = -near_ maps to -1 and z = -far_ to 1.
    m.m[10] = -2.0f / (far_ - near_);
    m.m[12] = -(right + left) / (right - left);
    m.m[13] = -(top + bottom) / (top - bottom);
    m.m[14] = -(far_ + near_) / (far_ - near_);
    return m;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 out;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += m[k * 4 + r] * o.m[c * 4 + k];
            out.m[c * 4 + r] = sum;
        }
    return out;
}

Vec3 Mat4::TransformPoint(Vec3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
            m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vec3 Mat4::TransformVector(Vec3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::InverseAffine() const {
    // Inverse of the 3x3 part by cofactors (a, b, c are its columns), then the translation.
    const Vec3 a{m[0], m[1], m[2]}, b{m[4], m[5], m[6]}, c{m[8], m[9], m[10]};
    const Vec3 r0 = Cross(b, c), r1 = Cross(c, a), r2 = Cross(a, b);
    const float det = Dot(a, r0);
    Mat4 inv;
    // The determinant grows with the cube of a uniform scale: 1e-6 gives 1e-18 and is inverted,
    // 1e-7 gives 1e-21 and is rejected.
    if (std::fabs(det) < 1e-20f) {
        LogWarning("Mat4::InverseAffine: singular matrix; using identity");
        return inv;
    }
    const float k = 1.0f / det;
    // Rows of the inverse are r0, r1, r2 scaled; stored column-major.
    inv.m[0] = r0.x * k, inv.m[4] = r0.y * k, inv.m[8] = r0.z * k;
    inv.m[1] = r1.x * k, inv.m[5] = r1.y * k, inv.m[9] = r1.z * k;
    inv.m[2] = r2.x * k, inv.m[6] = r2.y * k, inv.m[10] = r2.z * k;
    // Needs the 3x3 part filled in above: undoing A * p + t means subtracting the inverse of A
    // applied to t.
    const Vec3 t = inv.TransformVector({m[12], m[13], m[14]});
    inv.m[12] = -t.x, inv.m[13] = -t.y, inv.m[14] = -t.z;
    return inv;
}

}  // namespace engine
