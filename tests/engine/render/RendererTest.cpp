/*
 * Checks the sharing and copying rules of materials and meshes, the list of enabled renderers and
 * the bounds, on live objects without drawing a frame. The material and mesh accessors change
 * state: the first access on a renderer or filter puts a private copy in place of its shared
 * asset, so the order of calls in a test decides which object later checks see. Pointers are
 * compared to tell a copy from its source, names and values to show what was carried over.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/MeshGenerators.h"
#include "engine/render/Render.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>

namespace Engine::Testing {
namespace {

// GoogleTest builds a new fixture object for each test, so `red` and `blue` start fresh and a test
// may change them freely.
class RendererTest : public EngineTest {
protected:
    // Compares addresses in the static list and never follows the pointer.
    static bool IsEnabled(const Renderer* renderer) {
        const auto& enabled = Renderer::Enabled();
        return std::find(enabled.begin(), enabled.end(), renderer) != enabled.end();
    }

    // The second argument is the name alone; no colour is set here, so the test that checks
    // colours sets one first.
    std::shared_ptr<Material> red = std::make_shared<Material>("Standard", "Red");
    std::shared_ptr<Material> blue = std::make_shared<Material>("Standard", "Blue");
};

TEST_F(RendererTest, MaterialIsACopyMadeOnFirstAccessThatBecomesTheSharedMaterial) {
    red->SetColor(Color(1, 0, 0, 1));
    auto* first = Make("First")->AddComponent<MeshRenderer>();
    auto* second = Make("Second")->AddComponent<MeshRenderer>();
    first->SetSharedMaterial(red);
    second->SetSharedMaterial(red);

    // Taking the copy has already changed `first`: its shared slot now holds the copy, while
    // `second` still holds `red`.
    const std::shared_ptr<Material> own = first->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, red);
    EXPECT_EQ(own->name(), "Red (Instance)");
    EXPECT_EQ(own->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(first->sharedMaterial(), own);
    EXPECT_EQ(first->material(), own) << "later accesses return the same copy";

    own->SetColor(Color(0, 1, 0, 1));
    EXPECT_EQ(red->color(), Color(1, 0, 0, 1)) << "the shared material is untouched";
    EXPECT_EQ(second->sharedMaterial(), red) << "other renderers keep sharing it";

    // A shared material set later is shared again, and the next access copies it.
    first->SetSharedMaterial(blue);
    const std::shared_ptr<Material> ownBlue = first->material();
    EXPECT_NE(ownBlue, blue);
    EXPECT_EQ(ownBlue->name(), "Blue (Instance)");
}

TEST_F(RendererTest, MaterialsCopyEveryEntryOnceAndSetMaterialTakesTheGivenObjectAsOwn) {
    auto* renderer = Make("Model")->AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer->material(), nullptr) << "no material, no copy";
    EXPECT_EQ(renderer->sharedMaterial(), nullptr);

    // The null in the middle checks that an empty slot stays empty and that the entry after it
    // keeps its index.
    renderer->SetSharedMaterials({red, nullptr, blue});
    const auto copies = renderer->materials();
    ASSERT_EQ(copies.size(), 3U);
    EXPECT_NE(copies[0], red);
    EXPECT_EQ(copies[1], nullptr);
    EXPECT_NE(copies[2], blue);
    EXPECT_EQ(renderer->sharedMaterials(), copies);
    EXPECT_EQ(renderer->materials(), copies) << "a second call copies nothing";
    EXPECT_EQ(renderer->material(), copies[0]);

    auto given = std::make_shared<Material>("Unlit/Color", "Given");
    // Replaces the first entry and, unlike SetSharedMaterial, makes the object the renderer's own,
    // so the next access returns it without copying. The count stays at three.
    renderer->SetMaterial(given);
    EXPECT_EQ(renderer->material(), given);
    EXPECT_EQ(renderer->materialCount(), 3);
}

TEST_F(RendererTest, ACloneSharesTheMaterialsAndMakesItsOwnCopyOnFirstAccess) {
    GameObject* original = Make("Model");
    original->AddComponent<MeshFilter>();
    auto* renderer = original->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(red);
    // The copy is made before cloning, so the clone receives `own` and not `red`.
    const std::shared_ptr<Material> own = renderer->material();
    renderer->SetReceiveShadows(false);
    renderer->SetShadowCastingMode(ShadowCastingMode::TwoSided);

    GameObject* clone = Instantiate(original);
    auto* cloned = clone->GetComponent<MeshRenderer>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->sharedMaterial(), own);
    EXPECT_FALSE(cloned->receiveShadows());
    EXPECT_EQ(cloned->shadowCastingMode(), ShadowCastingMode::TwoSided);
    // The clone inherited the pointer but not the ownership: `own` counts as shared for it, so its
    // first access copies again.
    const std::shared_ptr<Material> cloneOwn = cloned->material();
    EXPECT_NE(cloneOwn, own) << "the copy belongs to the original renderer only";
    EXPECT_EQ(renderer->material(), own);
}

TEST_F(RendererTest, OnlyEnabledRenderersOfActiveObjectsAreListed) {
    GameObject* parent = Make("Parent");
    GameObject* child = Make("Child", parent);
    auto* renderer = child->AddComponent<MeshRenderer>();
    EXPECT_TRUE(IsEnabled(renderer));
    EXPECT_TRUE(renderer->isDrawn());

    renderer->SetEnabled(false);
    EXPECT_FALSE(IsEnabled(renderer));
    renderer->SetEnabled(true);
    // The renderer's own flag stays on here; an inactive ancestor is enough to take it off the
    // list, and reactivating the parent brings it back without touching the renderer.
    parent->SetActive(false);
    EXPECT_FALSE(IsEnabled(renderer));
    EXPECT_FALSE(renderer->isDrawn());
    parent->SetActive(true);
    EXPECT_TRUE(IsEnabled(renderer));

    Object::DestroyImmediate(child);
    // This was the single renderer of the test, so the list must be empty; `renderer` points to a
    // destroyed object by now.
    EXPECT_TRUE(Renderer::Enabled().empty());
}

TEST_F(RendererTest, BoundsFollowTheMeshAndTheTransform) {
    GameObject* object = Make("Box");
    auto* renderer = object->AddComponent<MeshRenderer>();
    object->transform()->SetPosition(Vector3(5, 0, 0));
    EXPECT_EQ(renderer->bounds(), Bounds(Vector3(5, 0, 0), Vector3::zero)) << "nothing to draw: a point box";

    MeshParameters parameters(nlohmann::json{{"size", {2, 4, 6}}});
    object->AddComponent<MeshFilter>()->SetSharedMesh(MeshGenerators::Generate("box", parameters));
    object->transform()->SetLocalScale(Vector3(2, 1, 1));
    object->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    // Size (2, 4, 6) scaled on x to (4, 4, 6), then turned about y: x and z swap.
    EXPECT_EQ(renderer->bounds(), Bounds(Vector3(5, 0, 0), Vector3(6, 4, 4)));

    auto* skinned = Make("Skinned")->AddComponent<SkinnedMeshRenderer>();
    GameObject* bone = Make("Bone");
    bone->transform()->SetPosition(Vector3(0, 10, 0));
    // The skinned renderer's own object stays at the origin, so a centre at y = 10 can come only
    // from the bone.
    skinned->SetRootBone(bone->transform());
    skinned->SetSharedMesh(MeshGenerators::Generate("box"));
    EXPECT_EQ(skinned->bounds(), Bounds(Vector3(0, 10, 0), Vector3::one)) << "the mesh's bounds at the root bone";
    skinned->SetLocalBounds(Bounds(Vector3(0, 1, 0), Vector3(2, 2, 2)));
    // The local bounds just set replace the mesh's: centre 1 plus the bone's height 10 gives 11.
    EXPECT_EQ(skinned->bounds(), Bounds(Vector3(0, 11, 0), Vector3(2, 2, 2)));
    Object::DestroyImmediate(bone);
    EXPECT_EQ(skinned->rootBone(), nullptr);
    EXPECT_EQ(skinned->bounds(), Bounds(Vector3(0, 1, 0), Vector3(2, 2, 2))) << "a dead root bone: its own place";
}

TEST_F(RendererTest, MeshIsAPerFilterCopyMadeOnFirstAccess) {
    auto shared = MeshGenerators::Generate("box");
    shared->SetName("Cube");
    auto* first = Make("First")->AddComponent<MeshFilter>();
    auto* second = Make("Second")->AddComponent<MeshFilter>();
    first->SetSharedMesh(shared);
    second->SetSharedMesh(shared);

    const std::shared_ptr<Mesh> own = first->mesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name(), "Cube Instance");
    EXPECT_EQ(own->vertexCount(), shared->vertexCount());
    EXPECT_EQ(first->sharedMesh(), own);
    EXPECT_EQ(first->mesh(), own);
    own->Clear();
    // 24 is four vertices for each of the six faces of the box.
    EXPECT_EQ(shared->vertexCount(), 24) << "the shared mesh keeps its vertices";
    EXPECT_EQ(second->sharedMesh(), shared);

    GameObject* clone = Instantiate(first->gameObject());
    auto* clonedFilter = clone->GetComponent<MeshFilter>();
    EXPECT_EQ(clonedFilter->sharedMesh(), own) << "a clone shares the mesh";
    EXPECT_NE(clonedFilter->mesh(), own) << "and copies it on its first mesh access";

    auto* empty = Make("Empty")->AddComponent<MeshFilter>();
    ASSERT_NE(empty->mesh(), nullptr) << "a filter without a mesh gets an empty one";
    EXPECT_EQ(empty->mesh()->vertexCount(), 0);
}

} // namespace
} // namespace Engine::Testing
