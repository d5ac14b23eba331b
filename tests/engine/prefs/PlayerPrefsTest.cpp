/*
 * Tests the static settings facade: which store it works on, and at which moments the loop hooks
 * commit its changes. The current store is process-wide state, so the fixture takes it away before
 * each test and puts it back afterwards. Values are written through the facade and then read from
 * the store object itself, or from a second store opened on the same file, which shows what really
 * reached the disk. The last test forks a child process and kills it to prove that finished frames
 * survive.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "engine/core/Loop.h"
#include "engine/core/ManualClock.h"
#include "engine/files/File.h"
#include "engine/files/Paths.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Engine::ApplicationEvent;
using Engine::File;
using Engine::Loop;
using Engine::ManualClock;
using Engine::Paths;
using Engine::PlayerPrefs;
using Engine::PrefsStore;
using TestSupport::TempDirectory;

class PlayerPrefsTest : public ::testing::Test {
protected:
    // SetStore returns the store it replaces. With null set there is none, and the next use opens
    // the default one.
    void SetUp() override { previous = PlayerPrefs::SetStore(nullptr); }
    void TearDown() override {
        // Runs before the members are destroyed, so the facade has let go of the test's store by
        // the time the temporary folder goes.
        PlayerPrefs::SetStore(previous);
        Paths::Reset();
    }

    std::string FilePath() const { return dir / "prefs.sqlite3"; }

    TempDirectory dir;
    std::shared_ptr<PrefsStore> previous;
};

TEST_F(PlayerPrefsTest, TheDefaultStoreLivesInThePersistentDataFolder) {
    // Must come before the first use, because the default store takes its path from here when it
    // is opened.
    Paths::SetDataDirectory(dir / "data");
    PlayerPrefs::SetString("name", "value");
    EXPECT_EQ(PlayerPrefs::Store().FilePath(), dir / "data/prefs.sqlite3");
    PlayerPrefs::Save();
    // Drops the facade's store, so the value below comes from the file through a new one.
    PlayerPrefs::SetStore(nullptr);
    EXPECT_EQ(PrefsStore::OpenFile(dir / "data/prefs.sqlite3")->GetString("name"), "value");
}

TEST_F(PlayerPrefsTest, TheFacadeWorksOnTheStoreSetForIt) {
    const auto store = PrefsStore::InMemory();
    PlayerPrefs::SetStore(store);
    PlayerPrefs::SetInt("i", -3);
    PlayerPrefs::SetFloat("f", 1.25F);
    PlayerPrefs::SetString("s", "text");
    EXPECT_EQ(store->GetInt("i"), -3);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 1.25F);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "text");
    // The key holds text, so reading it as an int gives the default passed in.
    EXPECT_EQ(PlayerPrefs::GetInt("s", 8), 8);
    EXPECT_TRUE(PlayerPrefs::HasKey("i"));
    PlayerPrefs::DeleteKey("i");
    EXPECT_FALSE(store->HasKey("i"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(store->HasKey("s"));

    const auto replaced = PrefsStore::InMemory();
    EXPECT_EQ(PlayerPrefs::SetStore(replaced), store);
    EXPECT_FALSE(PlayerPrefs::HasKey("f"));
}

TEST_F(PlayerPrefsTest, FlushNeverOpensAStore) {
    Paths::SetDataDirectory(dir / "data");
    // No store is set here; a flush that opened the default one would leave its file behind.
    PlayerPrefs::Flush();
    EXPECT_FALSE(File::Exists(dir / "data/prefs.sqlite3"));
}

// The loop commits at the end of a frame with changes, and on pause and quit.
TEST_F(PlayerPrefsTest, TheLoopCommitsAtFrameEndPauseAndQuit) {
    const auto store = PrefsStore::OpenFile(FilePath());
    PlayerPrefs::SetStore(store);
    const auto clock = std::make_shared<ManualClock>();
    Loop loop(clock);
    // Registered before the writer, yet the flush still runs after it, since the order follows the
    // frame's phases.
    PlayerPrefs::RegisterHooks(loop);

    // A behaviour-like hook earlier in the frame writes a value; the flush at the frame's end commits it.
    loop.AddHook(Engine::FramePhase::Render, "writer", [] { PlayerPrefs::SetInt("frame", 1); });
    clock->Advance(1.0 / 60.0);
    loop.RunFrame();
    EXPECT_FALSE(store->HasUnsavedChanges());
    // A second store on the file sees only committed values.
    EXPECT_EQ(PrefsStore::OpenFile(FilePath())->GetInt("frame"), 1);

    PlayerPrefs::SetInt("paused", 2);
    loop.SendApplicationPause(false);
    EXPECT_TRUE(store->HasUnsavedChanges()) << "resuming does not commit";
    loop.SendApplicationPause(true);
    EXPECT_FALSE(store->HasUnsavedChanges());

    PlayerPrefs::SetInt("quit", 3);
    loop.SendApplicationQuit();
    EXPECT_FALSE(store->HasUnsavedChanges());
    const auto reopened = PrefsStore::OpenFile(FilePath());
    EXPECT_EQ(reopened->GetInt("paused"), 2);
    EXPECT_EQ(reopened->GetInt("quit"), 3);
}

// A game killed outright keeps what the frames before the kill committed, and only loses the changes of the
// frame it was in.
TEST_F(PlayerPrefsTest, AKilledGameKeepsEveryFinishedFrame) {
    // The child sends one byte through this pipe once its frame is finished, so the kill cannot
    // come too early.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const std::string path = FilePath();
    // The child must never return from this block, or it would go on running the tests as a second
    // copy. It ends by _exit or by the signal.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child process: a game that sets keys during one frame, then more that no frame end commits.
        ::close(ready[0]);
        try {
            // Opened after the fork, since an SQLite connection must not be carried across one.
            PlayerPrefs::SetStore(PrefsStore::OpenFile(path));
            const auto clock = std::make_shared<ManualClock>();
            Loop loop(clock);
            PlayerPrefs::RegisterHooks(loop);
            loop.AddHook(Engine::FramePhase::Render, "writer", [] {
                PlayerPrefs::SetInt("level", 12);
                PlayerPrefs::SetFloat("volume", 0.75F);
                PlayerPrefs::SetString("player", "Ёжик");
            });
            clock->Advance(1.0 / 60.0);
            loop.RunFrame();
            // Set after the frame's end, so no flush follows it before the kill.
            PlayerPrefs::SetInt("unfinished frame", 1);
        } catch (...) {
            ::_exit(1);
        }
        const char done = 'x';
        if (::write(ready[1], &done, 1) != 1) {
            ::_exit(1);
        }
        // Waits for the kill; pause returns after a handled signal, hence the loop.
        for (;;) {
            ::pause();
        }
    }
    ::close(ready[1]);
    char done = 0;
    // Blocks until the byte comes, or gives 0 if the child exited first. That end is only seen
    // because the parent closed its own write end above.
    const ssize_t got = ::read(ready[0], &done, 1);
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    // The child is reaped before the byte is checked, so a failed start leaves no process behind.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(got, 1) << "the child failed before it was killed";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    const auto reopened = PrefsStore::OpenFile(path);
    EXPECT_EQ(reopened->GetInt("level"), 12);
    EXPECT_EQ(reopened->GetFloat("volume"), 0.75F);
    EXPECT_EQ(reopened->GetString("player"), "Ёжик");
    EXPECT_FALSE(reopened->HasKey("unfinished frame"));
}

} // namespace
