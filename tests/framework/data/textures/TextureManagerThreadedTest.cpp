/*
 * Checks TextureManager with picture files and with an external loader, for loads that finish
 * within the call and for those that finish later. A later load returns a placeholder texture at
 * once, which is filled in during a Frame() and then passed to the callback. FakeLoader stands for
 * the external side: it notes its calls in a journal and can report results from another thread.
 * The manager keeps its state between calls, so the fixture resets it around each test.
 */
#include "engine/core/MainThreadDispatcher.h"
#include "engine/files/File.h"
#include "framework/data/textures/TextureManager.h"
#include "tests/engine/assets/TestMedia.h"
#include "tests/framework/data/ContentRootFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace DataTests {
namespace {

namespace Media = Engine::Testing::Media;

class TextureManagerThreadedTest : public ContentRootTest {
protected:
    void SetUp() override {
        ContentRootTest::SetUp();
        // Loaders and pending loads are shared by the whole process, so what another test left
        // behind must go before this one counts anything.
        TextureManager::Reset();
        // A 2 x 3 RGBA picture, its top row red.
        const Media::Bytes red{255, 0, 0, 255, 255, 0, 0, 255};
        const Media::Bytes blue{0, 0, 255, 255, 0, 0, 255, 255};
        Engine::Directory::CreateDirectory(root / "StreamingAssets/Textures");
        // One red row over two blue ones makes the picture's orientation visible, and its 2 x 3
        // size differs from the other sizes the tests expect.
        Engine::File::WriteAllBytes(picture, Media::Png(2, 3, 6, {red, blue, blue}));
        Write("StreamingAssets/Textures/broken.png", "not a picture");
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp(), so the manager lets go before the base
        // fixture clears its own state.
        TextureManager::Reset();
        ContentRootTest::TearDown();
    }

    template <class Condition> bool FramesUntil(const Condition& condition) {
        // The sleep gives the worker time to read, and Frame() lets the result reach this thread.
        // After 2000 rounds the loop gives up, so a lost answer fails the test instead of blocking
        // it.
        for (int i = 0; i < 2000 && !condition(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame();
        }
        return condition();
    }

    // Built while the fixture object is constructed, before SetUp(). This works because base
    // members are initialized before derived ones, and it needs root to have its value by then.
    std::string picture = root / "StreamingAssets/Textures/picture.png";
};

TEST_F(TextureManagerThreadedTest, AFileBecomesAClampedTexture) {
    std::vector<std::string> errors;
    const auto record = [&errors](const std::shared_ptr<Engine::Texture2D>&, const std::string& error) {
        errors.push_back(error);
    };
    auto texture = TextureManager::LoadTexture(picture, false, record);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 3);
    // Rows are counted from the bottom, so in a picture three rows high the red top row is y = 2.
    EXPECT_EQ(texture->GetPixel(0, 2), Engine::Color::red);
    EXPECT_EQ(texture->wrapMode(), Engine::TextureWrapMode::Clamp);
    // The callback has run exactly once before LoadTexture() returned, and an empty error text
    // means success.
    EXPECT_EQ(errors, std::vector<std::string>{""});

    // The path as a caller builds it from the data root, with the file prefix, reads the same file.
    EXPECT_EQ(TextureManager::LoadTexture("file://" + picture, false)->width(), 2);
}

TEST_F(TextureManagerThreadedTest, AFileThatCannotBeReadLeavesABlackStandInAndSaysWhy) {
    std::vector<std::string> errors;
    const auto record = [&errors](const std::shared_ptr<Engine::Texture2D>&, const std::string& error) {
        errors.push_back(error);
    };
    for (const std::string& path :
         {root / "StreamingAssets/Textures/missing.png", root / "StreamingAssets/Textures/broken.png"}) {
        auto texture = TextureManager::LoadTexture(path, false, record);
        ASSERT_NE(texture, nullptr);
        // A failed load gives a 4 x 4 black texture instead of null, so callers can draw it
        // without a check. The reason reaches them only through the callback.
        EXPECT_EQ(texture->width(), 4);
        EXPECT_EQ(texture->height(), 4);
        EXPECT_EQ(texture->GetPixel(1, 1), Engine::Color::black);
    }
    ASSERT_EQ(errors.size(), 2U);
    EXPECT_NE(errors[0].find("missing.png"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("is not a picture"), std::string::npos) << errors[1];
    // The missing file is tried first, so its failed fetch leaves the first log line.
    EXPECT_EQ(Infos().front().rfind("AssetLink Error WWW :: ", 0), 0U);
}

TEST_F(TextureManagerThreadedTest, UnloadedTexturesAreFreed) {
    constexpr int kCount = 5;
    // Weak pointers watch the textures without keeping them alive, so they can show whether
    // anything else still owns one.
    std::vector<std::weak_ptr<Engine::Texture2D>> alive;
    std::vector<std::shared_ptr<Engine::Texture2D>> loaded;
    for (int i = 0; i < kCount; ++i) {
        loaded.push_back(TextureManager::LoadTexture(picture, false));
        loaded.push_back(TextureManager::LoadTextureAsync(picture, false, 8, 8));
    }
    for (const auto& texture : loaded) {
        alive.push_back(texture);
    }
    // Each round adds one finished texture and one still loading, so 10 are held but 5 are
    // counted. No Frame() may run before this line, or some of them could already be done.
    EXPECT_EQ(TextureManager::LoadingCount(), static_cast<std::size_t>(kCount));
    for (auto& texture : loaded) {
        // The pointer is taken by reference and set to null, so the loop needs a plain reference
        // to the element. A second owner elsewhere would keep the texture alive.
        TextureManager::UnloadTexture(texture);
        EXPECT_EQ(texture, nullptr);
    }
    EXPECT_EQ(TextureManager::LoadingCount(), 0U);
    for (const auto& texture : alive) {
        // This includes the textures whose requests are still running, so a pending load must not
        // own the texture it is going to fill.
        EXPECT_TRUE(texture.expired());
    }
    // The requests still running end without anything to fill.
    Frame();
    Frame();
    std::shared_ptr<Engine::Texture2D> none;
    // Unloading an empty pointer is allowed and does nothing.
    TextureManager::UnloadTexture(none);
}

TEST_F(TextureManagerThreadedTest, AsynchronousLoadsFillInOnTheMainThread) {
    std::vector<std::string> answers;
    bool onMainThread = false;
    auto texture = TextureManager::LoadTextureAsync(
        picture, false, 16, 8, [&](const std::shared_ptr<Engine::Texture2D>& filled, const std::string& error) {
            onMainThread = Engine::MainThreadDispatcher::Instance()->IsMainThread();
            answers.push_back(error + ":" + std::to_string(filled->width()));
        });
    // The placeholder has the requested 16 x 8 size and can be used at once. It is the same object
    // that later takes on the picture's own size.
    EXPECT_EQ(texture->width(), 16);
    EXPECT_EQ(texture->height(), 8);
    EXPECT_EQ(texture->wrapMode(), Engine::TextureWrapMode::Clamp);
    ASSERT_TRUE(FramesUntil([&answers] { return !answers.empty(); }));
    // The entry is an empty error, a colon and the width. A width of 2 shows that the texture was
    // filled before the callback ran.
    EXPECT_EQ(answers, std::vector<std::string>{":2"});
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(TextureManager::LoadingCount(), 0U);

    auto missing =
        TextureManager::LoadTextureAsync(root / "StreamingAssets/none.png", false, 16, 8,
                                         [&](const std::shared_ptr<Engine::Texture2D>&, const std::string& error) {
                                             answers.push_back(error.empty() ? "no error" : "error");
                                         });
    ASSERT_TRUE(FramesUntil([&answers] { return answers.size() == 2; }));
    EXPECT_EQ(answers.back(), "error");
    EXPECT_EQ(missing->width(), 16);
}

// An external loader that answers from a thread of its own.
class FakeLoader final : public ITextureLoader {
public:
    explicit FakeLoader(std::vector<std::string>& journal) : journal_(journal) {}
    ~FakeLoader() override {
        // Destroying a std::thread that is still joinable ends the program, so leftovers are
        // joined first. ReportFromThread() already removes its own, which normally leaves this
        // loop nothing to do.
        for (std::thread& each : threads) {
            each.join();
        }
    }

    void Init(Callback loadCallback, Callback failCallback) override {
        journal_.push_back("Init");
        // Both callbacks are kept, since the results are reported through them long after Init()
        // has returned.
        onLoad = std::move(loadCallback);
        onFail = std::move(failCallback);
    }
    // The path picks the outcome: "missing" is reported as absent, and anything else exists and is
    // 32 wide. In LoadTexture() below, "zero" yields the handle 0 and other paths 70.
    TextureInfo GetInfo(const std::string& imagePath) override { return {imagePath != "missing", 32, 16}; }
    std::uint64_t LoadTexture(const std::string& imagePath, bool) override { return imagePath == "zero" ? 0 : 70; }
    // Counting up before returning makes the first load 501, then 502 and 503, and the tests rely
    // on these numbers. The same number is the load's id and the texture's first handle.
    std::uint64_t LoadTextureAsync(const std::string&, bool) override { return ++nextId; }
    void ReleaseTexture(std::uint64_t texturePointer) override {
        journal_.push_back("Release " + std::to_string(texturePointer));
    }
    void Deinit() override { journal_.push_back("Deinit"); }

    // Reports the load of `id` with `pointer` from another thread, and waits until it has.
    void ReportFromThread(std::uint64_t id, std::uint64_t pointer, bool fail = false) {
        threads.emplace_back([this, id, pointer, fail] { (fail ? onFail : onLoad)(id, pointer); });
        // Joining right away means the callback has finished when this returns. The test can then
        // check the state without a race, although the report really came from another thread.
        threads.back().join();
        threads.pop_back();
    }

    Callback onLoad;
    Callback onFail;
    std::uint64_t nextId = 500;
    std::vector<std::thread> threads;

private:
    std::vector<std::string>& journal_;
};

TEST_F(TextureManagerThreadedTest, AnExternalLoaderWrapsItsHandles) {
    std::vector<std::string> journal;
    auto first = std::make_shared<FakeLoader>(journal);
    TextureManager::RegisterLoader(first);
    // Registering alone does not start the loader; Init() waits for the first load that needs it.
    EXPECT_TRUE(journal.empty());

    auto texture = TextureManager::LoadTexture("picture", false);
    EXPECT_EQ(journal, std::vector<std::string>{"Init"});
    EXPECT_EQ(texture->width(), 32);
    EXPECT_EQ(texture->nativeHandle(), 70U);
    std::string error;
    auto standIn = TextureManager::LoadTexture(
        "missing", false, [&error](const std::shared_ptr<Engine::Texture2D>&, const std::string& e) { error = e; });
    EXPECT_EQ(standIn->width(), 4);
    EXPECT_EQ(standIn->nativeHandle(), 0U);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(TextureManager::LoadTexture("zero", false)->width(), 4);

    // A texture that never waited for pixels still has its handle released.
    TextureManager::UnloadTexture(texture);
    EXPECT_EQ(journal.back(), "Release 70");

    auto second = std::make_shared<FakeLoader>(journal);
    TextureManager::RegisterLoader(second);
    // The replaced loader is shut down during registration, while the new one is again started
    // only by the next load. Both write to the same journal, so its last entry shows the order.
    EXPECT_EQ(journal.back(), "Deinit");
    (void)TextureManager::LoadTexture("picture", false);
    EXPECT_EQ(journal.back(), "Init");
    // The journal does not say which loader was started; the callback stored in the second one
    // does.
    EXPECT_NE(second->onLoad, nullptr);
}

TEST_F(TextureManagerThreadedTest, ExternalReportsReachTexturesOnTheMainThread) {
    std::vector<std::string> journal;
    auto loader = std::make_shared<FakeLoader>(journal);
    TextureManager::RegisterLoader(loader);
    std::vector<std::string> answers;
    bool onMainThread = false;
    auto texture = TextureManager::LoadTextureAsync(
        "picture", false, 1, 1, [&](const std::shared_ptr<Engine::Texture2D>& filled, const std::string& error) {
            onMainThread = Engine::MainThreadDispatcher::Instance()->IsMainThread();
            answers.push_back(error + ":" + std::to_string(filled->nativeHandle()));
        });
    EXPECT_EQ(texture->nativeHandle(), 501U);
    EXPECT_EQ(TextureManager::LoadingCount(), 1U);

    loader->ReportFromThread(501, 9000);
    // The report takes the load off the pending list on the reporting thread, but the texture
    // keeps its old handle and the callback waits. Both change during the next Frame(), so
    // textures are touched only on the main thread.
    EXPECT_EQ(TextureManager::LoadingCount(), 0U);
    EXPECT_EQ(texture->nativeHandle(), 501U);
    EXPECT_TRUE(answers.empty());
    Frame();
    EXPECT_EQ(texture->nativeHandle(), 9000U);
    // The callback already sees 9000, so the handle is exchanged before it is called.
    EXPECT_EQ(answers, std::vector<std::string>{":9000"});
    EXPECT_TRUE(onMainThread);

    auto failing = TextureManager::LoadTextureAsync(
        "picture", false, 1, 1, [&](const std::shared_ptr<Engine::Texture2D>&, const std::string& error) {
            answers.push_back(error.empty() ? "loaded" : "failed");
        });
    loader->ReportFromThread(502, 0, true);
    Frame();
    EXPECT_EQ(answers.back(), "failed");
    // After a failure the texture keeps the handle it was given at the start, and the 0 from the
    // report is not taken over.
    EXPECT_EQ(failing->nativeHandle(), 502U);

    // A report for a texture unloaded meanwhile finds nothing.
    auto dropped = TextureManager::LoadTextureAsync("picture", false, 1, 1);
    TextureManager::UnloadTexture(dropped);
    // Unloading does not wait for the report: the handle from the start, 503, is released at once.
    EXPECT_EQ(journal.back(), "Release 503");
    loader->ReportFromThread(503, 7);
    Frame();
    EXPECT_EQ(TextureManager::LoadingCount(), 0U);
}

} // namespace
} // namespace DataTests
