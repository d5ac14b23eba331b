// The storage fault harness: a child process saves a model through a file data source and is killed with SIGKILL
// in the middle, and the parent then checks what is left: the newest complete save or the one before it, never
// nothing and never a torn file.
//
// Two ways of stopping the child: at each step of the save sequence in turn (the child kills itself right before
// its n-th file operation of the last save: the write of the temporary file, its commit, the deletion of the
// backup, the two moves, and after the last move), and at random moments of a child that saves in a loop, 40
// times. Every completed save is reported to the parent through a pipe, so the parent knows the newest model that
// a save reported as written.

#include "tests/host/storage/StorageTestModels.h"

#include "engine/core/Debug.h"
#include "engine/files/File.h"
#include "host/serialization/BsonSerializer.h"
#include "host/storage/CommonFileSystemStorage.h"
#include "host/storage/FileSystemDataSource.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace HostTests {

using namespace Modules::Zellum::Storage;
using Modules::Zellum::Serialization::BsonSerializer;

// A stream that kills the process before the write or the commit that is the storage's fatal step.
class KillingStream final : public Modules::Zellum::Io::Stream {
public:
    KillingStream(std::unique_ptr<Modules::Zellum::Io::Stream> inner, std::function<void()> step)
        : inner_(std::move(inner)), step_(std::move(step)) {}
    bool CanRead() const override { return inner_->CanRead(); }
    bool CanWrite() const override { return inner_->CanWrite(); }
    bool CanSeek() const override { return inner_->CanSeek(); }
    std::int64_t Length() const override { return inner_->Length(); }
    std::int64_t Position() const override { return inner_->Position(); }
    void SetPosition(std::int64_t position) override { inner_->SetPosition(position); }
    std::int64_t Seek(std::int64_t offset, Modules::Zellum::Io::SeekOrigin origin) override {
        return inner_->Seek(offset, origin);
    }
    void SetLength(std::int64_t length) override { inner_->SetLength(length); }
    int Read(std::span<std::uint8_t> buffer, int offset, int count) override {
        return inner_->Read(buffer, offset, count);
    }
    void Write(std::span<const std::uint8_t> buffer, int offset, int count) override {
        // Half the bytes first, so that a kill here leaves a temporary file cut in two.
        const int half = count / 2;
        inner_->Write(buffer, offset, half);
        step_();
        inner_->Write(buffer, offset + half, count - half);
    }
    void Flush() override { inner_->Flush(); }
    void Dispose() override {
        step_();
        inner_->Dispose();
    }

private:
    std::unique_ptr<Modules::Zellum::Io::Stream> inner_;
    std::function<void()> step_;
};

// The device's file system, counting the steps of the saves once armed and killing the process at the chosen one.
class KillingStorage final : public IHierarchicalFileSystemStorage {
public:
    BRINDLE_OBJECT(KillingStorage)
    std::string GetRootPath(StorageScope scope) override { return inner.GetRootPath(scope); }
    bool FileExists(const std::string& path) override { return inner.FileExists(path); }
    std::unique_ptr<Modules::Zellum::Io::Stream> CreateFile(const std::string& path) override {
        return std::make_unique<KillingStream>(inner.CreateFile(path), [this] { Step(); });
    }
    std::unique_ptr<Modules::Zellum::Io::Stream> OpenFile(const std::string& path) override {
        return inner.OpenFile(path);
    }
    void DeleteFile(const std::string& path) override {
        Step();
        inner.DeleteFile(path);
    }
    void CopyFile(const std::string& source, const std::string& destination) override {
        inner.CopyFile(source, destination);
    }
    void MoveFile(const std::string& source, const std::string& destination) override {
        Step();
        inner.MoveFile(source, destination);
    }
    bool DirectoryExists(const std::string& path) override { return inner.DirectoryExists(path); }
    void CreateDirectory(const std::string& path) override { inner.CreateDirectory(path); }
    void DeleteDirectory(const std::string& path) override { inner.DeleteDirectory(path); }

    // Once armed, the `killAt`-th step (from 1) kills the process.
    void Step() {
        if (armed && ++steps == killAt) {
            ::raise(SIGKILL);
        }
    }

    CommonFileSystemStorage inner;
    bool armed = false;
    int steps = 0;
    int killAt = 0;
};
BRINDLE_TYPE(KillingStorage, "HostTests", "KillingStorage", Bases<IHierarchicalFileSystemStorage>);

namespace {

constexpr int kFirstLevel = 100;

class StorageFaultHarnessTest : public ::testing::Test {
protected:
    std::shared_ptr<FileSystemDataSource<Profile>> Source(std::shared_ptr<IFileSystemStorage> storage) const {
        return std::make_shared<FileSystemDataSource<Profile>>(
            dir / "Profile.dat", std::move(storage), std::make_shared<BsonSerializer>(), StorageScope::Undefined);
    }

    // Runs `body` in a child process whose completed levels go to the returned pipe; gives the child's id.
    static pid_t Spawn(int writeEnd, const std::function<void(int)>& body) {
        const pid_t child = ::fork();
        if (child == 0) {
            try {
                body(writeEnd);
            } catch (...) {
                ::_exit(3);
            }
            ::_exit(0);
        }
        return child;
    }

    // Every level the child reported, in order.
    static std::vector<int> Reported(int readEnd) {
        std::vector<int> levels;
        int level = 0;
        while (::read(readEnd, &level, sizeof level) == static_cast<ssize_t>(sizeof level)) {
            levels.push_back(level);
        }
        return levels;
    }

    // Saves `level` and tells the parent once the save has returned true.
    static void SaveLevel(FileSystemDataSource<Profile>& source, int level, int writeEnd) {
        Profile& model = *source.TypedDataModel();
        model.level = level;
        model.scores.assign(static_cast<std::size_t>(level % 7 + 1), level);
        if (!source.Save()) {
            ::_exit(4);
        }
        if (::write(writeEnd, &level, sizeof level) != static_cast<ssize_t>(sizeof level)) {
            ::_exit(5);
        }
    }

    // What is left must be the newest reported save or the one being written (exactly `expected` when given);
    // each file present must be whole. Gives the level loaded.
    int CheckWhatIsLeft(const std::vector<int>& reported, const std::string& trial,
                        std::optional<int> expected = std::nullopt) {
        SCOPED_TRACE(trial);
        for (const DataSourceFileKind kind :
             {DataSourceFileKind::Actual, DataSourceFileKind::Backup, DataSourceFileKind::Temp}) {
            const auto source = Source(std::make_shared<CommonFileSystemStorage>());
            if (source->Exists(kind)) {
                EXPECT_NE(source->Peek(kind), nullptr) << "a torn file: " << Runtime::EnumName(kind);
            }
        }
        const auto source = Source(std::make_shared<CommonFileSystemStorage>());
        source->Load();
        EXPECT_FALSE(source->HasLoadError());
        const Profile& model = *source->TypedDataModel();
        if (expected) {
            EXPECT_EQ(model.level, *expected);
        }
        if (reported.empty()) {
            EXPECT_TRUE(model.level == Profile().level || model.level == kFirstLevel) << model.level;
            return model.level;
        }
        const int newest = reported.back();
        EXPECT_TRUE(model.level == newest || model.level == newest + 1)
            << "loaded " << model.level << ", newest reported " << newest;
        EXPECT_EQ(model.scores, std::vector<int>(static_cast<std::size_t>(model.level % 7 + 1), model.level));
        return model.level;
    }

    TestSupport::TempDirectory dir;
};

TEST_F(StorageFaultHarnessTest, AKillAtEveryStepOfASaveLeavesTheNewestOrThePreviousModel) {
    // The steps of a save over an existing file: write (cut in half), commit, delete the backup, move the actual
    // file to the backup, move the temporary file to the actual path; step 6 never comes (the save completes).
    for (int killAt = 1; killAt <= 6; ++killAt) {
        for (const auto& file : {"Profile.dat", "Profile_bak.dat", "Profile_tmp.dat"}) {
            Engine::File::Delete(dir / file);
        }
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        const pid_t child = Spawn(ends[1], [&](int writeEnd) {
            auto storage = std::make_shared<KillingStorage>();
            const auto source = Source(storage);
            source->Load();
            for (int level = kFirstLevel; level < kFirstLevel + 3; ++level) {
                SaveLevel(*source, level, writeEnd);
            }
            storage->killAt = killAt;
            storage->armed = true;
            SaveLevel(*source, kFirstLevel + 3, writeEnd);
        });
        ASSERT_GT(child, 0);
        ::close(ends[1]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const std::vector<int> reported = Reported(ends[0]);
        ::close(ends[0]);
        if (killAt <= 5) {
            ASSERT_TRUE(WIFSIGNALED(status)) << "step " << killAt << " was not reached";
            ASSERT_EQ(reported.size(), 3U);
        } else {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            ASSERT_EQ(reported.size(), 4U);
        }
        // Until the actual file has moved to the backup it is the newest completed save and is what loads; from
        // then on the temporary file, committed whole, is read in its place (and after the last move it is the
        // actual file).
        const int newest = killAt >= 5 ? kFirstLevel + 3 : kFirstLevel + 2;
        CheckWhatIsLeft(reported, "killed before step " + std::to_string(killAt), newest);
    }
}

TEST_F(StorageFaultHarnessTest, KillingAChildThatSavesInALoopNeverLosesTheModel) {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicroseconds(200, 20'000);
    constexpr int kTrials = 40;
    int inFlight = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        for (const auto& file : {"Profile.dat", "Profile_bak.dat", "Profile_tmp.dat"}) {
            Engine::File::Delete(dir / file);
        }
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        const pid_t child = Spawn(ends[1], [&](int writeEnd) {
            const auto source = Source(std::make_shared<CommonFileSystemStorage>());
            source->Load();
            for (int level = kFirstLevel;; ++level) {
                SaveLevel(*source, level, writeEnd);
            }
        });
        ASSERT_GT(child, 0);
        ::close(ends[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << WEXITSTATUS(status);
        const std::vector<int> reported = Reported(ends[0]);
        ::close(ends[0]);
        const int loaded = CheckWhatIsLeft(reported, "trial " + std::to_string(trial) + " after " +
                                                         std::to_string(reported.size()) + " saves");
        inFlight += (!reported.empty() && loaded == reported.back() + 1) ? 1 : 0;
    }
    // How many kills fell after a save had replaced the file but before it was reported (for the log).
    RecordProperty("killsAfterTheMoveBeforeTheReport", inFlight);
}

} // namespace
} // namespace HostTests
