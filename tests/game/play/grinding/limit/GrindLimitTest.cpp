#include "game/play/grinding/limit/GrindLimit.h"

#include "engine/core/GameObject.h"
#include "engine/core/math/Ray.h"
#include "engine/core/math/Vector4.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/services/DataHub.h"
#include "game/services/ServicesHub.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/engine/mesh/MeshFixture.h"

namespace Brindle::Grinding::Limit {
namespace {

using Engine::GameObject;
using Engine::Vector3;

class GrindLimitTest : public Engine::Testing::EngineTest {
protected:
    void TearDown() override {
        Engine::Shader::ResetGlobals();
        EngineTest::TearDown();
    }

    // A grindable root at `position` whose model's mesh object holds `mesh` with its top at the root's origin.
    GrindLimit* MakeGrindable(const std::string& name, const Vector3& position, std::shared_ptr<Engine::Mesh> mesh,
                              GameObject*& meshObject) {
        GameObject* root = Make("Grindable_root_" + name);
        root->transform()->SetPosition(position);
        meshObject = Make(name + "_Base", root);
        meshObject->AddComponent<Engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
        meshObject->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials({body});
        return root->AddComponent<GrindLimit>();
    }

    static std::shared_ptr<Engine::Mesh> Column() {
        return Engine::Testing::Generated(
            "lathe", nlohmann::json::parse(R"({"profile": [[0, -4], [0.5, -4], [0.5, 0], [0, 0]], "segments": 24})"));
    }

    static std::size_t SceneObjectsNamed(const std::string& prefix) {
        std::size_t count = 0;
        for (Engine::Transform* node : Engine::Object::FindObjectsOfType<Engine::Transform>()) {
            count += node->gameObject()->name().rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return count;
    }

    std::shared_ptr<Engine::Material> body = std::make_shared<Engine::Material>("Standard", "Body");
};

TEST_F(GrindLimitTest, TheZoneAndSectionMeasureThePartToSaveAndTheLineStandsOnItsTop) {
    GameObject* meshObject = nullptr;
    GrindLimit* limit = MakeGrindable("Column", {0, 5, 0}, Column(), meshObject);
    const auto mesh = meshObject->GetComponent<Engine::MeshFilter>()->sharedMesh();
    limit->Initialize(*meshObject, 0.25F);
    // 4 tall with ratio 0.25: the part to save is 3 tall, from -4 to -1.
    EXPECT_NEAR(limit->SafeLocalZone().center.y, -2.5F, 1e-4F);
    EXPECT_NEAR(limit->SafeLocalZone().extents.y, 1.5F, 1e-4F);
    EXPECT_NEAR(limit->SafeLocalZone().extents.x, 0.5F, 1e-3F);
    ASSERT_TRUE(limit->Section().has_value());
    EXPECT_FALSE(limit->Section()->SortedSectionVertices().empty());
    for (const float angle : {0.0F, 100.0F, 275.0F}) {
        EXPECT_NEAR(limit->Section()->GetExtent(angle), 0.5F, 0.01F) << angle;
    }
    for (const Vector3& vertex : limit->Section()->SortedSectionVertices()) {
        EXPECT_NEAR(vertex.y, -1.0F, 1e-4F);
    }
    // The grindable's own mesh is untouched; the invisible copy and its pieces are gone after the frame.
    EXPECT_EQ(meshObject->GetComponent<Engine::MeshFilter>()->sharedMesh(), mesh);
    EXPECT_GT(SceneObjectsNamed("Splitted_copy_"), 0U);
    // The copy only measures: the physics never meets it or its pieces (the grindable here has no shapes at all).
    Engine::RaycastHit hit;
    EXPECT_FALSE(Engine::Physics::Raycast(Engine::Ray({0.1F, 10, 0}, Vector3::down), hit))
        << (hit.collider ? hit.collider->gameObject()->name() : "");
    Frame();
    EXPECT_EQ(SceneObjectsNamed("Splitted_copy_"), 0U);
    const float width = Data::DataHub::Instance().Grindables()->LimitLineWidth();
    const Engine::Vector4 origin = Engine::Shader::GetGlobalVector("_LimitZoneOrigin");
    EXPECT_NEAR(origin.y, 5.0F - 1.0F + width * 0.5F, 1e-4F);
    EXPECT_EQ(origin.w, 0.0F);
    EXPECT_NEAR(Engine::Shader::GetGlobalVector("_LimitZoneNormal").y, 1.0F, 1e-6F);
}

TEST_F(GrindLimitTest, SplitsThatLeaveNoOutlineGiveAnEmptySectionInsteadOfFailing) {
    // Two blocks with a gap at half the height: the plane divides the mesh but crosses no face, so no cap forms.
    Engine::MeshData data;
    const auto box = Engine::Testing::Generated("box");
    Engine::Testing::Append(data, *box, {0, -0.5F, 0});
    Engine::Testing::Append(data, *box, {0, -3.5F, 0});
    GameObject* gapObject = nullptr;
    GrindLimit* gap = MakeGrindable("Gap", {0, 0, 0}, Engine::Testing::FromData(data), gapObject);
    ASSERT_NO_THROW(gap->Initialize(*gapObject, 0.5F));
    ASSERT_TRUE(gap->Section().has_value());
    EXPECT_EQ(gap->Section()->GetExtent(10.0F), 0.0F);
    // A limit at the very bottom (a record outside its range) cuts nothing at all: there are no pieces to read,
    // and the whole mesh counts as the part to save.
    GameObject* columnObject = nullptr;
    GrindLimit* column = MakeGrindable("Column", {0, 0, 0}, Column(), columnObject);
    ASSERT_NO_THROW(column->Initialize(*columnObject, 1.0F));
    EXPECT_EQ(column->Section()->GetExtent(10.0F), 0.0F);
    EXPECT_NEAR(column->SafeLocalZone().max().y, 0.0F, 1e-5F);
    EXPECT_NEAR(column->SafeLocalZone().min().y, -4.0F, 1e-5F);
    Frame();
    EXPECT_EQ(SceneObjectsNamed("Splitted_copy_"), 0U);
}

TEST_F(GrindLimitTest, OnlyTheGrindableBeingGroundWritesTheLine) {
    // The later grindable's root wakes first, so without the rule the parked one would write last.
    GameObject* secondMesh = nullptr;
    GrindLimit* second = MakeGrindable("Second", {10, 0, 0}, Column(), secondMesh);
    GameObject* firstMesh = nullptr;
    GrindLimit* first = MakeGrindable("First", {-10, 0, 0}, Column(), firstMesh);
    first->Initialize(*firstMesh, 0.25F);
    Frame();
    EXPECT_EQ(Engine::Shader::GetGlobalVector("_LimitZoneOrigin").x, -10.0F);
    Gx::Services::ServicesHub::Instance().GameEventService()->GetGrindEvents().FinishGrind({});
    EXPECT_FALSE(first->IsWritingLimitLine());
    second->Initialize(*secondMesh, 0.25F);
    Frame();
    EXPECT_TRUE(second->IsWritingLimitLine());
    EXPECT_EQ(Engine::Shader::GetGlobalVector("_LimitZoneOrigin").x, 10.0F);
}

} // namespace
} // namespace Brindle::Grinding::Limit
