/*
 * Checks how a rectangle held as position and size reports and moves its edges, and which points
 * and rectangles it covers. Each setter in the first test works on the result of the one before,
 * so their order matters.
 */
#include "engine/core/math/Rect.h"

#include <gtest/gtest.h>

#include <vector>

namespace Engine {
namespace {

TEST(RectTest, EdgesCentreAndSetters) {
    Rect r{1, 2, 4, 6};
    EXPECT_EQ(r.xMax(), 5.0f);
    EXPECT_EQ(r.yMax(), 8.0f);
    EXPECT_TRUE(ExactlyEqual(r.center(), Vector2(3, 5)));
    EXPECT_TRUE(ExactlyEqual(r.min(), Vector2(1, 2)));
    EXPECT_TRUE(ExactlyEqual(r.max(), Vector2(5, 8)));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 8), r);

    r.SetXMin(0);
    EXPECT_EQ(r, Rect(0, 2, 5, 6)); // xMax stays at 5
    r.SetYMax(10);
    EXPECT_EQ(r, Rect(0, 2, 5, 8));
    // Moves the rectangle and keeps its size: half of 5 and 8 gives the corner (-2.5, -4).
    r.SetCenter({0, 0});
    EXPECT_EQ(r, Rect(-2.5f, -4, 5, 8));
    // The far corner stays at (2.5, 4), so the size grows to 5.5 by 9.
    r.SetMin({-3, -5});
    EXPECT_EQ(r, Rect(-3, -5, 5.5f, 9));
}

TEST(RectTest, ContainsIsHalfOpen) {
    const Rect r{0, 0, 2, 1};
    struct Case {
        Vector2 point;
        bool inside;
    };
    const std::vector<Case> cases = {{{0, 0}, true},  {{1, 0.5f}, true},    {{2, 0.5f}, false},
                                     {{1, 1}, false}, {{-0.01f, 0}, false}, {{1.99f, 0.99f}, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.ToString();
    }
    // A negative size spans x from 0 to 2 and y from 0 to 1, but contains nothing unless the extra
    // argument allows inversion.
    const Rect inverted{2, 1, -2, -1};
    EXPECT_FALSE(inverted.Contains({1, 0.5f}));
    EXPECT_TRUE(inverted.Contains({1, 0.5f}, true));
}

TEST(RectTest, OverlapsNeedsSharedArea) {
    const Rect r{0, 0, 2, 2};
    EXPECT_TRUE(r.Overlaps({1, 1, 2, 2}));
    EXPECT_TRUE(r.Overlaps({0.5f, 0.5f, 0.1f, 0.1f}));
    EXPECT_FALSE(r.Overlaps({2, 0, 1, 1})); // touching edge
    EXPECT_FALSE(r.Overlaps({3, 3, 1, 1}));
    const Rect inverted{3, 3, -2, -2};
    EXPECT_FALSE(r.Overlaps(inverted));
    EXPECT_TRUE(r.Overlaps(inverted, true));
}

} // namespace
} // namespace Engine
