/*
 * Exercises helpers that search, change, copy and destroy scene objects, and one set that handles
 * lightmap textures on materials. Most tests share a small tree from the fixture, with one
 * inactive object at its deepest level to show which helpers look past inactive objects. Starting
 * values are chosen to differ from the expected results, so a helper that did nothing would be
 * noticed. Destruction takes effect at the next frame, so the liveness checks run both before and
 * after one.
 */
#include "framework/util/SceneObjectExtension.h"
#include "engine/assets/Material.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/util/ArrayExtension.h"
#include "framework/util/EngineObjectExtension.h"
#include "framework/util/MaterialExtension.h"
#include "framework/util/ObjectExtension.h"
#include "framework/util/TransformExtension.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace UtilTests {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using Engine::Testing::Recorder;

class SceneObjectExtensionTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = Make("root");
        a = Make("a", root);
        a1 = Make("a1", a, false);
        b = Make("b", root);
    }
    void TearDown() override {
        // Templates registered by a test are dropped here so that later tests cannot load them.
        Engine::Resources::Reset();
        EngineTest::TearDown();
    }

    // root { a { a1 (inactive) }, b }
    GameObject* root = nullptr;
    GameObject* a = nullptr;
    GameObject* a1 = nullptr;
    GameObject* b = nullptr;
};

TEST_F(SceneObjectExtensionTest, SearchesWalkTheHierarchyInactiveObjectsIncluded) {
    Recorder* inA1 = AddRecorder(a1, "a1");
    Recorder* inB = AddRecorder(b, "b");
    // The walk goes down a branch before moving to the next sibling, so a1, deeper but under the
    // first child, comes before b. Its being inactive does not hide it.
    EXPECT_EQ(SceneObjectExtension::FindComponentInChildren<Recorder>(root), inA1);
    EXPECT_EQ(SceneObjectExtension::FindComponentInChildren<Recorder>(nullptr), nullptr);
    std::vector<Recorder*> all;
    SceneObjectExtension::FindComponentsInChildren(root, all);
    EXPECT_EQ(all, (std::vector<Recorder*>{inA1, inB}));

    // The root and a get their recorders only now; earlier they would have been the first matches
    // of the downward searches.
    Recorder* inRoot = AddRecorder(root, "root");
    Recorder* inA = AddRecorder(a, "a");
    // FindComponentInParent begins with the object itself, while GetComponentOnlyInParent begins
    // one level up and so answers null for the root.
    EXPECT_EQ(SceneObjectExtension::FindComponentInParent<Recorder>(a1), inA1);
    EXPECT_EQ(SceneObjectExtension::GetComponentOnlyInParent<Recorder>(a1), inA);
    EXPECT_EQ(SceneObjectExtension::GetComponentOnlyInParent<Recorder>(root), nullptr);
    EXPECT_EQ(SceneObjectExtension::GetComponentOnlyInParent(a1, Runtime::TypeOf<Engine::Transform>()), a->transform());
    // The upward search passes over an inactive ancestor, so it now reaches the root's recorder,
    // although the downward searches include inactive objects.
    a->SetActive(false);
    EXPECT_EQ(SceneObjectExtension::GetComponentOnlyInParent<Recorder>(a1), inRoot);
}

TEST_F(SceneObjectExtensionTest, RequiredComponentsAndLayers) {
    Engine::Ref<Recorder> cache;
    // The object has no recorder yet, so one is added to it and stored in the cache that the
    // caller passes in.
    Recorder* made = SceneObjectExtension::GetRequiredComponent(b, cache);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(cache.Get(), made);
    // A live cache wins over the object argument: the recorder on b comes back and nothing is
    // added to a. Callers therefore need a separate cache for each object.
    EXPECT_EQ(SceneObjectExtension::GetRequiredComponent(a, cache), made) << "a live cache is answered as it is";
    EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
    // Destroying the component leaves the cache pointing at something dead, which must count as
    // empty. The next call adds a new recorder, and b again has exactly one.
    Engine::Object::DestroyImmediate(made);
    Recorder* again = SceneObjectExtension::GetRequiredComponent(b, cache);
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(b->GetComponents<Recorder>().size(), 1U);

    SceneObjectExtension::SetLayerRecursively(root, 5);
    for (const GameObject* each : {root, a, a1, b}) {
        EXPECT_EQ(each->layer(), 5) << each->name();
    }

    auto* renderer = a1->AddComponent<Engine::MeshRenderer>();
    auto* other = root->AddComponent<Engine::MeshRenderer>();
    // The order gets a value of its own first, so it can be seen to survive the call that gives
    // only a layer. This renderer sits on an inactive object, which the walk must reach too.
    renderer->SetSortingOrder(7);
    SceneObjectExtension::SetSortingLayerRecursively(root, 3);
    EXPECT_EQ(renderer->sortingLayerID(), 3);
    EXPECT_EQ(renderer->sortingOrder(), 7);
    SceneObjectExtension::SetSortingLayerRecursively(root, 4, 2);
    EXPECT_EQ(other->sortingLayerID(), 4);
    EXPECT_EQ(renderer->sortingOrder(), 2);

    // Canvases take the layer, and the order only when one is given.
    auto* canvas = b->AddComponent<Engine::Canvas>();
    canvas->sortingOrder = 6;
    SceneObjectExtension::SetSortingLayerRecursively(root, 2);
    EXPECT_EQ(canvas->sortingLayerID, 2);
    EXPECT_EQ(canvas->sortingOrder, 6);
    SceneObjectExtension::SetSortingLayerRecursively(root, 1, 9);
    EXPECT_EQ(canvas->sortingLayerID, 1);
    EXPECT_EQ(canvas->sortingOrder, 9);
}

TEST_F(SceneObjectExtensionTest, FillParentCoversTheParentRectangleOnlyForRectTransforms) {
    root->AddComponent<Engine::Canvas>();
    auto* parentRect = a->AddComponent<Engine::RectTransform>();
    parentRect->SetSizeDelta(Engine::Vector2(200, 100));
    auto* rect = a1->AddComponent<Engine::RectTransform>();
    // Anchors, size, position and scale all start away from the filled state, so each of them has
    // to be changed by FillParent.
    rect->SetAnchorMin(Engine::Vector2(0.5F, 0.5F));
    rect->SetAnchorMax(Engine::Vector2(0.5F, 0.5F));
    rect->SetSizeDelta(Engine::Vector2(10, 10));
    rect->SetAnchoredPosition(Engine::Vector2(30, -20));
    a1->transform()->SetLocalScale(Vector3(2, 3, 1));
    EngineObjectExtension::FillParent(a1->transform());
    EXPECT_TRUE(rect->anchorMin() == Engine::Vector2(0, 0));
    EXPECT_TRUE(rect->anchorMax() == Engine::Vector2(1, 1));
    EXPECT_TRUE(rect->offsetMin() == Engine::Vector2(0, 0));
    EXPECT_TRUE(rect->offsetMax() == Engine::Vector2(0, 0));
    EXPECT_TRUE(ExactlyEqual(a1->transform()->localScale(), Vector3::one));
    // With the anchors at the parent's corners and no offsets, the rectangle takes the parent's
    // size of 200 by 100 in place of its own 10 by 10.
    EXPECT_NEAR(rect->rect().width, 200.0F, 1e-4F);
    EXPECT_NEAR(rect->rect().height, 100.0F, 1e-4F);

    // A plain transform is left alone.
    b->transform()->SetLocalScale(Vector3(2, 2, 2));
    EngineObjectExtension::FillParent(b->transform());
    // A null transform is accepted and ignored.
    EngineObjectExtension::FillParent(nullptr);
    EXPECT_TRUE(ExactlyEqual(b->transform()->localScale(), Vector3(2, 2, 2)));
}

TEST_F(SceneObjectExtensionTest, ResetsScalesAndCoordinates) {
    a->transform()->SetLocalPosition(Vector3(1, 2, 3));
    a->transform()->SetLocalRotation(Engine::Quaternion::Euler(Vector3(10, 20, 30)));
    a->transform()->SetLocalScale(Vector3(2, 2, 2));
    EngineObjectExtension::LocalReset(a->transform());
    EXPECT_TRUE(ExactlyEqual(a->transform()->localPosition(), Vector3::zero));
    EXPECT_TRUE(ExactlyEqual(a->transform()->localScale(), Vector3::one));

    // Setting one coordinate keeps the others: the reset left zeros, so only z changes, and the
    // later change of x leaves z at 7.
    TransformExtension::SetLocalPositionZ(a->transform(), 7);
    EXPECT_TRUE(ExactlyEqual(a->transform()->localPosition(), Vector3(0, 0, 7)));
    TransformExtension::SetGlobalPositionX(a->transform(), 9);
    EXPECT_NEAR(a->transform()->position().x, 9, 1e-5F);
    EXPECT_NEAR(a->transform()->position().z, 7, 1e-5F);
    // The parent is moved and scaled so that local and global values differ. To stand at (0, 0, 1)
    // with a global scale of one, b needs the local position (-2.5, 0, 1) and the local scale
    // (0.5, 0.25, 1).
    root->transform()->SetPosition(Vector3(5, 0, 0));
    root->transform()->SetLocalScale(Vector3(2, 4, 1));
    b->transform()->SetLocalScale(Vector3(9, 9, 9));
    EngineObjectExtension::GlobalReset(b->transform(), 1);
    EXPECT_TRUE(b->transform()->position() == Vector3(0, 0, 1));
    EXPECT_TRUE(b->transform()->lossyScale() == Vector3::one);
    // A zero axis of the parent cannot be undone: that component keeps its value instead of becoming infinite.
    root->transform()->SetLocalScale(Vector3(2, 0, 1));
    // Each axis is the wanted scale divided by the parent's: 4 / 2 gives 2 and 4 / 1 gives 4. The
    // y axis would divide by zero, so it keeps the 0.25 left by the reset above, and its global
    // scale stays 0.
    EngineObjectExtension::SetGlobalScale(b->transform(), Vector3(4, 4, 4));
    EXPECT_TRUE(ExactlyEqual(b->transform()->localScale(), Vector3(2, 0.25F, 4)));
    EXPECT_TRUE(b->transform()->lossyScale() == Vector3(4, 0, 4));
    // The path runs from the root down with a slash before each name; null gives an empty string.
    EXPECT_EQ(TransformExtension::FullTransformName(a1->transform()), "/root/a/a1");
    EXPECT_EQ(TransformExtension::FullTransformName(root->transform()), "/root");
    EXPECT_EQ(TransformExtension::FullTransformName(nullptr), "");
}

TEST_F(SceneObjectExtensionTest, CopiesLookupsAndLiveness) {
    Engine::Resources::AddFile("Prefabs/Marker.json", R"({"template": {"name": "Marker"}})");
    // The second argument becomes the parent of the copy. A path with no template answers null,
    // and so does asking for a component that the template lacks.
    GameObject* marker = EngineObjectExtension::Instantiate<GameObject>("Prefabs/Marker", b->transform());
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->transform()->parent(), b->transform());
    EXPECT_EQ(EngineObjectExtension::Instantiate<GameObject>("Prefabs/None", nullptr), nullptr);
    EXPECT_EQ(EngineObjectExtension::Instantiate<Recorder>("Prefabs/Marker", nullptr), nullptr);

    Recorder* inactive = AddRecorder(a1, "a1");
    // At first the only recorder is on an inactive object, and it is accepted. Once b has one, the
    // active one is preferred although a1 comes earlier in the tree.
    EXPECT_EQ(EngineObjectExtension::GetRootComponent<Recorder>(Engine::SceneManager::GetActiveScene()), inactive);
    Recorder* active = AddRecorder(b, "b");
    EXPECT_EQ(EngineObjectExtension::GetRootComponent<Recorder>(Engine::SceneManager::GetActiveScene()), active);
    EXPECT_EQ(EngineObjectExtension::GetRootComponent<Recorder>(Engine::SceneManager::GetPersistentScene()), nullptr);

    // Taken while b is alive, because after the destruction only the reference can tell that the
    // object is gone; the plain pointer b must not be followed then.
    const Engine::Ref<GameObject> bRef(b);
    const std::vector<Engine::Ref<GameObject>> objects{root, a};
    EXPECT_TRUE(ArrayExtension::ArrayContains(&objects, Engine::Ref<GameObject>(a)));
    EXPECT_FALSE(ArrayExtension::ArrayContains(&objects, bRef));
    const std::vector<Engine::Ref<GameObject>> same{root, a};
    EXPECT_TRUE(ArrayExtension::ArrayEqual(&objects, &same));

    EXPECT_FALSE(ObjectExtension::IsNull(bRef));
    // SafeDestroy only schedules the destruction: the object still counts as alive until the frame
    // has run.
    EngineObjectExtension::SafeDestroy(b);
    EXPECT_FALSE(ObjectExtension::IsNull(bRef));
    Frame();
    EXPECT_TRUE(ObjectExtension::IsNull(bRef));
    EXPECT_FALSE(ArrayExtension::ArrayContains(&objects, bRef));
    // The first pair would differ, a dead b against root, but it is skipped and the second pair
    // matches, so the lists count as equal.
    const std::vector<Engine::Ref<GameObject>> withDead{bRef, a};
    const std::vector<Engine::Ref<GameObject>> other{root, a};
    EXPECT_TRUE(ArrayExtension::ArrayEqual(&withDead, &other)) << "a destroyed element is not compared";
    EXPECT_FALSE(
        ArrayExtension::ArrayEqual(&objects, static_cast<const std::vector<Engine::Ref<GameObject>>*>(nullptr)));
    EXPECT_TRUE(ObjectExtension::IsNull(static_cast<const int*>(nullptr)));
    // For ordinary pointers only the pointer matters, so a value of 0 behind a valid address is
    // not null.
    const int plain = 0;
    EXPECT_FALSE(ObjectExtension::IsNull(&plain));
}

TEST(MaterialExtensionTest, LightmapTextures) {
    Engine::Material lightmapped("Standard");
    auto texture = std::make_shared<Engine::Texture2D>(1, 1);
    EXPECT_EQ(MaterialExtension::GetLightmapTexture(lightmapped), nullptr);
    // The material has neither texture property yet, so the setter must leave it alone and not
    // create one.
    MaterialExtension::SetLightmapTexture(lightmapped, texture);
    EXPECT_FALSE(lightmapped.HasProperty("_Lightmap"));

    // Setting a null texture is enough to give the material the property. With both present, the
    // lightmap goes into "_Lightmap" and "_AO" stays empty, yet the material still counts as an AO
    // material.
    lightmapped.SetTexture("_Lightmap", nullptr);
    lightmapped.SetTexture("_AO", nullptr);
    MaterialExtension::SetLightmapTexture(lightmapped, texture);
    EXPECT_EQ(lightmapped.GetTexture("_Lightmap"), texture);
    EXPECT_EQ(lightmapped.GetTexture("_AO"), nullptr);
    EXPECT_TRUE(MaterialExtension::IsAOMaterial(lightmapped));

    Engine::Material occlusion("Standard");
    // With only "_AO" present, the setter falls back to it and the getter reads from the same
    // place.
    occlusion.SetTexture("_AO", nullptr);
    MaterialExtension::SetLightmapTexture(occlusion, texture);
    EXPECT_EQ(MaterialExtension::GetLightmapTexture(occlusion), texture);
}

} // namespace
} // namespace UtilTests
