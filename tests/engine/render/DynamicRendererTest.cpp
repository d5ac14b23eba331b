// The renderers that make their triangles each frame (lines, trails, sprites; the particles have their own tests
// in tests/engine/particles/), headless: what they simulate and the geometry they hand to the render pass.

#include "engine/assets/Sprite.h"
#include "engine/core/Time.h"
#include "engine/render/Render.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

// Gives each test its own camera at z = -10 to pass to BuildGeometry, so the geometry can be
// inspected on the CPU without drawing anything.
class DynamicRendererTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        camera = Make("Camera")->AddComponent<Camera>();
        camera->transform()->SetPosition(Vector3(0, 0, -10));
    }

    Camera* camera = nullptr;
};

TEST_F(DynamicRendererTest, LinesRunThroughTheirPointsWithTheirWidthsAndColours) {
    auto* line = Make("Line")->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    line->SetPosition(0, Vector3(-1, 0, 0));
    line->SetPosition(1, Vector3(0, 0, 0));
    line->SetPosition(2, Vector3(1, 0, 0));
    line->startWidth = 0.2F;
    line->endWidth = 0.6F;
    line->SetStartColor(Color(1, 0, 0, 1));
    line->SetEndColor(Color(0, 0, 1, 0.5F));
    EXPECT_EQ(line->startColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(line->endColor(), Color(0, 0, 1, 0.5F));

    RenderGeometry geometry;
    line->BuildGeometry(*camera, geometry);
    // Each point yields two vertices, one on either edge of the line, so point i owns vertices 2i
    // and 2i + 1. Two segments of two triangles each take 2 x 6 = 12 indices.
    ASSERT_EQ(geometry.vertices.size(), 6U);
    EXPECT_EQ(geometry.indices.size(), 12U);
    EXPECT_NEAR((geometry.vertices[1].position - geometry.vertices[0].position).magnitude(), 0.2F, 1e-4F);
    // Vertices 4 and 5 belong to the last point, so their distance is the end width.
    EXPECT_NEAR((geometry.vertices[5].position - geometry.vertices[4].position).magnitude(), 0.6F, 1e-4F);
    EXPECT_EQ(geometry.vertices[4].color, Color(0, 0, 1, 0.5F));
    // With three positions the valid indices are 0 to 2; setting one past the end throws and does
    // not lengthen the line.
    EXPECT_THROW(line->SetPosition(3, Vector3::zero), Runtime::ArgumentOutOfRangeError);

    // The points now count as local, so the transform carries their centre from the origin to (0,
    // 5, 0).
    line->useWorldSpace = false;
    line->transform()->SetPosition(Vector3(0, 5, 0));
    EXPECT_EQ(line->bounds().center, Vector3(0, 5, 0));
    line->loop = true;
    // Emptied first so that the count below is that of the second build alone: three segments with
    // the closing one, 3 x 6 = 18 indices.
    geometry.Clear();
    line->BuildGeometry(*camera, geometry);
    EXPECT_EQ(geometry.indices.size(), 18U) << "a loop closes the strip";
}

TEST_F(DynamicRendererTest, TrailsFollowTheObjectAndAgeOut) {
    GameObject* shot = Make("Shot");
    auto* trail = shot->AddComponent<TrailRenderer>();
    trail->time = 0.5F;
    for (int frame = 0; frame < 10; ++frame) {
        shot->transform()->SetPosition(Vector3(static_cast<float>(frame), 0, 0));
        Frame();
    }
    // One point for each frame in which the object moved; none has reached the age of 0.5 seconds
    // yet.
    EXPECT_EQ(trail->positionCount(), 10);
    RenderGeometry geometry;
    trail->BuildGeometry(*camera, geometry);
    EXPECT_EQ(geometry.vertices.size(), 20U);
    for (int frame = 0; frame < 40; ++frame) {
        Frame();
    }
    EXPECT_EQ(trail->positionCount(), 1) << "points older than the trail's time are gone; the object stood still";

    // Hidden with its object: nothing is added, and what there was ages out.
    shot->SetActive(false);
    for (int frame = 0; frame < 40; ++frame) {
        // The object keeps moving while hidden, so a trail that went on recording would have
        // points to show afterwards.
        shot->transform()->SetPosition(Vector3(0, static_cast<float>(frame), 0));
        Frame();
    }
    shot->SetActive(true);
    geometry.Clear();
    // Built straight after the object is shown, before another frame can add a point.
    trail->BuildGeometry(*camera, geometry);
    EXPECT_TRUE(geometry.vertices.empty()) << "showing it again starts afresh";
    // Clear drops the points at once, without waiting for them to age.
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(DynamicRendererTest, ASpriteIsAQuadOfItsRectangleAroundItsPivot) {
    auto texture = std::make_shared<Texture2D>(200, 100);
    auto* renderer = Make("Sprite")->AddComponent<SpriteRenderer>();
    RenderGeometry geometry;
    // A renderer without a sprite adds no vertices and does not fail.
    renderer->BuildGeometry(*camera, geometry);
    EXPECT_TRUE(geometry.vertices.empty()) << "no sprite, nothing";
    // The rectangle is 100 x 50 pixels at 100 pixels to the unit, so the quad measures 1 x 0.5
    // units. The pivot in its middle puts the corners at ±0.5 and ±0.25.
    renderer->sprite = Sprite::Create(texture, Rect(100, 0, 100, 50), Vector2(0.5F, 0.5F), 100);
    renderer->color = Color(0, 1, 0, 1);
    renderer->BuildGeometry(*camera, geometry);
    ASSERT_EQ(geometry.vertices.size(), 4U);
    EXPECT_EQ(geometry.vertices[0].position, Vector3(-0.5F, -0.25F, 0));
    EXPECT_EQ(geometry.vertices[2].position, Vector3(0.5F, 0.25F, 0));
    // Texture coordinates are the rectangle's edges over the 200 x 100 texture: u runs from 100 /
    // 200 = 0.5 to 200 / 200 = 1, and v from 0 to 50 / 100 = 0.5.
    EXPECT_EQ(geometry.vertices[0].uv, Vector2(0.5F, 0));
    EXPECT_EQ(geometry.vertices[2].uv, Vector2(1, 0.5F));
    EXPECT_EQ(geometry.vertices[0].color, Color(0, 1, 0, 1));
    EXPECT_EQ(geometry.texture, texture);
    // A sprite is flat, so its bounds have no depth.
    EXPECT_EQ(renderer->bounds(), Bounds(Vector3::zero, Vector3(1, 0.5F, 0)));
}

} // namespace
} // namespace Engine::Testing
