/*
 * Checks the easing curves as plain functions of time, then the ways to name them. Curve values
 * are compared with a table of known points, with the fixed ends at 0 and 1, and with the range
 * that Back and Bounce may cover. The names are then turned to enum values and back, and loaded as
 * a scene field from either a string or a number.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace engine {
namespace {

// One sample of a curve. InQuad at 0.5 is 0.5 * 0.5 = 0.25; InOutBounce at 0.25 is half of
// InBounce at 0.5, so 0.234375 / 2 = 0.1171875.
struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

// Values of the standard curves at known points (overshoot 1.70158 for Back).
const EasePoint kPoints[] = {
    {Ease::Linear, 0.25f, 0.25f},
    {Ease::InSine, 0.5f, 0.29289322f},      {Ease::OutSine, 0.5f, 0.70710678f},
    {Ease::InOutSine, 0.25f, 0.14644661f},  {Ease::InOutSine, 0.5f, 0.5f},
    {Ease::InQuad, 0.5f, 0.25f},            {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},       {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},          {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},     {Ease::InOutCubic, 0.5f, 0.5f},
    {Ease::InBack, 0.5f, -0.0876975f},      {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f},  {Ease::InOutBack, 0.5f, 0.5f},
    {Ease::InBounce, 0.5f, 0.234375f},      {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.2f, 0.3025f},       {Ease::InOutBounce, 0.25f, 0.1171875f},
    {Ease::InElastic, 0.5f, -0.015625f},    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::Unset, 0.5f, 0.75f},  // the default ease is OutQuad
};

TEST(Ease, KnownInteriorValues) {
    for (const EasePoint& p : kPoints)
        EXPECT_NEAR(EvaluateEase(p.ease, p.t), p.expected, 1e-5f) << EaseName(p.ease) << " at " << p.t;
}

TEST(Ease, EveryCurveRunsFromZeroToOne) {
    // The index is cast straight to Ease, so the names table has to follow the enum values in
    // order from 0. A curve added there is covered here without further work.
    for (size_t i = 0; i < std::size(EnumNames<Ease>::names); ++i) {
        const Ease e = static_cast<Ease>(i);
        EXPECT_NEAR(EvaluateEase(e, 0.0f), 0.0f, 1e-5f) << EaseName(e);
        EXPECT_NEAR(EvaluateEase(e, 1.0f), 1.0f, 1e-5f) << EaseName(e);
    }
}

TEST(Ease, BackOvershootsAndBounceStaysInRange) {
    // The minimum of Bounce starts at 1 and its maximum at 0, so the samples themselves must set
    // both.
    float outBackMax = 0, inBackMin = 0, bounceMin = 1, bounceMax = 0;
    for (int i = 0; i <= 100; ++i) {
        // Dividing a whole number each time, instead of adding 0.01, avoids a growing rounding
        // error and hits 0 and 1 exactly.
        const float t = static_cast<float>(i) / 100.0f;
        outBackMax = std::max(outBackMax, EvaluateEase(Ease::OutBack, t));
        inBackMin = std::min(inBackMin, EvaluateEase(Ease::InBack, t));
        bounceMin = std::min(bounceMin, EvaluateEase(Ease::OutBounce, t));
        bounceMax = std::max(bounceMax, EvaluateEase(Ease::OutBounce, t));
    }
    EXPECT_GT(outBackMax, 1.09f);  // about 1.1 with the standard overshoot
    EXPECT_LT(inBackMin, -0.09f);
    EXPECT_GE(bounceMin, 0.0f);
    EXPECT_LE(bounceMax, 1.0f + 1e-6f);
}

TEST(Ease, NamesRoundTripAndUnknownNamesAreRefused) {
    for (size_t i = 0; i < std::size(EnumNames<Ease>::names); ++i) {
        const Ease e = static_cast<Ease>(i);
        ASSERT_EQ(EaseFromName(EaseName(e)), e);
    }
    EXPECT_EQ(EaseFromName("OutBack"), Ease::OutBack);
    EXPECT_EQ(EaseFromName("InOutSine"), Ease::InOutSine);
    // Names match by exact case.
    EXPECT_EQ(EaseFromName("outback"), std::nullopt);
    EXPECT_EQ(EaseFromName("Springy"), std::nullopt);
    EXPECT_EQ(EaseFromName(""), std::nullopt);
}

// Scene data names eases; the field loader takes the name or the usual number.
class NoRefs : public LoadContext {
public:
    // Loading an ease needs no references, so these resolvers exist only to make the abstract
    // context usable.
    GameObject* ResolveObject(const Json&) override { return nullptr; }
    Component* ResolveComponent(const Json&, const TypeInfo&) override { return nullptr; }
    Template ResolveTemplate(const Json&) override { return {}; }
};

TEST(Ease, LoadsAsASceneField) {
    NoRefs ctx;
    // Starts as a value that neither load below yields, so a load that did nothing would show.
    Ease e = Ease::Linear;
    FieldCodec<Ease>::Load(e, Json("OutBounce"), ctx);
    EXPECT_EQ(e, Ease::OutBounce);
    FieldCodec<Ease>::Load(e, Json(27), ctx);
    EXPECT_EQ(e, Ease::OutBack);

    try {
        FieldCodec<Ease>::Load(e, Json("Wobbly"), ctx);
        FAIL() << "an unknown ease name loaded";
    } catch (const FieldError& err) {
        // The message has to quote the bad name, so that whoever edits the scene data can find it.
        EXPECT_NE(std::string(err.what()).find("Wobbly"), std::string::npos) << err.what();
    }
    // A number that stands for no ease is refused as well, not cast blindly to the enum.
    EXPECT_THROW(FieldCodec<Ease>::Load(e, Json(99), ctx), FieldError);
}

}  // namespace
}  // namespace engine
