// Easing curves and the point curves behind path tweens.
#include <gtest/gtest.h>

#include "engine/tween/curves.h"
#include "engine/tween/easing.h"

namespace {

using engine::Ease;

// Pins the easing functions and the curve geometry to values worked out by hand. Easing is reached
// in two ways, through applyEase() with an enum value and through the single functions, and the
// names must convert to the enum and back. The curve tests cover a single cubic Bézier segment and
// a sampled path that maps progress to distance travelled. None of this needs an engine or frames.
TEST(Easing, GameCurvesAtKeyPoints) {
    struct Row {
        Ease ease;
        float at0, at25, at50, at75, at100;
    };
    // 2x² / 1 − 2(1 − x)² halves, x halves and x², evaluated by hand.
    const Row rows[] = {
        {Ease::InverseSquare, 0.f, 0.125f, 0.5f, 0.875f, 1.f},
        {Ease::InverseSquareLastSlow, 0.f, 0.25f, 0.5f, 0.875f, 1.f},
        {Ease::InverseSquareLastSlowBack, 0.f, 0.125f, 0.5f, 0.75f, 1.f},
        {Ease::InverseSquareMinus, 0.f, 0.0625f, 0.25f, 0.5625f, 1.f},
    };
    for (const Row& r : rows) {
        // The rows share the same check lines, so the trace is what tells which curve failed.
        SCOPED_TRACE(std::string(engine::easeName(r.ease)));
        EXPECT_FLOAT_EQ(engine::applyEase(r.ease, 0.f), r.at0);
        EXPECT_FLOAT_EQ(engine::applyEase(r.ease, 0.25f), r.at25);
        EXPECT_FLOAT_EQ(engine::applyEase(r.ease, 0.5f), r.at50);
        EXPECT_FLOAT_EQ(engine::applyEase(r.ease, 0.75f), r.at75);
        EXPECT_FLOAT_EQ(engine::applyEase(r.ease, 1.f), r.at100);
    }
    // The last-slow curve is continuous at 0.5 from below, the last-slow-back jumps there.
    EXPECT_NEAR(engine::easeInverseSquareLastSlow(0.4999f), 0.4999f, 1e-6);
    // Just below the middle this curve still follows 2x²: 2 · 0.4999² is about 0.4998, which is
    // 0.0001 away from x itself, so the tolerance of 1e-6 tells the two formulas apart.
    EXPECT_NEAR(engine::easeInverseSquareLastSlowBack(0.4999f), 2 * 0.4999f * 0.4999f, 1e-6);
}

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndClamps) {
    // The loop relies on the enum running from 0 without gaps and ending with InverseSquareMinus;
    // a curve added after that one would not be visited.
    for (int i = 0; i <= static_cast<int>(Ease::InverseSquareMinus); ++i) {
        const Ease e = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(engine::easeName(e)));
        EXPECT_NEAR(engine::applyEase(e, 0.f), 0.f, 1e-6);
        EXPECT_NEAR(engine::applyEase(e, 1.f), 1.f, 1e-6);
        // Clamped input is the same input, so these comparisons can be exact.
        EXPECT_EQ(engine::applyEase(e, -3.f), engine::applyEase(e, 0.f));
        EXPECT_EQ(engine::applyEase(e, 7.f), engine::applyEase(e, 1.f));
        Ease back;
        // The round trip fails if a name is not recognised or if two curves share one.
        ASSERT_TRUE(engine::easeFromName(engine::easeName(e), back));
        EXPECT_EQ(back, e);
    }
    Ease unknown;
    EXPECT_FALSE(engine::easeFromName("Bouncy", unknown));
}

TEST(Easing, ShapesOfTheNamedCurves) {
    EXPECT_FLOAT_EQ(engine::easeInOutQuad(0.25f), 0.125f);
    EXPECT_LT(engine::easeInBack(0.2f), 0.f) << "back pulls below the start";
    EXPECT_GT(engine::easeOutBack(0.8f), 1.f) << "back overshoots the end";
    EXPECT_NEAR(engine::easeOutSine(0.5f), std::sqrt(0.5f), 1e-6);
    EXPECT_GT(engine::easeOutElastic(0.2f), 1.f) << "elastic wobbles past the end";
    // Flash: three straight runs 0→1→0→1.
    EXPECT_NEAR(engine::easeFlash(1.f / 3.f - 1e-4f), 1.f, 1e-3);
    // Half way is one and a half runs in, the middle of the falling run.
    EXPECT_NEAR(engine::easeFlash(0.5f), 0.5f, 1e-5);
    // Each run has a slope of 3, so stepping 0.0001 past the corner changes the value by only
    // 0.0003, inside the tolerance.
    EXPECT_NEAR(engine::easeFlash(2.f / 3.f + 1e-4f), 0.f, 1e-3);
    EXPECT_EQ(engine::easeFlash(1.f, 2), 0.f) << "an even count returns to the start";
}

TEST(Curves, CubicBezierPointClampsAndHitsEnds) {
    const glm::vec3 p0(0, 0, 0), p1(0, 1, 0), p2(1, 1, 0), p3(1, 0, 2);
    EXPECT_EQ(engine::cubicBezierPoint(p0, p1, p2, p3, 0.f), p0);
    EXPECT_EQ(engine::cubicBezierPoint(p0, p1, p2, p3, 1.f), p3);
    EXPECT_EQ(engine::cubicBezierPoint(p0, p1, p2, p3, -1.f), p0);
    EXPECT_EQ(engine::cubicBezierPoint(p0, p1, p2, p3, 4.f), p3);
    // t = 0.5: (p0 + 3p1 + 3p2 + p3) / 8.
    const glm::vec3 mid = engine::cubicBezierPoint(p0, p1, p2, p3, 0.5f);
    // x is (0 + 0 + 3 + 1) / 8, y is (0 + 3 + 3 + 0) / 8 and z is 2 / 8.
    EXPECT_FLOAT_EQ(mid.x, 0.5f);
    EXPECT_FLOAT_EQ(mid.y, 0.75f);
    EXPECT_FLOAT_EQ(mid.z, 0.25f);
}

TEST(Curves, SampledPathWalksAtEvenSpeed) {
    // An L of two legs, 3 then 1 long: a quarter of the way is 1 unit along the first.
    engine::SampledPath line({{0, 0, 0}, {3, 0, 0}, {3, 1, 0}}, engine::PathType::Linear);
    EXPECT_FLOAT_EQ(line.length(), 4.f);
    EXPECT_NEAR(glm::distance(line.pointAt(0.25f), glm::vec3(1, 0, 0)), 0.f, 1e-5);
    // 0.875 · 4 = 3.5 units: the whole first leg and half a unit up the second.
    EXPECT_NEAR(glm::distance(line.pointAt(0.875f), glm::vec3(3, 0.5f, 0)), 0.f, 1e-5);
    // A Catmull-Rom path passes through every point and ends exactly on the last.
    engine::SampledPath smooth({{0, 0, 0}, {1, 2, 0}, {2, 0, 0}}, engine::PathType::CatmullRom, 10);
    // Two segments of 10 samples each plus the starting point make 21, and index 10 is where the
    // segments meet.
    EXPECT_EQ(smooth.samples().size(), 21u);
    EXPECT_EQ(smooth.samples()[10], glm::vec3(1, 2, 0));
    EXPECT_EQ(smooth.pointAt(1.f), glm::vec3(2, 0, 0));
    EXPECT_TRUE(engine::SampledPath({{1, 1, 1}}, engine::PathType::Linear).empty());
}

}  // namespace
