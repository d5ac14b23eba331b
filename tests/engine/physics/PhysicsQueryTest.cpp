#include "PhysicsFixture.h"

#include "engine/assets/Mesh.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "runtime/Errors.h"

#include <array>
#include <limits>

namespace Engine::Testing {
namespace {

class PhysicsQueryTest : public PhysicsTest {
protected:
    // Unit boxes on the z axis at 5 and 10, and a trigger box at 7.
    void SetUp() override {
        PhysicsTest::SetUp();
        near = Box("Near", {0, 0, 5});
        far = Box("Far", {0, 0, 10});
        zone = Box("Zone", {0, 0, 7}, Vector3::one, true);
    }

    std::vector<std::string> RayNames(std::int32_t mask = Physics::DefaultRaycastLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                                      float maxDistance = Physics::kInfinity) {
        std::array<RaycastHit, 8> hits;
        const int count = Physics::RaycastNonAlloc(Ray({0, 0, 0}, {0, 0, 1}), hits, maxDistance, mask, triggers);
        std::vector<std::string> names;
        names.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            names.push_back(hits[static_cast<std::size_t>(i)].collider->gameObject()->name());
        }
        return names;
    }

    BoxCollider* near = nullptr;
    BoxCollider* far = nullptr;
    BoxCollider* zone = nullptr;
};

TEST_F(PhysicsQueryTest, ARayReportsEveryShapeOnceInOrderOfDistanceWithItsSurface) {
    std::array<RaycastHit, 8> hits;
    ASSERT_EQ(Physics::RaycastNonAlloc(Ray({0, 0, 0}, {0, 0, 1}), hits), 3);
    EXPECT_EQ(hits[0].collider.Get(), near);
    EXPECT_NEAR(hits[0].distance, 4.5F, 1e-3F);
    EXPECT_NEAR(hits[0].point.z, 4.5F, 1e-3F);
    EXPECT_NEAR(hits[0].normal.z, -1.0F, 1e-4F);
    EXPECT_EQ(hits[0].triangleIndex, -1);
    EXPECT_EQ(hits[1].collider.Get(), zone);
    EXPECT_NEAR(hits[1].distance, 6.5F, 1e-2F);
    EXPECT_EQ(hits[2].collider.Get(), far);
    EXPECT_NEAR(hits[2].distance, 9.5F, 1e-3F);
    EXPECT_EQ(hits[2].transform(), far->transform());
    EXPECT_EQ(hits[2].rigidbody(), nullptr);
}

TEST_F(PhysicsQueryTest, TriggersFollowTheGlobalSettingUnlessTheQuerySaysOtherwise) {
    using Q = QueryTriggerInteraction;
    EXPECT_EQ(RayNames(), (Lines{"Near", "Zone", "Far"}));
    EXPECT_EQ(RayNames(Physics::DefaultRaycastLayers, Q::Ignore), (Lines{"Near", "Far"}));
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(RayNames(), (Lines{"Near", "Far"}));
    EXPECT_EQ(RayNames(Physics::DefaultRaycastLayers, Q::Collide), (Lines{"Near", "Zone", "Far"}));
}

TEST_F(PhysicsQueryTest, LayerMasksAndTheDistanceLimitSelectShapes) {
    // The layers change after a query has brought the mirror up to date.
    EXPECT_EQ(RayNames(), (Lines{"Near", "Zone", "Far"}));
    zone->gameObject()->SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
    far->gameObject()->SetLayer(LayerMask::NameToLayer("UI"));
    EXPECT_EQ(RayNames(), (Lines{"Near", "Far"}));
    EXPECT_EQ(RayNames(Physics::AllLayers), (Lines{"Near", "Zone", "Far"}));
    EXPECT_EQ(RayNames(LayerMask::GetMask({"UI"})), (Lines{"Far"}));
    EXPECT_EQ(RayNames(Physics::AllLayers, QueryTriggerInteraction::UseGlobal, 7.0F), (Lines{"Near", "Zone"}));
    EXPECT_EQ(RayNames(Physics::AllLayers, QueryTriggerInteraction::UseGlobal, 4.0F), Lines{});
    EXPECT_THROW(RayNames(Physics::AllLayers, QueryTriggerInteraction::UseGlobal, -1.0F),
                 Runtime::ArgumentOutOfRangeError);
}

TEST_F(PhysicsQueryTest, AShortBufferKeepsTheNearestHits) {
    std::array<RaycastHit, 1> one;
    ASSERT_EQ(Physics::RaycastNonAlloc(Ray({0, 0, 20}, {0, 0, -1}), one), 1);
    EXPECT_EQ(one[0].collider.Get(), far);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider.Get(), near);
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, -1}), hit));
}

TEST_F(PhysicsQueryTest, QueriesSeeThisFramesShapesAndPosesWithoutAStep) {
    // No frame has run: the shapes were made and are moved and switched off between queries only.
    far->transform()->SetPosition({0, 0, 3});
    EXPECT_EQ(RayNames(), (Lines{"Far", "Near", "Zone"}));
    near->SetEnabled(false);
    EXPECT_EQ(RayNames(), (Lines{"Far", "Zone"}));
    zone->gameObject()->SetActive(false);
    EXPECT_EQ(RayNames(), (Lines{"Far"}));
    far->SetSize({1, 1, 3});
    std::array<RaycastHit, 4> hits;
    ASSERT_EQ(Physics::RaycastNonAlloc(Ray({0, 0, 0}, {0, 0, 1}), hits), 1);
    EXPECT_NEAR(hits[0].distance, 1.5F, 1e-3F);
    Box("Late", {0, 0, 1}, {0.5F, 0.5F, 0.5F});
    EXPECT_EQ(RayNames(), (Lines{"Late", "Far"}));
}

TEST_F(PhysicsQueryTest, AShapeMovedOnADynamicBodyIsFoundWhereItIsWithoutAStep) {
    // A body of two shapes off the ray's path; one of them is moved across the path between queries.
    GameObject* holder = Make("Holder");
    holder->transform()->SetPosition({5, 0, 2});
    holder->AddComponent<Rigidbody>();
    Box("Left", Vector3::zero, {0.5F, 0.5F, 0.5F}, false, holder);
    BoxCollider* right = Box("Right", {6, 0, 2}, {0.5F, 0.5F, 0.5F}, false, holder);
    EXPECT_EQ(RayNames(), (Lines{"Near", "Zone", "Far"}));
    right->transform()->SetLocalPosition({-5, 0, 0});
    EXPECT_EQ(RayNames(), (Lines{"Right", "Near", "Zone", "Far"}));
}

TEST_F(PhysicsQueryTest, ScaleAndParentsPlaceTheShape) {
    GameObject* parent = Make("Parent");
    parent->transform()->SetPosition({0, 0, 20});
    parent->transform()->SetLocalScale({2, 2, 2});
    BoxCollider* child = Box("Child", Vector3::zero, Vector3::one, false, parent);
    child->transform()->SetLocalPosition({0, 0, 5});
    child->SetCenter({0, 0, 1});
    // Centre at 20 + 2 * (5 + 1) = 32, half depth 1.
    std::array<RaycastHit, 1> hit;
    ASSERT_EQ(Physics::RaycastNonAlloc(Ray({0, 0, 40}, {0, 0, -1}), hit), 1);
    EXPECT_NEAR(hit[0].point.z, 33.0F, 1e-3F);
}

TEST_F(PhysicsQueryTest, ARotationAloneKeepsAShapeAndAScaleChangeRebuildsIt) {
    // A box under a scaled parent that rolls a little every frame, as a grindable's parts do: the world scale read
    // back from the turned chain wobbles in its last bits.
    GameObject* parent = Make("Roller");
    parent->transform()->SetPosition({0, 0, 20});
    parent->transform()->SetLocalScale({0.7F, 0.7F, 0.7F});
    BoxCollider* child = Box("Rolled", Vector3::zero, Vector3::one, false, parent);
    child->transform()->SetLocalPosition(Vector3::zero);
    child->transform()->SetLocalScale({1.3F, 0.9F, 1.1F});
    std::array<RaycastHit, 1> hit;
    const auto rayDown = [&hit] { return Physics::RaycastNonAlloc(Ray({0, 0, 40}, {0, 0, -1}), hit); };
    ASSERT_EQ(rayDown(), 1);
    const auto& world = Detail::PhysicsWorld::Get();
    const std::uint64_t built = world.shapeBuilds();
    const Vector3 unrolled = child->transform()->lossyScale();
    const Quaternion roll = Quaternion::AngleAxis(7.0F, Vector3(0.3F, 1.0F, 0.2F).normalized());
    bool wobbled = false;
    for (int frame = 0; frame < 60; ++frame) {
        parent->transform()->SetRotation(roll * parent->transform()->rotation());
        wobbled = wobbled || !ExactlyEqual(child->transform()->lossyScale(), unrolled);
        ASSERT_EQ(rayDown(), 1);
        ASSERT_GT(hit[0].point.z, 20.0F);
        Frame();
    }
    ASSERT_TRUE(wobbled) << "the scale read back never carried noise, so the case shows nothing";
    EXPECT_EQ(world.shapeBuilds(), built);

    // A real change of scale, however small, gives the shape its new size at once.
    parent->transform()->SetRotation(Quaternion::identity);
    child->transform()->SetLocalScale({1.3F, 0.9F, 1.1F * 1.001F});
    ASSERT_EQ(rayDown(), 1);
    EXPECT_EQ(world.shapeBuilds(), built + 1);
    EXPECT_NEAR(hit[0].point.z, 20.0F + 0.5F * 0.77F * 1.001F, 1e-5F);
}

TEST_F(PhysicsQueryTest, ABoxSweepReportsWhereTheBoxFirstTouches) {
    // A box of half size 0.5 coming down the y axis onto a unit box at the origin, from 10 above.
    std::array<RaycastHit, 20> hits;
    BoxCollider* floor = Box("Floor", {0, -10, 0});
    ASSERT_EQ(Physics::BoxCastNonAlloc({0, 10, 0}, {0.5F, 0.5F, 0.5F}, {0, -1, 0}, hits), 1);
    EXPECT_EQ(hits[0].collider.Get(), floor);
    EXPECT_NEAR(hits[0].distance, 19.0F, 0.01F);
    EXPECT_NEAR(hits[0].point.y, -9.5F, 0.01F);
    EXPECT_NEAR(hits[0].normal.y, 1.0F, 1e-3F);
    // Turned by 45 degrees about z, the box reaches 0.707 below its centre.
    ASSERT_EQ(Physics::BoxCastNonAlloc({0, 10, 0}, {0.5F, 0.5F, 0.5F}, {0, -1, 0}, hits, Quaternion::Euler(0, 0, 45)),
              1);
    EXPECT_NEAR(hits[0].distance, 19.5F - 0.7071F, 0.01F);
    EXPECT_EQ(Physics::BoxCastNonAlloc({0, 10, 0}, {0.5F, 0.5F, 0.5F}, {0, -1, 0}, hits, Quaternion::identity, 5.0F),
              0);
    EXPECT_EQ(Physics::BoxCastNonAlloc({3, 10, 0}, {0.5F, 0.5F, 0.5F}, {0, -1, 0}, hits), 0);
    EXPECT_THROW(Physics::BoxCastNonAlloc({0, 10, 0}, {-1, 1, 1}, {0, -1, 0}, hits), Runtime::ArgumentOutOfRangeError);
}

TEST_F(PhysicsQueryTest, ABoxSweepReportsShapesItStartsInAtDistanceZero) {
    // The sweep starts overlapping "Near" (a trigger there too) and moves along +z through the others.
    near->SetIsTrigger(true);
    std::array<RaycastHit, 20> hits;
    ASSERT_EQ(Physics::BoxCastNonAlloc({0, 0, 5.2F}, {0.25F, 0.25F, 0.25F}, {0, 0, 1}, hits), 3);
    EXPECT_EQ(hits[0].collider.Get(), near);
    EXPECT_EQ(hits[0].distance, 0.0F);
    EXPECT_EQ(hits[0].normal, Vector3(0, 0, -1));
    // A contact point of the overlap, near the box's centre.
    EXPECT_LT(Vector3::Distance(hits[0].point, {0, 0, 5.2F}), 0.5F);
    EXPECT_EQ(hits[1].collider.Get(), zone);
    EXPECT_NEAR(hits[1].distance, 6.5F - 5.45F, 0.01F);
    EXPECT_EQ(hits[2].collider.Get(), far);
    // Not meeting triggers, the overlap at the start is not reported either.
    ASSERT_EQ(Physics::BoxCastNonAlloc({0, 0, 5.2F}, {0.25F, 0.25F, 0.25F}, {0, 0, 1}, hits, Quaternion::identity,
                                       Physics::kInfinity, Physics::AllLayers, QueryTriggerInteraction::Ignore),
              1);
    EXPECT_EQ(hits[0].collider.Get(), far);
}

TEST_F(PhysicsQueryTest, ANonConvexMeshReportsItsTriangleAndTextureCoordinate) {
    // A 2 x 2 quad in the x-y plane at z = 15, two triangles, u along x and v along y.
    auto mesh = std::make_shared<Mesh>("Quad");
    mesh->SetVertices({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    GameObject* object = Make("Quad");
    object->transform()->SetPosition({0, 5, 15});
    auto* collider = object->AddComponent<MeshCollider>();
    collider->SetSharedMesh(mesh);
    std::array<RaycastHit, 2> hits;
    ASSERT_EQ(Physics::RaycastNonAlloc(Ray({0.5F, 4.5F, 12}, {0, 0, 1}), hits), 1);
    EXPECT_NEAR(hits[0].distance, 3.0F, 1e-3F);
    EXPECT_EQ(hits[0].triangleIndex, 0);
    EXPECT_NEAR(hits[0].textureCoord.x, 0.75F, 1e-3F);
    EXPECT_NEAR(hits[0].textureCoord.y, 0.25F, 1e-3F);
    ASSERT_EQ(Physics::RaycastNonAlloc(Ray({-0.5F, 5.5F, 12}, {0, 0, 1}), hits), 1);
    EXPECT_EQ(hits[0].triangleIndex, 1);
    EXPECT_NEAR(hits[0].textureCoord.x, 0.25F, 1e-3F);
    EXPECT_NEAR(hits[0].textureCoord.y, 0.75F, 1e-3F);
    // A convex hull of the same mesh reports neither.
    collider->SetConvex(true);
    ASSERT_EQ(Physics::RaycastNonAlloc(Ray({0.5F, 4.5F, 12}, {0, 0, 1}), hits), 1);
    EXPECT_EQ(hits[0].triangleIndex, -1);
}

TEST_F(PhysicsQueryTest, AShapeBelowABodyReportsTheBody) {
    GameObject* holder = Make("Holder");
    auto* body = holder->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    Box("Part", {0, 0, 2}, {0.5F, 0.5F, 0.5F}, false, holder);
    std::array<RaycastHit, 4> hits;
    ASSERT_EQ(Physics::RaycastNonAlloc(Ray({0, 0, 0}, {0, 0, 1}), hits), 4);
    EXPECT_EQ(hits[0].collider->gameObject()->name(), "Part");
    EXPECT_EQ(hits[0].rigidbody(), body);
    EXPECT_EQ(hits[0].transform(), holder->transform());
}

} // namespace
} // namespace Engine::Testing
