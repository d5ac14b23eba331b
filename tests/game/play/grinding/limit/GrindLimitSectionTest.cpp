#include "game/play/grinding/limit/GrindLimitSection.h"

#include "engine/core/GameObject.h"
#include "engine/core/math/Quaternion.h"
#include "runtime/Errors.h"
#include "tests/engine/core/EngineFixture.h"

#include <cmath>
#include <limits>

namespace Brindle::Grinding::Limit {
namespace {

using Engine::Vector3;

class GrindLimitSectionTest : public Engine::Testing::EngineTest {
protected:
    GrindLimitSection Section(const std::vector<Vector3>& capVertices) {
        return GrindLimitSection(*root->transform(), *piece->transform(), capVertices);
    }

    void SetUp() override {
        EngineTest::SetUp();
        root = Make("Root");
        piece = Make("Piece");
    }

    Engine::GameObject* root = nullptr;
    Engine::GameObject* piece = nullptr;
};

TEST_F(GrindLimitSectionTest, SectionAnglesRunFromPlusXAboutTheDownAxisWhateverTheHeight) {
    const struct {
        Vector3 point;
        float angle;
    } cases[] = {
        {{1, 0, 0}, 0.0F},   {{0, 5, -1}, 90.0F}, {{-1, -3, 0}, 180.0F}, {{0, 0, 1}, 270.0F},
        {{1, 0, -1}, 45.0F}, {{1, 2, 1}, 315.0F}, {{0, 7, 0}, 0.0F}, // on the axis: no direction, measured as 0
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(GrindLimitSection::GetSectionAngle(c.point), c.angle, 1e-3F)
            << c.point.x << "," << c.point.y << "," << c.point.z;
    }
}

TEST_F(GrindLimitSectionTest, TheOutlineIsTakenIntoTheRootsSpaceAndSortedByAngle) {
    // The piece stands 2 above the root and is turned a quarter about y: its +x is the root's -z (angle 90).
    piece->transform()->SetPosition({0, 2, 0});
    piece->transform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    const GrindLimitSection section = Section({{0, 0, 1}, {2, 0, 0}, {0, 0, -1}});
    const auto& sorted = section.SortedSectionVertices();
    ASSERT_EQ(sorted.size(), 3U);
    for (std::size_t i = 0; i + 1 < sorted.size(); ++i) {
        EXPECT_LT(GrindLimitSection::GetSectionAngle(sorted[i]), GrindLimitSection::GetSectionAngle(sorted[i + 1]));
    }
    EXPECT_NEAR(sorted[0].y, 2.0F, 1e-5F);
    EXPECT_NEAR(GrindLimitSection::GetSectionAngle(sorted[1]), 90.0F, 1e-3F);
    EXPECT_NEAR(GrindLimitSection::GetExtent(sorted[1]), 2.0F, 1e-5F);
}

TEST_F(GrindLimitSectionTest, ExtentInterpolatesAroundTheOutlineAndWrapsBetweenItsEnds) {
    // A diamond: radius 1 at 0 and 180, 2 at 90, 3 at 270 (angle 270 is +z).
    const GrindLimitSection section = Section({{0, 0, 3}, {1, 0, 0}, {0, 0, -2}, {-1, 0, 0}});
    const struct {
        float angle;
        float extent;
    } cases[] = {
        {0.0F, 1.0F},                     // on a vertex
        {90.0F, 2.0F},                    // on a vertex
        {45.0F, std::hypot(0.5F, 1.0F)},  // halfway between the first two
        {180.0F, 1.0F},                   // on a vertex
        {270.0F, 3.0F},                   // the last vertex
        {315.0F, std::hypot(0.5F, 1.5F)}, // beyond the last vertex: towards the first, taken at 360
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(section.GetExtent(c.angle), c.extent, 1e-4F) << c.angle;
    }
    // Just below 360 is in range and lands next to the first vertex.
    EXPECT_NEAR(section.GetExtent(std::nextafter(360.0F, 0.0F)), 1.0F, 1e-4F);
}

TEST_F(GrindLimitSectionTest, AnglesOutsideTheTurnFailNamingTheArgument) {
    const GrindLimitSection section = Section({{1, 0, 0}, {0, 0, -1}});
    for (const float angle : {360.0F, -0.001F, 720.0F, std::numeric_limits<float>::quiet_NaN()}) {
        try {
            (void)section.GetExtent(angle);
            ADD_FAILURE() << "no error for " << angle;
        } catch (const Runtime::ArgumentOutOfRangeError& error) {
            EXPECT_EQ(error.ParamName(), "ccwAngleDeg");
        }
    }
}

TEST_F(GrindLimitSectionTest, OutlinesWithoutASpanGiveAFiniteExtent) {
    // No outline at all (a cut that left no cap): no extent, and nothing is read past the end.
    EXPECT_EQ(Section({}).GetExtent(10.0F), 0.0F);
    // One point: its previous neighbour is itself, at the same angle.
    EXPECT_NEAR(Section({{0, 0, -2}}).GetExtent(200.0F), 2.0F, 1e-5F);
    // Two points on one ray: the same angle on both sides of the step.
    const GrindLimitSection ray = Section({{1, 0, 0}, {3, 0, 0}});
    for (const float angle : {0.0F, 90.0F, 359.0F}) {
        const float extent = ray.GetExtent(angle);
        EXPECT_TRUE(std::isfinite(extent)) << angle;
        EXPECT_GE(extent, 1.0F - 1e-5F);
        EXPECT_LE(extent, 3.0F + 1e-5F);
    }
}

TEST_F(GrindLimitSectionTest, EdgePlanesPairNeighboursWithoutClosingTheOutline) {
    // The outline is kept in the root's space and given back in world space, wherever the root moves meanwhile.
    const GrindLimitSection section = Section({{1, 0, 0}, {0, 0, -1}, {-1, 0, 0}});
    root->transform()->SetPosition({0, 1, 0});
    const Vector3 apex(0, 3, 0);
    std::vector<Engine::Plane> planes;
    section.ForEachEdgePlane(apex, [&](const Engine::Plane& plane) { planes.push_back(plane); });
    ASSERT_EQ(planes.size(), 2U);
    const Vector3 world[] = {{1, 1, 0}, {0, 1, -1}, {-1, 1, 0}};
    for (std::size_t i = 0; i < planes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(planes[i].GetDistanceToPoint(apex), 0.0F, 1e-5F);
        EXPECT_NEAR(planes[i].GetDistanceToPoint(world[i]), 0.0F, 1e-5F);
        EXPECT_NEAR(planes[i].GetDistanceToPoint(world[i + 1]), 0.0F, 1e-5F);
    }
}

} // namespace
} // namespace Brindle::Grinding::Limit
