/*
 * Checks keyframe curves by comparing sampled values with results worked out by hand from Hermite
 * and Bezier formulas. The curves are built directly from keys or through the factory functions,
 * then evaluated at the keys, between them and outside the keyed span. Exact comparisons are used
 * where a stored key value should come back untouched, and tolerances where the result is
 * interpolated. Later cases cover editing the key list, whose time order evaluation relies on.
 */
#include "engine/core/math/AnimationCurve.h"

#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace Engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Arguments are time, value, in tangent and out tangent. The segments last 1.5 and 2.5 and the
// middle key has different tangents on its two sides, so swapped tangents or a missing scale by
// duration change the result.
AnimationCurve ThreeKeys() {
    return AnimationCurve(
        {Keyframe(0.0f, 1.0f, 0.0f, 3.0f), Keyframe(1.5f, -2.0f, 1.0f, -4.0f), Keyframe(4.0f, 0.5f, 2.0f, 0.0f)});
}

TEST(AnimationCurveTest, HitsEveryKeyExactly) {
    AnimationCurve curve = ThreeKeys();
    for (const Keyframe& key : curve.keys()) {
        EXPECT_EQ(curve.Evaluate(key.time), key.value) << "t = " << key.time;
    }
    // Weights are edited on a copy and handed back in one SetKeys call; the times stay the same,
    // so the key order does too.
    std::vector<Keyframe> weighted = curve.keys();
    for (Keyframe& key : weighted) {
        key.weightedMode = WeightedMode::Both;
        // Unequal weights make time a nonlinear function of the Bezier parameter, yet the ends of
        // a segment must still give the key values exactly.
        key.inWeight = 0.8f;
        key.outWeight = 0.1f;
    }
    curve.SetKeys(weighted);
    for (const Keyframe& key : curve.keys()) {
        EXPECT_EQ(curve.Evaluate(key.time), key.value) << "weighted, t = " << key.time;
    }
}

TEST(AnimationCurveTest, UnweightedSegmentsAreCubicHermite) {
    // dt = 2, s = 0.5: h00 = h01 = 0.5, h10 = 0.125, h11 = -0.125, tangents scaled by dt.
    const AnimationCurve curve({Keyframe(0.0f, 0.0f, 0.0f, 2.0f), Keyframe(2.0f, 1.0f, -1.0f, 0.0f)});
    // The terms add up to 0 + 0.5 + 0.5 + 0.25 = 1.25. The last is positive because the in tangent
    // of -1 is multiplied by the negative h11.
    EXPECT_NEAR(curve.Evaluate(1.0f), 0.0f + 0.125f * 4.0f + 0.5f * 1.0f + 0.125f * 2.0f, 1e-6f);
    // Flat tangents give the smoothstep polynomial.
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Smoothstep at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    for (const float t : {0.1f, 0.5f, 1.3f, 1.9f}) {
        EXPECT_NEAR(line.Evaluate(t), 2.0f * t, 1e-5f) << t;
    }
    EXPECT_NEAR(AnimationCurve::Constant(0.0f, 2.0f, 5.0f).Evaluate(1.2f), 5.0f, 1e-6f);
}

TEST(AnimationCurveTest, WeightsOfOneThirdMatchTheUnweightedCurve) {
    const AnimationCurve plain = ThreeKeys();
    std::vector<Keyframe> keys = plain.keys();
    // The first segment gets a weight only at its start, the second at both ends. An unweighted
    // side must therefore behave as if its weight were one third.
    const WeightedMode modes[] = {WeightedMode::Both, WeightedMode::Out, WeightedMode::In};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keys[i].weightedMode = modes[i];
        keys[i].inWeight = 1.0f / 3.0f;
        keys[i].outWeight = 1.0f / 3.0f;
    }
    const AnimationCurve weighted(keys);
    // The step of 0.125 is exact in binary, so the loop lands on the keys at 1.5 and 4.0 without
    // drift.
    for (float t = 0.0f; t <= 4.0f; t += 0.125f) {
        EXPECT_NEAR(weighted.Evaluate(t), plain.Evaluate(t), 1e-5f) << "t = " << t;
    }
}

TEST(AnimationCurveTest, WeightedSegmentsFollowTheBezier) {
    // Flat tangents with full weights: control points (0, 0), (1, 0), (0, 1), (1, 1) in (time, value).
    // At u = 0.25 the Bezier is at time 0.4375 and value 0.15625.
    Keyframe start(0.0f, 0.0f, 0.0f, 0.0f, 1.0f / 3.0f, 1.0f);
    // Only the sides facing the segment are weighted; the outer sides have no neighbour to act on.
    start.weightedMode = WeightedMode::Out;
    Keyframe end(1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f / 3.0f);
    end.weightedMode = WeightedMode::In;
    const AnimationCurve curve({start, end});
    // With control times 0, 1, 0, 1, time at u = 0.25 is 3 * 0.25 * 0.5625 + 0.015625 = 0.4375.
    // The curve is symmetric about (0.5, 0.5), which gives the other two expectations.
    EXPECT_NEAR(curve.Evaluate(0.4375f), 0.15625f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(1.0f - 0.4375f), 1.0f - 0.15625f, 1e-5f);
    // Heavier handles hold the ends flatter than the Hermite curve does.
    EXPECT_LT(curve.Evaluate(0.2f), AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.2f));
}

TEST(AnimationCurveTest, ClampsOutsideTheKeysByDefault) {
    const AnimationCurve curve = ThreeKeys();
    EXPECT_EQ(curve.Evaluate(-10.0f), 1.0f);
    EXPECT_EQ(curve.Evaluate(4.0001f), 0.5f);
    // An infinite time has to be clamped before it enters any interpolation, where it would
    // produce NaN.
    EXPECT_EQ(curve.Evaluate(kInfinity), 0.5f);
}

TEST(AnimationCurveTest, LoopAndPingPongWrapTheKeyedSpan) {
    // On this line the value is time minus 1 over a span of 2, so a wrapped time can be read back
    // from the result.
    AnimationCurve curve = AnimationCurve::Linear(1.0f, 0.0f, 3.0f, 2.0f);
    curve.postWrapMode = WrapMode::Loop;
    curve.preWrapMode = WrapMode::PingPong;
    // 3.5 is 2.5 past the first key; modulo 2 leaves 0.5, so the curve is read at time 1.5.
    EXPECT_NEAR(curve.Evaluate(3.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(6.0f), 1.0f, 1e-5f);
    // 0.5 lies 0.5 before the first key and is mirrored to time 1.5, value 0.5. Looping would read
    // time 2.5 and give 1.5 instead.
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(-1.5f), 1.5f, 1e-5f);
}

TEST(AnimationCurveTest, InfiniteTangentMakesAStep) {
    const AnimationCurve out({Keyframe(0.0f, 1.0f, 0.0f, kInfinity), Keyframe(1.0f, 3.0f)});
    EXPECT_EQ(out.Evaluate(0.5f), 1.0f);
    EXPECT_EQ(out.Evaluate(0.999f), 1.0f);
    // The jump happens at the later key itself, not just before it.
    EXPECT_EQ(out.Evaluate(1.0f), 3.0f);
    // One infinite tangent on either side of the segment is enough, and a negative one also holds
    // the earlier value.
    const AnimationCurve in({Keyframe(0.0f, 1.0f), Keyframe(1.0f, 3.0f, -kInfinity, 0.0f)});
    EXPECT_EQ(in.Evaluate(0.5f), 1.0f);
}

TEST(AnimationCurveTest, EmptyAndSingleKeyCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
    EXPECT_EQ(AnimationCurve({Keyframe(2.0f, 7.0f)}).Evaluate(-1.0f), 7.0f);
    // Equal start and end times would make two keys at one time, so a single key remains.
    EXPECT_EQ(AnimationCurve::Linear(1.0f, 4.0f, 1.0f, 9.0f).length(), 1);
}

TEST(AnimationCurveTest, AddKeyKeepsTimeOrderAndRefusesDuplicates) {
    AnimationCurve curve;
    // AddKey returns the index where the key landed, or -1 when its time is taken. The key at 1.0
    // goes in front of the one at 2.0, hence 0 twice.
    EXPECT_EQ(curve.AddKey(Keyframe(2.0f, 20.0f)), 0);
    EXPECT_EQ(curve.AddKey(Keyframe(1.0f, 10.0f)), 0);
    EXPECT_EQ(curve.AddKey(Keyframe(3.0f, 30.0f)), 2);
    EXPECT_EQ(curve.AddKey(Keyframe(2.0f, 99.0f)), -1);
    // A fatal check, because the indexing below needs three keys.
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve[0].time, 1.0f);
    // Still 20, so the refused key did not overwrite the existing value with 99.
    EXPECT_EQ(curve[1].value, 20.0f);
    EXPECT_EQ(curve[2].time, 3.0f);
    EXPECT_THROW((void)curve[3], Runtime::ArgumentOutOfRangeError);

    // A key added by time and value gets the slope through its neighbours.
    AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 2.0f);
    EXPECT_EQ(line.AddKey(1.0f, 1.0f), 1);
    EXPECT_EQ(line[1].inTangent, 1.0f);
    EXPECT_EQ(line[1].outTangent, 1.0f);
    EXPECT_NEAR(line.Evaluate(0.5f), 0.5f, 1e-6f);

    // The constructor sorts keys given out of order.
    const AnimationCurve unsorted({Keyframe(5.0f, 1.0f), Keyframe(-1.0f, 2.0f)});
    EXPECT_EQ(unsorted[0].time, -1.0f);
}

} // namespace
} // namespace Engine
