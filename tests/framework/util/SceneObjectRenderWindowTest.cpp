// SceneObjectExtension::Render drawing a hierarchy into a real (hidden) window, read back pixel by pixel.

#include "engine/assets/MeshGenerators.h"
#include "engine/core/math/Quaternion.h"
#include "framework/util/SceneObjectExtension.h"
#include "tests/engine/render/WindowFixture.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace UtilTests {
namespace {

using Engine::Color;
using Engine::Vector3;

constexpr int kHiddenLayer = 8;

class SceneObjectRenderWindowTest : public Engine::Testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        camera = MakeCamera("Camera", Color::blue);
        camera->gameObject()->SetTag("MainCamera");
        // The camera pass itself draws none of the hierarchy: only Render does.
        camera->SetCullingMask(~(1 << kHiddenLayer));
    }

    // A 0.5 box with an unlit material of the colour, as a child of `parent` at `offset`.
    Engine::GameObject* Box(const std::string& name, Engine::GameObject* parent, const Vector3& offset,
                            const Color& color) {
        Engine::GameObject* object = Make(name, parent);
        object->SetLayer(kHiddenLayer);
        object->transform()->SetLocalPosition(offset);
        const Engine::MeshParameters parameters(nlohmann::json{{"size", {0.5F, 0.5F, 0.5F}}});
        object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::MeshGenerators::Generate("box", parameters));
        auto material = std::make_shared<Engine::Material>("Unlit/Color");
        material->SetColor(color);
        object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
        return object;
    }

    void DrawHierarchy(Engine::GameObject* root, const Vector3& position, const Engine::Quaternion& rotation,
                       const Vector3& scale = Vector3::one) {
        Engine::Graphics::RenderCameras();
        SceneObjectExtension::Render(root, position, rotation, scale);
        pixels = Engine::Graphics::ReadPixels(width, height);
    }

    Engine::Camera* camera = nullptr;
};

TEST_F(SceneObjectRenderWindowTest, TheHierarchyIsDrawnTurnedAsAWhole) {
    Engine::GameObject* root = Make("Root");
    root->SetLayer(kHiddenLayer);
    root->transform()->SetPosition(Vector3(5, 5, 0));
    Box("Centre", root, Vector3::zero, Color::red);
    Box("Arm", root, Vector3(1, 0, 0), Color::green);

    // Without a turn: the centre at the given position, the arm one to the right of it.
    DrawHierarchy(root, Vector3::zero, Engine::Quaternion::identity);
    EXPECT_TRUE(Near(AtWorld(*camera, Vector3(0, 0, 0)), Color::red));
    EXPECT_TRUE(Near(AtWorld(*camera, Vector3(1, 0, 0)), Color::green));
    EXPECT_TRUE(Near(AtWorld(*camera, Vector3(0, 1, 0)), Color::blue));

    // A quarter turn about z carries the arm round with the root: it is drawn above the centre, not beside it.
    DrawHierarchy(root, Vector3::zero, Engine::Quaternion::Euler(Vector3(0, 0, 90)));
    EXPECT_TRUE(Near(AtWorld(*camera, Vector3(0, 0, 0)), Color::red));
    EXPECT_TRUE(Near(AtWorld(*camera, Vector3(0, 1, 0)), Color::green));
    EXPECT_TRUE(Near(AtWorld(*camera, Vector3(1, 0, 0)), Color::blue));

    // Scaled by 2 the arm's offset doubles too.
    DrawHierarchy(root, Vector3(-1, 0, 0), Engine::Quaternion::identity, Vector3(2, 2, 2));
    EXPECT_TRUE(Near(AtWorld(*camera, Vector3(-1, 0, 0)), Color::red));
    EXPECT_TRUE(Near(AtWorld(*camera, Vector3(1, 0, 0)), Color::green));
}

TEST_F(SceneObjectRenderWindowTest, AReplacementShaderDrawsForOneCallOnly) {
    Engine::GameObject* root = Make("Root");
    root->SetLayer(kHiddenLayer);
    Engine::GameObject* box = Box("Centre", root, Vector3::zero, Color::red);
    SceneObjectExtension::replaceShader = "Unlit/Shader+SkipRender";
    DrawHierarchy(root, Vector3::zero, Engine::Quaternion::identity);
    SceneObjectExtension::replaceShader.clear();
    EXPECT_TRUE(Near(AtWorld(*camera, Vector3::zero), Color::blue));
    EXPECT_EQ(box->GetComponent<Engine::MeshRenderer>()->sharedMaterial()->shaderName(), "Unlit/Color");
    DrawHierarchy(root, Vector3::zero, Engine::Quaternion::identity);
    EXPECT_TRUE(Near(AtWorld(*camera, Vector3::zero), Color::red));
}

} // namespace
} // namespace UtilTests
