// The render components as templates name them: every field each header lists reaches the component, and
// references between them resolve.

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/render/Render.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

// A component of the game's kind that keeps references to renderers by their base type.
class RendererHolder : public Behaviour {
public:
    BRINDLE_OBJECT(RendererHolder)
    Ref<Renderer> any;
    Ref<Renderer> skinned;
    // The names listed here are the keys that a template's "fields" object uses, so they must
    // match the JSON in the test below.
    BRINDLE_FIELDS(RendererHolder, BRINDLE_FIELD(any), BRINDLE_FIELD(skinned))
};
BRINDLE_TYPE(RendererHolder, "Tests", "RendererHolder");
// Registers the component so that a template can create it by its type name.
BRINDLE_COMPONENT(RendererHolder);

// Keeps the assets in memory: each test loads from JSON text registered under a path, not from
// files on disk. Resources is static, so it is reset both before and after a test to keep entries
// from leaking between tests.
class RenderContentTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::Reset();
        // Registered with the .json ending but referred to without it, as "Materials/Red".
        Resources::AddFile("Materials/Red.json",
                           R"({"material": {"shader": "Unlit/Color", "colors": {"_Color": [1, 0, 0]}}})");
        Resources::AddFile("Materials/Sky.json", R"({"material": {"shader": "Skybox/Gradient"}})");
        Resources::AddFile("Meshes/Cube.json", R"({"mesh": {"generator": "box"}})");
    }
    void TearDown() override {
        Resources::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(RenderContentTest, TemplatesSetEveryRenderComponentField) {
    // One template covers all the components, one child object for each group. Values use the
    // forms templates accept: enum and layer names as strings, colours and rectangles as arrays,
    // assets by path and other objects by "ref".
    Resources::AddFile("Prefabs/Scene.json", R"({"template": {
        "name": "Scene",
        "children": [
            {"name": "Camera", "components": [
                {"type": "Camera", "fields": {"clearFlags": "SolidColor", "backgroundColor": [0, 0, 1],
                    "cullingMask": ["Default", "UI"], "orthographic": true, "orthographicSize": 3,
                    "fieldOfView": 45, "nearClipPlane": 0.1, "farClipPlane": 50, "rect": [0, 0, 1, 0.5],
                    "depth": 2}},
                {"type": "Skybox", "fields": {"material": {"asset": "Materials/Sky"}}}]},
            {"name": "Sun", "components": [
                {"type": "Light", "fields": {"type": "Directional", "color": [1, 1, 0.5], "intensity": 0.8,
                    "shadows": "Soft"}}]},
            {"name": "Cube_Base", "components": [
                {"type": "MeshFilter", "fields": {"sharedMesh": {"asset": "Meshes/Cube"}}},
                {"type": "Engine.MeshRenderer", "enabled": false, "fields": {
                    "sharedMaterials": [{"asset": "Materials/Red"}, null], "receiveShadows": false,
                    "shadowCastingMode": "Off", "sortingOrder": 3}}]},
            {"name": "Body", "components": [
                {"type": "SkinnedMeshRenderer", "fields": {"sharedMesh": {"asset": "Meshes/Cube"},
                    "rootBone": {"ref": "Body/Hips", "component": "Transform"},
                    "localBounds": {"center": [0, 1, 0], "size": [1, 2, 1]}}}],
             "children": [{"name": "Hips"}]}]}})");

    GameObject* scene = Instantiate(Resources::LoadOrThrow<Template>("Prefabs/Scene"));
    Transform* root = scene->transform();

    auto* camera = root->Find("Camera")->GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->clearFlags(), CameraClearFlags::SolidColor);
    // The template gives three numbers for the colour, and the missing alpha becomes 1.
    EXPECT_EQ(camera->backgroundColor(), Color(0, 0, 1, 1));
    // Layer names turn into bits: Default is layer 0 and UI is layer 5, so the mask is 1 + 32 =
    // 33.
    EXPECT_EQ(camera->cullingMask(), (1 << 0) | (1 << 5));
    EXPECT_TRUE(camera->orthographic());
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 3);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 45);
    EXPECT_FLOAT_EQ(camera->nearClipPlane(), 0.1F);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 50);
    EXPECT_EQ(camera->rect(), Rect(0, 0, 1, 0.5F));
    EXPECT_FLOAT_EQ(camera->depth(), 2);
    // Asking a component for another one searches the same game object, where the template put the
    // skybox beside the camera.
    auto* sky = camera->GetComponent<Skybox>();
    ASSERT_NE(sky, nullptr);
    // ASSERT ends the test here on a null material, before the next line would dereference it.
    ASSERT_NE(sky->material(), nullptr);
    EXPECT_EQ(sky->material()->shaderName(), "Skybox/Gradient");

    auto* sun = root->Find("Sun")->GetComponent<Light>();
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->type(), LightType::Directional);
    EXPECT_EQ(sun->color(), Color(1, 1, 0.5F, 1));
    EXPECT_FLOAT_EQ(sun->intensity(), 0.8F);
    EXPECT_EQ(sun->shadows(), LightShadows::Soft);

    Transform* cube = root->Find("Cube_Base");
    auto* filter = cube->GetComponent<MeshFilter>();
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(filter->sharedMesh(), nullptr);
    // A box has 6 faces with 4 corners each; they are not shared between faces, because each face
    // needs its own normals.
    EXPECT_EQ(filter->sharedMesh()->vertexCount(), 24);
    // Looked up by the base type, which finds the MeshRenderer even though the template disabled
    // it.
    auto* renderer = cube->GetComponent<Renderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_FALSE(renderer->enabled());
    // The null in the material list keeps its slot, so the count is 2 and the second entry is
    // empty. Dropping it would shift the materials that follow to other slots.
    ASSERT_EQ(renderer->materialCount(), 2);
    EXPECT_EQ(renderer->sharedMaterial()->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(renderer->sharedMaterials()[1], nullptr);
    EXPECT_FALSE(renderer->receiveShadows());
    EXPECT_EQ(renderer->shadowCastingMode(), ShadowCastingMode::Off);
    EXPECT_EQ(renderer->sortingOrder(), 3);

    auto* body = root->Find("Body")->GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(body, nullptr);
    // A "ref" path starts at the template's root, not at the object that holds it, which is why
    // the template says "Body/Hips" and not "Hips".
    EXPECT_EQ(body->rootBone(), root->Find("Body/Hips"));
    // Both the JSON and the Bounds constructor take a centre and a full size, not half extents.
    EXPECT_EQ(body->localBounds(), Bounds(Vector3(0, 1, 0), Vector3(1, 2, 1)));
    EXPECT_EQ(body->sharedMesh(), filter->sharedMesh()) << "one mesh asset, shared";
}

TEST_F(RenderContentTest, AReferenceToARendererTakesAnyRendererKind) {
    // A field typed as the Renderer base is filled by the first renderer of any kind on the named object.
    Resources::AddFile("Prefabs/Pair.json", R"({"template": {
        "name": "Pair",
        "components": [
            {"type": "MeshFilter"}, {"type": "Engine.MeshRenderer"},
            {"type": "RendererHolder", "fields": {"any": {"ref": ""}, "skinned": {"ref": "Body"}}}],
        "children": [{"name": "Body", "components": [{"type": "SkinnedMeshRenderer"}]}]}})");
    GameObject* pair = Instantiate(Resources::LoadOrThrow<Template>("Prefabs/Pair"));
    auto* holder = pair->GetComponent<RendererHolder>();
    ASSERT_NE(holder, nullptr);
    // An empty "ref" names the template's root, which here is also the object that carries the
    // holder.
    EXPECT_EQ(holder->any.Get(), pair->GetComponent<MeshRenderer>());
    EXPECT_EQ(holder->skinned.Get(), pair->transform()->Find("Body")->GetComponent<SkinnedMeshRenderer>());
    // Without this check the comparison above would also pass if the reference and the lookup were
    // both null.
    EXPECT_NE(holder->skinned.Get(), nullptr);
}

} // namespace
} // namespace Engine::Testing
