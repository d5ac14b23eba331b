/*
 * Fetches streaming files from the content root through AssetLink and AssetStreaming, once with
 * calls that wait for the result and once with callbacks. The waiting calls return a finished
 * request, while the callbacks need frames, which FramesUntil() runs until the expected answer
 * shows up. A missing file is answered with null and leaves its link unloaded.
 */
#include "engine/net/DownloadHandler.h"
#include "framework/data/assets/AssetLink.h"
#include "framework/data/assets/AssetStreaming.h"
#include "tests/framework/data/ContentRootFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace DataTests {
namespace {

class AssetStreamingThreadedTest : public ContentRootTest {
protected:
    // Runs frames until the condition holds (the request runs on the engine's worker thread).
    template <class Condition> bool FramesUntil(const Condition& condition) {
        // The limit of 2000 rounds, each at least a millisecond long, makes a lost answer fail the
        // test instead of hanging it. The condition is tested once more on return, so an answer
        // from the last frame still counts.
        for (int i = 0; i < 2000 && !condition(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame();
        }
        return condition();
    }
};

TEST_F(AssetStreamingThreadedTest, StreamingLinksFetchTheirFilesAtOnce) {
    Write("StreamingAssets/voice/a.caf", "voice bytes");
    Write("StreamingAssets/guids", R"({"voice": "Assets/StreamingAssets/voice/a.caf",
                                       "lost": "Assets/StreamingAssets/voice/missing.caf"})");
    AssetLink voice;
    voice.SetAssetGUID("voice");
    const std::shared_ptr<Engine::WebRequest> request = voice.GetWWW();
    ASSERT_NE(request, nullptr);
    // No Frame() has run since GetWWW(), so the call itself waited until the bytes were there.
    EXPECT_EQ(request->downloadHandler().text(), "voice bytes");
    // A streaming file is reachable only through its request; the link has no engine object to
    // offer for it.
    EXPECT_EQ(voice.GetAsset(), nullptr);
    voice.Unload();
    // Unload() disposes the request even though the test still holds a pointer to it, so a caller
    // must read the data before unloading.
    EXPECT_TRUE(request->isDisposed());

    AssetLink lost;
    lost.SetAssetGUID("lost");
    EXPECT_EQ(lost.GetWWW(), nullptr);
    EXPECT_FALSE(lost.IsLoaded());
    ASSERT_FALSE(Infos().empty());
    // A search with rfind() from position 0 can match only at the start, so this checks the prefix
    // and leaves the rest of the message open.
    EXPECT_EQ(Infos().back().rfind("AssetLink Error WWW :: ", 0), 0U) << Infos().back();
}

TEST_F(AssetStreamingThreadedTest, StreamingLoadersAnswerLater) {
    Write("StreamingAssets/Textures/a.txt", "later");
    AssetStreaming file(root / "StreamingAssets/Textures/a.txt");
    EXPECT_EQ(file.Name(), "a");
    EXPECT_EQ(file.CachedWWWStreamingAssetPath(), "jar:file://" + root / "StreamingAssets/Textures/a.txt");

    std::vector<std::string> answers;
    file.GetWWWAsync([&answers](const std::shared_ptr<Engine::WebRequest>& request) {
        answers.push_back(request == nullptr ? "none" : request->downloadHandler().text());
    });
    ASSERT_TRUE(FramesUntil([&answers] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<std::string>{"later"});
    EXPECT_TRUE(file.IsLoaded());

    AssetStreaming missing(root / "StreamingAssets/Textures/none.txt");
    missing.GetWWWAsync([&answers](const std::shared_ptr<Engine::WebRequest>& request) {
        answers.push_back(request == nullptr ? "none" : "request");
    });
    // The size is 2 because the answer of the first file is still in the vector.
    ASSERT_TRUE(FramesUntil([&answers] { return answers.size() == 2; }));
    EXPECT_EQ(answers.back(), "none");
    EXPECT_FALSE(missing.IsLoaded());

    AssetStreaming empty("");
    EXPECT_EQ(empty.GetWWW(), nullptr);
    bool answered = false;
    empty.LoadAsync([&answered] { answered = true; });
    // An empty path has nothing to fetch, so the callback runs before LoadAsync() returns and no
    // frame is needed.
    EXPECT_TRUE(answered);
}

} // namespace
} // namespace DataTests
