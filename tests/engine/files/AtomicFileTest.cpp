#include "engine/files/AtomicFile.h"

#include "engine/files/File.h"
#include "runtime/Errors.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Engine::AtomicFile;
using Engine::File;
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

} // namespace
