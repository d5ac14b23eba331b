/*
 * Exercises AssetLink, which turns an asset id or path into a loadable resource or a streaming
 * file, together with the AsyncOperationExtension routines that advance frame by frame. The tests
 * write an id map under the fixture's content root or register resources with AddFile, then
 * compare paths, log lines and callbacks. Deferred answers are collected in a local vector and
 * arrive only during Frame(), so the checks placed before and after a Frame() pin down the timing.
 */
#include "framework/data/assets/AssetLink.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "framework/data/assets/AsyncOperationExtension.h"
#include "tests/framework/data/ContentRootFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace DataTests {
namespace {

using AssetLinkTest = ContentRootTest;

TEST_F(AssetLinkTest, PathsFollowFromTheAssetIdMap) {
    // The map has to be on disk before the first lookup, because GUIDMapper reads it once and
    // keeps what it found.
    Write("StreamingAssets/guids", R"({"music": "Assets/Sounds/Resources/Music/theme.ogg",
                                       "voice": "Assets/StreamingAssets/voice/a.caf",
                                       "plain": "Assets/Sounds/Resources/Music/theme",
                                       "dotted": "Assets/Resources/v1.2/Music/theme"})");
    AssetLink music;
    music.SetAssetGUID("music");
    EXPECT_EQ(music.FullPath(), "Assets/Sounds/Resources/Music/theme.ogg");
    // The resource path is the part after the Resources folder without its extension:
    // "Assets/Sounds/Resources/Music/theme.ogg" gives "Music/theme". Name() is the last part of
    // that, "theme".
    EXPECT_EQ(music.ResourcePath(), "Music/theme");
    EXPECT_EQ(music.Name(), "theme");
    EXPECT_TRUE(music.IsResource());
    EXPECT_FALSE(music.IsStreamingAsset());
    EXPECT_EQ(music.CachedWWWStreamingAssetPath(), "");

    AssetLink voice;
    voice.SetAssetGUID("voice");
    EXPECT_FALSE(voice.IsResource());
    EXPECT_EQ(voice.StreamingAssetPath(), root / "StreamingAssets/voice/a.caf");
    // The slash operator binds tighter than plus, so the path is joined first and the prefix then
    // goes before the whole of it. The file keeps its extension here, unlike a resource path.
    EXPECT_EQ(voice.CachedWWWStreamingAssetPath(), "jar:file://" + root / "StreamingAssets/voice/a.caf");
    EXPECT_EQ(voice.Name(), "a");

    // A name without an extension, and a dot in a folder name, keep the whole path.
    AssetLink plain;
    plain.SetAssetGUID("plain");
    EXPECT_EQ(plain.ResourcePath(), "Music/theme");
    EXPECT_EQ(plain.Name(), "theme");
    AssetLink dotted;
    dotted.SetAssetGUID("dotted");
    // Cutting at the last dot of the whole path would leave just "v1", so the dot has to be looked
    // for in the last path part alone.
    EXPECT_EQ(dotted.ResourcePath(), "v1.2/Music/theme");

    // An id that the map lacks links nothing, and the lookup is kept: it is logged once.
    AssetLink missing;
    missing.SetAssetGUID("gone");
    EXPECT_FALSE(missing.IsAssetExists());
    EXPECT_FALSE(missing.IsResource());
    EXPECT_FALSE(missing.IsStreamingAsset());
    EXPECT_EQ(missing.GetAsset(), nullptr);
    EXPECT_EQ(Infos().back(), "GUIDMapper.Log can't find path for Guid : gone");
    const std::size_t lines = Infos().size();
    (void)missing.FullPath();
    EXPECT_EQ(Infos().size(), lines);
}

TEST_F(AssetLinkTest, AResourceLinkLoadsCopiesAndUnloads) {
    // The file is registered as .json while the link below names a .prefab. They still meet,
    // because the link's resource path drops the extension and both come down to "Prefabs/Thing".
    Engine::Resources::AddFile("Prefabs/Thing.json", R"({"template": {"name": "Thing"}})");
    AssetLink link("Assets/Resources/Prefabs/Thing.prefab");
    EXPECT_FALSE(link.IsLoaded());
    const std::shared_ptr<Engine::Object> asset = link.GetAsset();
    ASSERT_NE(asset, nullptr);
    EXPECT_TRUE(link.IsLoaded());
    EXPECT_EQ(link.GetAsset(), asset);

    Engine::GameObject* copy = link.GetInstance();
    ASSERT_NE(copy, nullptr);
    // GetInstance() hands out a copy, which the engine marks with "(Clone)", and not the loaded
    // asset itself.
    EXPECT_EQ(copy->name(), "Thing(Clone)");

    link.Dispose();
    EXPECT_FALSE(link.IsLoaded());
    // A resource link has no web request to return, yet asking for one still loads the asset. That
    // is why IsLoaded() is true again on the next line although Dispose() had just cleared it.
    EXPECT_EQ(link.GetWWW(), nullptr);
    EXPECT_TRUE(link.IsLoaded());

    Engine::Resources::AddFile("Texts/Note.txt", "hello");
    AssetLink text("Assets/Resources/Texts/Note.txt");
    EXPECT_NE(std::dynamic_pointer_cast<Engine::TextAsset>(text.GetAsset()), nullptr);
    // A text asset loads like any other resource but is no GameObject, so asking for an instance
    // throws instead of returning null.
    EXPECT_THROW((void)text.GetInstance(), Runtime::NotSupportedError);
}

TEST_F(AssetLinkTest, AsynchronousLoadsAlwaysAnswer) {
    Engine::Resources::AddFile("Prefabs/Thing.json", R"({"template": {"name": "Thing"}})");
    AssetLink link("Assets/Resources/Prefabs/Thing.json");
    // The callbacks below hold this vector by reference, so it must stay alive until the last
    // Frame() of the test has run.
    std::vector<std::string> calls;
    link.GetAssetAsync([&calls](const std::shared_ptr<Engine::Object>& asset) {
        calls.push_back(asset == nullptr ? "none" : asset->name());
    });
    // Even a resource that is already registered does not answer inside the call; the callback
    // waits for the next frame.
    EXPECT_TRUE(calls.empty());
    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"Thing"});
    EXPECT_TRUE(link.IsLoaded());

    // Loaded: LoadAsync does not call back, the Get forms answer at once.
    link.LoadAsync([&calls] { calls.push_back("loaded again"); });
    link.GetInstanceAsync([&calls](Engine::GameObject* copy) { calls.push_back(copy->name()); });
    // The copy arrived without a Frame(), and "loaded again" is absent. A caller that must be told
    // in either case should use a Get form, as LoadAsync() stays silent on a link that is loaded.
    EXPECT_EQ(calls, (std::vector<std::string>{"Thing", "Thing(Clone)"}));

    // A link of neither kind answers at once, with none.
    AssetLink nothing("Assets/Elsewhere/x.png");
    // The path has neither a Resources nor a StreamingAssets folder, so there is nothing to wait
    // for. Here LoadAsync() does call back, unlike on a loaded link, and the Get forms pass null.
    nothing.LoadAsync([&calls] { calls.push_back("neither"); });
    nothing.GetAssetAsync([&calls](const std::shared_ptr<Engine::Object>& asset) {
        calls.push_back(asset == nullptr ? "no asset" : "asset");
    });
    nothing.GetWWWAsync([&calls](const std::shared_ptr<Engine::WebRequest>& request) {
        calls.push_back(request == nullptr ? "no request" : "request");
    });
    nothing.GetInstanceAsync(
        [&calls](Engine::GameObject* copy) { calls.push_back(copy == nullptr ? "no copy" : "copy"); });
    EXPECT_EQ(calls,
              (std::vector<std::string>{"Thing", "Thing(Clone)", "neither", "no asset", "no request", "no copy"}));

    // A resource that is not there: the callback comes with none, and the link may be gone by then.
    auto gone = std::make_unique<AssetLink>("Assets/Resources/Prefabs/Missing.prefab");
    gone->GetAssetAsync([&calls](const std::shared_ptr<Engine::Object>& asset) {
        calls.push_back(asset == nullptr ? "missing" : "found");
    });
    gone.reset();
    Frame();
    EXPECT_EQ(calls.back(), "missing");
}

using AsyncOperationExtensionTest = ContentRootTest;

TEST_F(AsyncOperationExtensionTest, RoutinesCallBackOnceAndForgetTheirHandles) {
    int steps = 0;
    std::vector<std::string> calls;
    // A step returns true while work remains. The first one runs inside StartRoutine(), so steps
    // is 1 on return; the first Frame() makes it 2, and the second makes it 3, where 3 < 3 is
    // false and the completion callback runs.
    const auto handle = AsyncOperationExtension::StartRoutine([&steps] { return ++steps < 3; },
                                                              [&calls] { calls.push_back("iterator"); });
    ASSERT_TRUE(handle.has_value());
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(AsyncOperationExtension::AllCoroutines().size(), 1U);
    Frame();
    EXPECT_TRUE(calls.empty());
    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"iterator"});
    EXPECT_TRUE(AsyncOperationExtension::AllCoroutines().empty());

    // Work that is over at the first step calls back at once and leaves no handle.
    EXPECT_FALSE(AsyncOperationExtension::StartRoutine([] { return false; }, [&calls] { calls.push_back("at once"); })
                     .has_value());
    EXPECT_EQ(calls.back(), "at once");
    EXPECT_TRUE(AsyncOperationExtension::AllCoroutines().empty());

    // A stopped routine never calls back.
    const auto stopped = AsyncOperationExtension::StartRoutine([] { return true; }, [&calls] { calls.push_back("x"); });
    AsyncOperationExtension::StopRoutine(stopped);
    // The handle is dropped by StopRoutine() itself, without waiting for a frame.
    EXPECT_TRUE(AsyncOperationExtension::AllCoroutines().empty());
    Frame();
    EXPECT_EQ(calls.back(), "at once");

    // Many short routines leave nothing behind.
    for (int i = 0; i < 50; ++i) {
        // The empty braces pass no completion callback, which StartRoutine() accepts. None of
        // these requests ends in its first step, so all 50 handles are held until a single Frame()
        // clears them.
        AsyncOperationExtension::StartRoutine(Engine::Resources::LoadAsync<Engine::Object>("Nothing"), {});
    }
    EXPECT_EQ(AsyncOperationExtension::AllCoroutines().size(), 50U);
    Frame();
    EXPECT_TRUE(AsyncOperationExtension::AllCoroutines().empty());
}

TEST_F(AsyncOperationExtensionTest, TheRunnerSurvivesSceneLoadsAndIsMadeAgainWhenDestroyed) {
    int calls = 0;
    // This step never reports an end, so its callback cannot add to the count; it only keeps a
    // routine on the runner while the scene changes.
    AsyncOperationExtension::StartRoutine([] { return true; }, [&calls] { ++calls; });
    Engine::SceneManager::LoadScene("Next");
    auto* runner = Engine::GameObject::Find("AsyncOperationBehaviour");
    ASSERT_NE(runner, nullptr);
    Engine::Object::DestroyImmediate(runner);
    // Work that ends at once gives no handle, but a runner exists again afterwards, so
    // StartRoutine() makes one even when no frame is needed. The count of 1 comes from this
    // routine alone.
    EXPECT_TRUE(AsyncOperationExtension::StartRoutine([] { return false; }, [&calls] { ++calls; }) == std::nullopt);
    EXPECT_EQ(calls, 1);
    EXPECT_NE(Engine::GameObject::Find("AsyncOperationBehaviour"), nullptr);
}

} // namespace
} // namespace DataTests
