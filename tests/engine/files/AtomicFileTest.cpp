#include "engine/files/AtomicFile.h"

#include "engine/files/Directory.h"
#include "engine/files/File.h"
#include "runtime/Errors.h"
#include "tests/engine/files/FileSizeLimit.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Engine::AtomicFile;
using Engine::Directory;
using Engine::File;
using Existing = Engine::AtomicFile::Existing;
using TestSupport::TempDirectory;

std::vector<std::string> Temporaries(const TempDirectory& dir, const std::string& fileName) {
    const std::string prefix = AtomicFile::TemporaryPrefix(fileName);
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        if (entry.path().filename().native().rfind(prefix, 0) == 0) {
            found.push_back(entry.path().filename().native());
        }
    }
    return found;
}

// Version v of the content: a size of its own and every byte equal to v, so a file that is a mix of two
// versions, or a cut-off one, is recognised by its size or its bytes.
constexpr std::size_t kBaseSize = 3 * 1024 * 1024;
std::vector<std::uint8_t> Version(std::uint8_t v) {
    return std::vector<std::uint8_t>(kBaseSize + v * 4099U, v);
}

// The version the file holds completely, or -1.
int CompleteVersion(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < kBaseSize || (bytes.size() - kBaseSize) % 4099U != 0) {
        return -1;
    }
    const std::size_t v = (bytes.size() - kBaseSize) / 4099U;
    for (const std::uint8_t b : bytes) {
        if (b != v) {
            return -1;
        }
    }
    return static_cast<int>(v);
}

// A child process rewrites the file over and over; it is killed at a random moment. Whatever the moment, the
// file then holds one complete version, and the next write succeeds and clears the killed writer's leftovers.
TEST(AtomicFileTest, KilledWriterLeavesOldOrNewFile) {
    TempDirectory dir;
    const std::string path = dir / "big.bin";
    const std::vector<std::vector<std::uint8_t>> versions{Version(0), Version(1), Version(2), Version(3)};
    File::WriteAllBytes(path, versions[0]);

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMs(0, 40);

    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                for (std::size_t i = 1;; i = i % 3 + 1) {
                    AtomicFile::Write(path, versions[i]);
                }
            } catch (...) {
                ::_exit(1);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with status " << status;

        EXPECT_GE(CompleteVersion(File::ReadAllBytes(path)), 0);
    }

    File::WriteAllBytes(path, versions[3]);
    EXPECT_EQ(CompleteVersion(File::ReadAllBytes(path)), 3);
    EXPECT_EQ(Temporaries(dir, "big.bin"), std::vector<std::string>{});
}

// A leftover of a writer that still runs (another process with the same data folder) is not touched.
TEST(AtomicFileTest, KeepsTemporariesOfLiveProcesses) {
    TempDirectory dir;
    const std::string live = AtomicFile::TemporaryPrefix("f.json") + std::to_string(::getppid()) + "-0";
    const std::string dead = AtomicFile::TemporaryPrefix("f.json") + "999999999-0";
    const std::string other = AtomicFile::TemporaryPrefix("g.json") + "999999999-0";
    for (const auto& name : {live, dead, other}) {
        File::WriteAllText(dir / name, "partial");
    }
    File::WriteAllText(dir / "f.json", "{}");
    EXPECT_TRUE(File::Exists(dir / live));
    EXPECT_FALSE(File::Exists(dir / dead));
    EXPECT_TRUE(File::Exists(dir / other)) << "only the written file's leftovers are cleared";
}

TEST(AtomicFileTest, FailModeDecidesAtTheRename) {
    TempDirectory dir;
    AtomicFile::Write(dir / "once", "first", AtomicFile::Existing::Fail);
    EXPECT_THROW(AtomicFile::Write(dir / "once", "second", AtomicFile::Existing::Fail), Runtime::IoError);
    EXPECT_EQ(File::ReadAllText(dir / "once"), "first");
    EXPECT_EQ(Temporaries(dir, "once"), std::vector<std::string>{});
}

// A whole file kept beside the target replaces it by one rename; a rename that cannot happen (no file to put in
// place, a directory at the target) leaves both paths as they were.
TEST(AtomicFileTest, ReplacePutsAWholeFileInPlaceOrChangesNothing) {
    TempDirectory dir;
    File::WriteAllText(dir / "f", "old");
    File::WriteAllText(dir / "f.partial", "new");
    AtomicFile::Replace(dir / "f.partial", dir / "f");
    EXPECT_EQ(File::ReadAllText(dir / "f"), "new");
    EXPECT_FALSE(File::Exists(dir / "f.partial"));

    EXPECT_THROW(AtomicFile::Replace(dir / "missing", dir / "f"), Runtime::IoError);
    EXPECT_EQ(File::ReadAllText(dir / "f"), "new");

    Directory::CreateDirectory(dir / "d");
    File::WriteAllText(dir / "d/inside", "x");
    File::WriteAllText(dir / "g.partial", "g");
    try {
        AtomicFile::Replace(dir / "g.partial", dir / "d");
        ADD_FAILURE() << "no error";
    } catch (const Runtime::IoError& error) {
        EXPECT_NE(std::string(error.what()).find(dir / "d"), std::string::npos) << error.what();
    }
    EXPECT_EQ(File::ReadAllText(dir / "g.partial"), "g");
    EXPECT_EQ(File::ReadAllText(dir / "d/inside"), "x");
}

// The streaming form: nothing of the new content shows before Commit, the target holds all of it after, and
// a writer that is done refuses more work.
TEST(AtomicFileTest, WriterShowsNothingBeforeCommitAndEverythingAfter) {
    TempDirectory dir;
    const std::string path = dir / "f.bin";
    File::WriteAllText(path, "old");

    AtomicFile::Writer writer(path);
    EXPECT_EQ(writer.path(), path);
    writer.Write(std::string_view("first "));
    const std::vector<std::uint8_t> bytes{'s', 'e', 'c', 'o', 'n', 'd', 0};
    writer.Write(bytes);
    writer.Write("!", 1);
    EXPECT_EQ(File::ReadAllText(path), "old");
    EXPECT_EQ(Temporaries(dir, "f.bin").size(), 1U);

    writer.Commit();
    EXPECT_EQ(File::ReadAllText(path), std::string("first second\0!", 14));
    EXPECT_EQ(Temporaries(dir, "f.bin"), std::vector<std::string>{});

    EXPECT_THROW(writer.Write(std::string_view("late")), Runtime::InvalidOperationError);
    EXPECT_THROW(writer.Commit(), Runtime::InvalidOperationError);
    writer.Discard();
    EXPECT_EQ(File::ReadAllText(path), std::string("first second\0!", 14)) << "a discard after the commit is none";
}

// A writer that ends without a commit, by Discard or by going away, leaves the target as it was (or absent)
// and no temporary file.
TEST(AtomicFileTest, UncommittedWriterLeavesTheTargetAsItWas) {
    for (const bool discard : {true, false}) {
        for (const bool targetExisted : {true, false}) {
            SCOPED_TRACE(std::string(discard ? "discarded" : "destroyed") +
                         (targetExisted ? ", target existed" : ", no target"));
            TempDirectory dir;
            const std::string path = dir / "f.txt";
            if (targetExisted) {
                File::WriteAllText(path, "old");
            }
            {
                AtomicFile::Writer writer(path);
                writer.Write(std::string_view("new"));
                if (discard) {
                    writer.Discard();
                    EXPECT_EQ(Temporaries(dir, "f.txt"), std::vector<std::string>{});
                    EXPECT_THROW(writer.Write(std::string_view("more")), Runtime::InvalidOperationError);
                    EXPECT_THROW(writer.Commit(), Runtime::InvalidOperationError);
                    writer.Discard();
                }
            }
            EXPECT_EQ(File::Exists(path), targetExisted);
            if (targetExisted) {
                EXPECT_EQ(File::ReadAllText(path), "old");
            }
            EXPECT_EQ(Temporaries(dir, "f.txt"), std::vector<std::string>{});
        }
    }
}

// A failure at each step the system lets a test provoke: opening (bad target, Existing::Fail), writing (the
// file size limit), and the rename (the target turned into a directory, or created by someone else under
// Existing::Fail). Each throws with the path in the text, leaves the target as it was and no temporary file,
// and a writer that failed can no longer be committed.
TEST(AtomicFileTest, AFailureAtAnyStepLeavesTheTargetAndNoTemporary) {
    struct Case {
        const char* step;
        const char* target;     // relative to the case's directory
        const char* oldContent; // written before the writer starts; nullptr: no file
        Existing existing;
        bool argumentError;                                  // ArgumentError instead of IoError
        std::function<void(const std::string& path)> before; // between opening and committing, may be empty
        bool limitWrites;                                    // writes past 64 KiB fail
    };
    const auto makeDirectory = [](const std::string& path) { Directory::CreateDirectory(path); };
    const auto writeOther = [](const std::string& path) { File::WriteAllText(path, "other"); };
    const std::vector<Case> cases{
        {"open: no file name", "", nullptr, Existing::Replace, true, {}, false},
        {"open: missing directory", "missing/f", nullptr, Existing::Replace, false, {}, false},
        {"open: a directory at the target", "d", nullptr, Existing::Replace, false, {}, false},
        {"open: the target exists under Fail", "f", "old", Existing::Fail, false, {}, false},
        {"write: the file size limit", "f", "old", Existing::Replace, false, {}, true},
        {"rename: a directory took the target's place", "f", nullptr, Existing::Replace, false, makeDirectory, false},
        {"rename: the target appeared under Fail", "f", nullptr, Existing::Fail, false, writeOther, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        TempDirectory dir;
        const std::string path = std::string(c.target).empty() ? dir.Path() + "/" : dir / c.target;
        Directory::CreateDirectory(dir / "d");
        if (c.oldContent != nullptr) {
            File::WriteAllText(path, c.oldContent);
        }
        std::optional<AtomicFile::Writer> writer;
        std::string error;
        try {
            writer.emplace(path, c.existing);
            if (c.before) {
                c.before(path);
            }
            std::optional<FilesTest::FileSizeLimit> limit;
            if (c.limitWrites) {
                limit.emplace(64 * 1024);
            }
            writer->Write(std::string(256 * 1024, 'n'));
            limit.reset();
            writer->Commit();
            ADD_FAILURE() << "no error";
        } catch (const Runtime::ArgumentError& e) {
            EXPECT_TRUE(c.argumentError) << e.what();
            error = e.what();
        } catch (const Runtime::IoError& e) {
            EXPECT_FALSE(c.argumentError) << e.what();
            error = e.what();
        }
        EXPECT_NE(error.find(path), std::string::npos) << error;
        if (writer) {
            EXPECT_THROW(writer->Commit(), Runtime::InvalidOperationError);
        }
        if (c.oldContent != nullptr) {
            EXPECT_EQ(File::ReadAllText(path), c.oldContent);
        } else if (c.before) {
            EXPECT_FALSE(File::Exists(path) && File::ReadAllText(path) != "other") << "the writer's content arrived";
        } else {
            EXPECT_FALSE(File::Exists(path));
        }
        for (const std::string& name : {std::string("f"), std::string("d")}) {
            EXPECT_EQ(Temporaries(dir, name), std::vector<std::string>{});
        }
        EXPECT_EQ(Temporaries(dir, "missing"), std::vector<std::string>{});
    }
}

} // namespace
