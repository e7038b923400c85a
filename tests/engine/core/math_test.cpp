/*
 * Pins down the conventions that the rotation, matrix and colour code must keep: angles are in
 * degrees, a matrix scales before it rotates and moves, and colour channels are clamped and
 * rounded to bytes. Expected values are worked by hand or built from simpler rotations. Rotations
 * are compared by their effect on a point, or by a dot product that ignores the sign of the
 * quaternion. Bad matrix or colour input must give a fallback value.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Same rotation, whichever of the two equivalent quaternions.
void ExpectSameRotation(Quat a, Quat b) {
    // Unit quaternions give 1 when equal and -1 when one is negated, so the absolute value accepts
    // both.
    EXPECT_NEAR(std::fabs(Dot(a, b)), 1.0f, 1e-5f);
}

TEST(EulerTest, RotationIsAppliedAboutZThenXThenY) {
    const Vec3 v{1, 2, 3};
    const Quat q = Quat::FromEuler({30, 40, 50});
    // The innermost call acts first: v turns 50 about z, then 30 about x, then 40 about y.
    const Vec3 stepwise =
        Quat::FromEuler({0, 40, 0})
            .Rotate(Quat::FromEuler({30, 0, 0}).Rotate(Quat::FromEuler({0, 0, 50}).Rotate(v)));
    ExpectNear(q.Rotate(v), stepwise);
    // A quarter turn about z takes x to y (right-handed about each axis).
    ExpectNear(Quat::FromEuler({0, 0, 90}).Rotate({1, 0, 0}), {0, 1, 0});
    ExpectNear(Quat::FromEuler({90, 0, 0}).Rotate({0, 1, 0}), {0, 0, 1});
    ExpectNear(Quat::FromEuler({0, 90, 0}).Rotate({0, 0, 1}), {1, 0, 0});
}

TEST(EulerTest, RoundTripsIntoZeroTo360) {
    struct Case {
        Vec3 in, out;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},         {{10, 20, 30}, {10, 20, 30}},
        {{0, 0, 270}, {0, 0, 270}},     {{-30, 0, 0}, {330, 0, 0}},
        {{0, -90, 45}, {0, 270, 45}},   {{45, 180, 359}, {45, 180, 359}},
        {{0, 0, 720 + 15}, {0, 0, 15}}, {{80, 300, 120}, {80, 300, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        const Vec3 e = Quat::FromEuler(c.in).ToEuler();
        ExpectNear(e, c.out, 2e-3f);
        // An angle of -0.001 where 0 is expected would pass the tolerance above, so the range is
        // checked separately.
        for (float a : {e.x, e.y, e.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
    }
}

// At x = 90 or -90 the y and z turns share one axis, so the angles are not unique. {90, 30, 20} is
// the same rotation as {90, 10, 0}, which is why only rotations are compared.
TEST(EulerTest, GimbalLockStillDescribesTheSameRotation) {
    for (Vec3 in : {Vec3{90, 30, 20}, Vec3{-90, 10, 50}}) {
        const Quat q = Quat::FromEuler(in);
        ExpectSameRotation(Quat::FromEuler(q.ToEuler()), q);
    }
}

TEST(QuatTest, SlerpTakesTheShortPathAndHitsItsEnds) {
    const Quat a = Quat::FromEuler({0, 0, 10});
    const Quat b = Quat::FromEuler({0, 0, 350});
    ExpectSameRotation(Slerp(a, b, 0), a);
    ExpectSameRotation(Slerp(a, b, 1), b);
    // Through 0, not through 180.
    ExpectSameRotation(Slerp(a, b, 0.5f), Quat::Identity());
    // The result must have unit length: a plain average of these two would be about 0.996 long and
    // miss the 1e-5 tolerance.
    ExpectSameRotation(Lerp(a, b, 0.5f), Quat::Identity());
    // Negated b is the same rotation and must give the same result.
    const Quat nb{-b.x, -b.y, -b.z, -b.w};
    // The short way from 10 to 350 is -20 degrees, and a quarter of that leads to 5.
    ExpectSameRotation(Slerp(a, nb, 0.25f), Quat::FromEuler({0, 0, 5}));
}

TEST(Mat4Test, TrsThenInverseIsIdentity) {
    const Mat4 m = Mat4::TRS({3, -2, 5}, Quat::FromEuler({10, 70, -30}), {2, 0.5f, 3});
    const Vec3 p{1.5f, -4, 2};
    ExpectNear(m.InverseAffine().TransformPoint(m.TransformPoint(p)), p);
    ExpectNear((m * m.InverseAffine()).TransformPoint(p), p);
    // Scale, then rotate, then translate.
    const Mat4 t = Mat4::TRS({10, 0, 0}, Quat::FromEuler({0, 0, 90}), {2, 2, 2});
    ExpectNear(t.TransformPoint({1, 0, 0}), {10, 2, 0});
    ExpectNear(t.TransformVector({1, 0, 0}), {0, 2, 0});
}

TEST(Mat4Test, OrthoMapsTheBoxOntoClipSpace) {
    const Mat4 o = Mat4::Ortho(0, 200, 0, 100, -1, 1);
    ExpectNear(o.TransformPoint({0, 0, 0}), {-1, -1, 0});
    ExpectNear(o.TransformPoint({200, 100, 0}), {1, 1, 0});
    ExpectNear(o.TransformPoint({100, 50, 1}), {0, 0, -1});
}

TEST(Mat4Test, DegenerateInputsGiveIdentityAndAWarning) {
    LogCapture log;
    const Mat4 id;
    // A zero x scale has no inverse, and the box below has no width because left equals right.
    // Each accounts for one of the two warnings.
    const Mat4 inv = Mat4::TRS({1, 2, 3}, Quat::Identity(), {0, 1, 1}).InverseAffine();
    const Mat4 ortho = Mat4::Ortho(1, 1, 0, 1, 0, 1);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(inv.m[i], id.m[i]);
        EXPECT_EQ(ortho.m[i], id.m[i]);
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST(ColorTest, ToColor32ClampsScalesAndRoundsHalvesToEven) {
    struct Case {
        float in;
        int out;
    };
    // Halves go to the even neighbour: 126.5 gives 126 but 127.5 gives 128. NaN must come out as
    // 0.
    const Case cases[] = {
        {0.0f, 0},       {1.0f, 255},         {-0.5f, 0},          {7.0f, 255},
        {NAN, 0},        {0.2f, 51},          {0.5f, 128},         {0.5f / 255, 0},
        {1.5f / 255, 2}, {126.5f / 255, 126}, {127.5f / 255, 128}, {0.999f, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(ToColor32({c.in, 0, 0, 1}).r, c.out);
    }
    EXPECT_EQ(ToColor32({0.2f, 0.4f, 0.6f, 0.8f}), (Color32{51, 102, 153, 204}));
}

TEST(ColorTest, FromHexParsesBothFormsAndRejectsTheRest) {
    EXPECT_EQ(ToColor32(ColorFromHex("#ff8000")), (Color32{255, 128, 0, 255}));
    EXPECT_EQ(ToColor32(ColorFromHex("#0A0b0C80")), (Color32{10, 11, 12, 128}));
    const Color fb{0.25f, 0.5f, 0.75f, 1};
    // Only a # with exactly six or eight hex digits is accepted; these have a wrong count, no #,
    // or a non-hex digit.
    for (const char* bad : {"", "ff8000", "#ff800", "#ff8000a", "#ff8000aa00", "#gg0000", "#"})
        EXPECT_EQ(ColorFromHex(bad, fb), fb) << bad;
    EXPECT_EQ(ColorFromHex(nullptr, fb), fb);
}

}  // namespace
}  // namespace engine
