/*
 * Projects a decal template onto a box in a live scene and examines the mesh that results, in
 * world space. The fixture puts the box on a child of the target, so the projection has to search
 * below the object it is given. One test follows a decal through its shape, its parent and its
 * visibility, stepping a frame after each change of the renderer. The other checks that a miss or
 * an unfit template leaves no object behind.
 */
#include "MeshFixture.h"

#include "engine/assets/Template.h"
#include "engine/mesh/Decal.h"
#include "engine/mesh/DecalProjector.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "runtime/Errors.h"
#include "tests/engine/core/EngineFixture.h"

namespace Engine::Testing {
namespace {

class DecalProjectorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        target = Make("Boss");
        body = Make("Body", target);
        // Raised by 1, the unit box spans y from 0.5 to 1.5, with its front face at z = -0.5.
        body->transform()->SetLocalPosition({0, 1, 0});
        body->AddComponent<MeshFilter>()->SetSharedMesh(Generated("box"));
        renderer = body->AddComponent<MeshRenderer>();
    }

    // The decal's 0.4 by 0.4 size sets the footprint the tests measure. Without the decal
    // component the template still parses, and the error comes only from projecting it.
    static std::shared_ptr<Template> DecalTemplate(bool withDecal = true) {
        return Template::Parse(withDecal ? R"({"template": {"name": "Dent", "components": [
                                               {"type": "Engine.Decal", "fields": {"size": [0.4, 0.4, 0.2]}},
                                               {"type": "Engine.MeshRenderer"}]}})"
                                         : R"({"template": {"name": "Dent", "components": [
                                               {"type": "Engine.MeshRenderer"}]}})",
                               "Dent");
    }

    GameObject* target = nullptr;
    GameObject* body = nullptr;
    MeshRenderer* renderer = nullptr;
};

TEST_F(DecalProjectorTest, TheDecalCoversTheFacingSurfaceInsideItsBoxAndFollowsTheMesh) {
    // The box's front face is at z = -0.5, around (0, 1).
    GameObject* decal = DecalProjector::Project(*DecalTemplate(), *target, {0.1F, 1.0F, -0.5F}, {0, 0, -1});
    ASSERT_NE(decal, nullptr);
    // The decal hangs under the object that carries the mesh, not under the target passed in,
    // which is why it can follow the body alone.
    EXPECT_EQ(decal->transform()->parent(), body->transform());
    const Mesh& mesh = *decal->GetComponent<MeshFilter>()->sharedMesh();
    // Six indices are two triangles, the fewest that cover a square.
    ASSERT_GE(mesh.triangles().size(), 6U);
    // The mesh is stored in the decal's own space, so its corners are moved to world space before
    // they are compared with the box.
    const Matrix4x4 toWorld = decal->transform()->localToWorldMatrix();
    float area = 0.0F;
    const std::vector<int> triangles = mesh.triangles();
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const Vector3 a = toWorld.MultiplyPoint3x4(mesh.vertices()[static_cast<std::size_t>(triangles[i])]);
        const Vector3 b = toWorld.MultiplyPoint3x4(mesh.vertices()[static_cast<std::size_t>(triangles[i + 1])]);
        const Vector3 c = toWorld.MultiplyPoint3x4(mesh.vertices()[static_cast<std::size_t>(triangles[i + 2])]);
        for (const Vector3& p : {a, b, c}) {
            // On the front face, a hair in front of it, inside the 0.4 square around the point.
            EXPECT_NEAR(p.z, -0.5F, 0.005F);
            EXPECT_LT(p.z, -0.5F);
            EXPECT_LE(std::fabs(p.x - 0.1F), 0.2001F);
            EXPECT_LE(std::fabs(p.y - 1.0F), 0.2001F);
        }
        // Facing out of the box, towards -z.
        EXPECT_LT(Vector3::Cross(b - a, c - a).z, 0.0F);
        area += Vector3::Cross(b - a, c - a).magnitude() * 0.5F;
    }
    // The square covers x from -0.1 to 0.3 and y from 0.8 to 1.2, wholly inside the face, so
    // nothing is trimmed and the area is the full 0.4 * 0.4.
    EXPECT_NEAR(area, 0.16F, 1e-4F);
    for (const Vector2& uv : mesh.uv()) {
        EXPECT_GE(uv.x, -1e-5F);
        EXPECT_LE(uv.x, 1.0F + 1e-5F);
    }
    // It moves with the mesh, and hides while the mesh is not drawn.
    body->transform()->SetLocalPosition({0, 3, 0});
    // Read before any frame has run: parenting alone carries the decal along. It was level with
    // the body's centre, so it lands at the body's new height.
    EXPECT_NEAR(decal->transform()->position().y, 3.0F, 1e-5F);
    // The decal's own enabled flag is read only after a frame, which gives it the chance to take
    // over the state of the body's renderer.
    Frame();
    EXPECT_TRUE(decal->GetComponent<MeshRenderer>()->enabled());
    renderer->SetEnabled(false);
    Frame();
    EXPECT_FALSE(decal->GetComponent<MeshRenderer>()->enabled());
    renderer->SetEnabled(true);
    Frame();
    EXPECT_TRUE(decal->GetComponent<MeshRenderer>()->enabled());
}

TEST_F(DecalProjectorTest, ADecalThatMeetsNothingIsNotMadeAndATemplateNeedsADecal) {
    // Counted before projecting, so that an instance left at the scene's root by a failed
    // projection would raise the number.
    const int roots = static_cast<int>(SceneManager::GetActiveScene().GetRootGameObjects().size());
    EXPECT_EQ(DecalProjector::Project(*DecalTemplate(), *target, {5, 5, 5}, {0, 0, -1}), nullptr);
    EXPECT_EQ(static_cast<int>(SceneManager::GetActiveScene().GetRootGameObjects().size()), roots);
    // This point lies on the front face, so the missing decal component is the only reason to
    // fail.
    EXPECT_THROW(DecalProjector::Project(*DecalTemplate(false), *target, {0, 1, -0.5F}, {0, 0, -1}),
                 Runtime::ArgumentError);
    EXPECT_EQ(static_cast<int>(SceneManager::GetActiveScene().GetRootGameObjects().size()), roots);
}

} // namespace
} // namespace Engine::Testing
