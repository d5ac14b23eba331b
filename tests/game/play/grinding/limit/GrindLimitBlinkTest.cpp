#include "game/play/grinding/limit/GrindLimitBlink.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/play/grinding/grinders/Grinder.h"
#include "game/services/DataHub.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/engine/mesh/MeshFixture.h"

#include <algorithm>
#include <cmath>

namespace Brindle::Grinding::Limit {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// A part to save (a 24-sided column of radius 0.5 from y = -2 to 0) under a rotation root at (0, 1, 0), its blink
// zone, and a grinder whose small blink box (a child of the grinder) is moved about.
class GrindLimitBlinkTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        material->SetColor(start);
        GameObject* root = Make("Rotation_root");
        root->transform()->SetPosition({0, 1, 0});
        part = Make("Column_Base", root);
        part->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Column());
        part->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials({material});
        blink = GrindLimitBlink::Setup(GrindableType::None, *part, *root->transform());
        GameObject* grinder = Make("Grinder");
        // Switched off: it would sweep for parts to cut every frame, and the zone needs only its presence.
        grinder->AddComponent<Grinders::Grinder>()->SetEnabled(false);
        box = Make("Blink_box", grinder);
        box->AddComponent<Engine::BoxCollider>()->SetSize(Vector3::one * 0.05F);
        MoveBoxTo({5, 0, 0});
    }

    static std::shared_ptr<Engine::Mesh> Column() {
        return Engine::Testing::Generated(
            "lathe", nlohmann::json::parse(R"({"profile": [[0, -2], [0.5, -2], [0.5, 0], [0, 0]], "segments": 24})"));
    }

    // Puts the blink box at a point in the rotation root's space and runs a few frames (fixed steps among them).
    void MoveBoxTo(const Vector3& local) {
        box->transform()->SetPosition(local + Vector3(0, 1, 0));
        for (int i = 0; i < 6; ++i) {
            Frame();
        }
    }

    const Engine::Color start{0.1F, 0.2F, 0.3F, 1.0F};
    std::shared_ptr<Engine::Material> material = std::make_shared<Engine::Material>("Standard", "Body");
    GameObject* part = nullptr;
    GameObject* box = nullptr;
    GrindLimitBlink* blink = nullptr;
};

TEST_F(GrindLimitBlinkTest, TheZoneHoldsTheCornersOfThePartsHullOnly) {
    const auto& partMesh = part->GetComponent<Engine::MeshFilter>()->sharedMesh();
    const auto* shape = blink->GetComponent<Engine::MeshCollider>();
    ASSERT_NE(shape, nullptr);
    EXPECT_TRUE(shape->convex());
    EXPECT_TRUE(shape->isTrigger());
    const auto& zoneMesh = shape->sharedMesh();
    ASSERT_NE(zoneMesh, nullptr);
    EXPECT_NE(zoneMesh, partMesh);
    // The column's seams, normals and cap centres give it many more vertices than its 48 corners.
    EXPECT_LT(zoneMesh->vertexCount(), partMesh->vertexCount());
    // Each corner is one of the part's points, to the hull computer's precision (far below the shape's margin).
    for (const Vector3& corner : zoneMesh->vertices()) {
        const bool onPart = std::any_of(partMesh->vertices().begin(), partMesh->vertices().end(),
                                        [&corner](const Vector3& v) { return Vector3::Distance(v, corner) < 1e-3F; });
        EXPECT_TRUE(onPart) << corner.x << " " << corner.y << " " << corner.z;
    }
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(zoneMesh->bounds().min()[axis], partMesh->bounds().min()[axis], 1e-3F) << axis;
        EXPECT_NEAR(zoneMesh->bounds().max()[axis], partMesh->bounds().max()[axis], 1e-3F) << axis;
    }
}

TEST_F(GrindLimitBlinkTest, AFlatPartKeepsItsPoints) {
    Engine::MeshData flat;
    flat.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0.5F, 0, 0.5F}};
    flat.subMeshes = {{0, 4, 1, 1, 4, 2, 2, 4, 3, 3, 4, 0}};
    GameObject* sheet = Make("Sheet_Base");
    sheet->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::Testing::FromData(flat));
    GrindLimitBlink* zone = GrindLimitBlink::Setup(GrindableType::None, *sheet, *sheet->transform());
    const auto& mesh = zone->GetComponent<Engine::MeshCollider>()->sharedMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->vertices(), flat.vertices);
}

TEST_F(GrindLimitBlinkTest, TheGrinderBlinksThePartWhereverItTouchesItAndLeavingRestoresTheColour) {
    const Engine::Color blinkColor = Data::DataHub::Instance().Grindables()->LimitBlinkColor();
    ASSERT_NE(blinkColor, start);
    const struct {
        Vector3 at; // the blink box's centre, in the rotation root's space
        bool touches;
    } cases[] = {
        {{0.45F, -1.0F, 0.0F}, true},    // inside the side, by a corner
        {{0.466F, -1.0F, 0.061F}, true}, // inside the side, half-way between two corners
        {{0.3F, -1.97F, 0.3F}, true},    // inside the bottom's rim
        {{0.6F, -1.0F, 0.0F}, false},    // beside the side
        {{0.39F, -1.0F, 0.39F}, false},  // off a corner of the column, inside its box
        {{0.0F, 0.1F, 0.0F}, false},     // above the top
        {{0.0F, -2.1F, 0.0F}, false},    // below the bottom
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << " " << c.at.y << " " << c.at.z);
        MoveBoxTo(c.at);
        EXPECT_EQ(blink->IsContactingGrinder(), c.touches);
        // The blink swings the colour away from where it started.
        EXPECT_EQ(material->color() != start, c.touches);
        MoveBoxTo({5, 0, 0});
        EXPECT_FALSE(blink->IsContactingGrinder());
        EXPECT_EQ(material->color(), start);
    }
}

} // namespace
} // namespace Brindle::Grinding::Limit
