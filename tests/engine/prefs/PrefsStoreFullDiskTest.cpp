#include "engine/prefs/PrefsStore.h"

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace {

using Engine::CaptureLogSink;
using Engine::LogType;
using Engine::PrefsStore;

// A file system of 2 MiB of its own (tmpfs), mounted for the test's life, so that a full disk is a real ENOSPC
// and filling it touches nothing else. Mounting needs root; without it the tests are skipped.
class SmallDisk {
public:
    SmallDisk() {
        mounted_ = ::mount("tmpfs", folder_.Path().c_str(), "tmpfs", 0, "size=2m") == 0;
        if (!mounted_) {
            problem_ = std::strerror(errno);
        }
    }
    ~SmallDisk() {
        if (mounted_) {
            ::umount2(folder_.Path().c_str(), MNT_DETACH);
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const noexcept { return mounted_; }
    const std::string& problem() const noexcept { return problem_; }
    std::string operator/(const std::string& name) const { return folder_ / name; }

    std::uint64_t FreeBytes() const {
        struct statvfs info {};
        ::statvfs(folder_.Path().c_str(), &info);
        return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
    }
    // Writes a file of up to `bytes` (all the free space by default) and gives how much it took.
    std::uint64_t Fill(const std::string& name, std::uint64_t bytes = UINT64_MAX) const {
        const int fd = ::open((*this / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const std::vector<char> block(4096, 'f');
        std::uint64_t written = 0;
        while (written < bytes) {
            const ssize_t got = ::write(fd, block.data(), block.size());
            if (got <= 0) {
                break;
            }
            written += static_cast<std::uint64_t>(got);
        }
        ::close(fd);
        return written;
    }

private:
    TestSupport::TempDirectory folder_;
    bool mounted_ = false;
    std::string problem_;
};

// A text of 16 KiB that differs for each `round`, so each save writes several pages.
std::string Payload(int round) {
    return std::to_string(round) + std::string(16 * 1024, static_cast<char>('a' + round % 26));
}

std::uintmax_t SizeOr0(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

class PrefsStoreFullDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!disk.mounted()) {
            GTEST_SKIP() << "a small file system could not be mounted (" << disk.problem()
                         << "); the full-disk tests need root";
        }
    }
    std::string StorePath() const { return disk / "prefs.sqlite3"; }
    bool Logged(LogType type, const std::string& text) const {
        for (const std::string& line : log->Messages(type)) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    SmallDisk disk;
    std::shared_ptr<CaptureLogSink> log = std::make_shared<CaptureLogSink>();
    Engine::ScopedLogSink sink{log};
};

// With far less free space than the write-ahead log would grow to, every save of a long run still succeeds: the
// log stays small, so it never fills the disk.
TEST_F(PrefsStoreFullDiskTest, ANearlyFullDiskKeepsTakingEverySave) {
    auto store = PrefsStore::OpenFile(StorePath());
    for (int key = 0; key < 8; ++key) {
        store->SetString("key" + std::to_string(key), Payload(key));
    }
    store->Save();
    ASSERT_FALSE(store->HasUnsavedChanges());
    const std::uint64_t keepFree = 1024 * 1024;
    disk.Fill("filler", disk.FreeBytes() - keepFree);

    constexpr int kRounds = 300;
    int saved = 0;
    for (int round = 0; round < kRounds; ++round) {
        store->SetString("key" + std::to_string(round % 8), Payload(round));
        store->Save();
        saved += store->HasUnsavedChanges() ? 0 : 1;
    }
    EXPECT_EQ(saved, kRounds);
    EXPECT_LT(SizeOr0(StorePath() + "-wal"), 512U * 1024U);
    EXPECT_TRUE(log->Messages(LogType::Error).empty());
}

// A save that does not fit a full disk fails, says so in plain words, and leaves the log emptied; as soon as a
// commit fits again, saving goes on with every change kept.
TEST_F(PrefsStoreFullDiskTest, SavingResumesAsSoonAsACommitFits) {
    auto store = PrefsStore::OpenFile(StorePath());
    store->SetString("key", Payload(0));
    store->Save();
    disk.Fill("spare", 256 * 1024);
    disk.Fill("filler");

    store->SetString("key", Payload(1));
    store->SetString("other", Payload(2));
    store->Save();
    ASSERT_TRUE(store->HasUnsavedChanges());
    EXPECT_TRUE(Logged(LogType::Error, "The disk is full"));
    EXPECT_EQ(SizeOr0(StorePath() + "-wal"), 0U) << "a commit that failed for space empties the log";

    std::filesystem::remove(disk / "spare");
    store->Save();
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_TRUE(Logged(LogType::Log, "are saved to '" + StorePath() + "' again"));
    store.reset();
    std::filesystem::remove(disk / "filler");
    const auto reopened = PrefsStore::OpenFile(StorePath());
    EXPECT_EQ(reopened->GetString("key"), Payload(1));
    EXPECT_EQ(reopened->GetString("other"), Payload(2));
}

// A store found on a full disk is read as it stands, so the progress stays visible; play goes on in memory and
// reaches the file once there is space.
TEST_F(PrefsStoreFullDiskTest, AFullDiskStillShowsTheStoredProgressAndKeepsPlay) {
    {
        auto store = PrefsStore::OpenFile(StorePath());
        store->SetInt("level", 7);
        store->SetString("name", "grinder");
        store->Save();
    }
    disk.Fill("filler");

    auto store = PrefsStore::OpenFile(StorePath());
    EXPECT_EQ(store->GetInt("level"), 7);
    EXPECT_EQ(store->GetString("name"), "grinder");
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_TRUE(Logged(LogType::Error, "The disk is full, so the stored settings in '" + StorePath() + "'"));
    EXPECT_TRUE(Logged(LogType::Error, "saved as soon as there is space on the disk again"));

    store->SetInt("level", 8);
    store->Save();
    EXPECT_TRUE(store->HasUnsavedChanges());
    std::filesystem::remove(disk / "filler");
    store->Save();
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_TRUE(store->IsPersistent());
    store.reset();
    const auto reopened = PrefsStore::OpenFile(StorePath());
    EXPECT_EQ(reopened->GetInt("level"), 8);
    EXPECT_EQ(reopened->GetString("name"), "grinder");
}

} // namespace
