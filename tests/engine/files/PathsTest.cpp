/*
 * Checks how the writable and content folders are chosen from environment variables and explicit
 * overrides. These inputs are state of the whole process, so a scope object restores each changed
 * variable and the fixture resets Paths around each test. The tests set the environment or an
 * override first and then read the folders, comparing them with paths inside a temporary
 * directory. Reading a writable folder also creates it, whereas the content folders are only
 * computed.
 */
#include "engine/files/Paths.h"

#include "engine/files/Directory.h"
#include "runtime/Errors.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Engine::Directory;
using Engine::Paths;
using TestSupport::TempDirectory;

// Sets (or unsets, for nullopt) an environment variable for the scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
        // getenv returns null for an unset variable; old_ then stays empty, and the destructor
        // unsets the variable again. The value is copied because a later setenv may invalidate the
        // pointer.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        Apply(value);
    }
    ~ScopedEnvironment() { Apply(old_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // An empty string and nullopt differ: the first sets the variable to an empty value, the
    // second removes it.
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

class PathsTest : public ::testing::Test {
protected:
    void SetUp() override { Paths::Reset(); }
    void TearDown() override { Paths::Reset(); }
    TempDirectory dir;
};

TEST_F(PathsTest, WritableFoldersFollowTheEnvironment) {
    struct Case {
        std::optional<std::string> dataHome, cacheHome;
        std::string persistent, cache; // relative to the temporary directory
    };
    // The last case shows that a relative path and an empty value are treated like unset
    // variables: both folders fall back to their places under HOME.
    const std::vector<Case> cases{
        {"XDG/data", "XDG/cache", "XDG/data/brindle", "XDG/cache/brindle"},
        {std::nullopt, std::nullopt, "home/.local/share/brindle", "home/.cache/brindle"},
        {"relative/is/ignored", "", "home/.local/share/brindle", "home/.cache/brindle"},
    };
    const ScopedEnvironment home("HOME", dir / "home");
    for (const auto& c : cases) {
        // Values starting with "XDG" are placed under the temporary directory to make them
        // absolute; rfind at position 0 tests the prefix. Other values pass unchanged, so the
        // relative one stays relative.
        const ScopedEnvironment dataHome(
            "XDG_DATA_HOME", c.dataHome && c.dataHome->rfind("XDG", 0) == 0 ? dir / *c.dataHome : c.dataHome);
        const ScopedEnvironment cacheHome(
            "XDG_CACHE_HOME", c.cacheHome && c.cacheHome->rfind("XDG", 0) == 0 ? dir / *c.cacheHome : c.cacheHome);
        // Comes after the variables are set, so that no folder from the previous round is carried
        // into this one.
        Paths::Reset();
        EXPECT_EQ(Paths::persistentDataPath(), dir / c.persistent);
        EXPECT_EQ(Paths::temporaryCachePath(), dir / c.cache);
        EXPECT_TRUE(Directory::Exists(dir / c.persistent)) << "created on first use";
        EXPECT_TRUE(Directory::Exists(dir / c.cache)) << "created on first use";
    }
}

TEST_F(PathsTest, DataDirectoryOverrideHoldsTheCacheToo) {
    const ScopedEnvironment dataHome("XDG_DATA_HOME", dir / "xdg-data");
    const ScopedEnvironment cacheHome("XDG_CACHE_HOME", dir / "xdg-cache");
    // The trailing slash must not show up in the reported path.
    Paths::SetDataDirectory(dir / "profile/");
    EXPECT_EQ(Paths::persistentDataPath(), dir / "profile");
    EXPECT_EQ(Paths::temporaryCachePath(), dir / "profile/cache");
    EXPECT_TRUE(Directory::Exists(dir / "profile/cache"));
    EXPECT_FALSE(Directory::Exists(dir / "xdg-data")) << "the default folders are never touched";

    // An empty override ends the previous one, and the environment decides again.
    Paths::SetDataDirectory("");
    EXPECT_EQ(Paths::persistentDataPath(), dir / "xdg-data/brindle");
}

TEST_F(PathsTest, RelativeOverridesBecomeAbsolute) {
    const std::string previous = std::filesystem::current_path().native();
    ASSERT_EQ(::chdir(dir.Path().c_str()), 0);
    Paths::SetDataDirectory("rel/data");
    Paths::SetContentRoot("./content/assets");
    // The working directory is changed back before the paths are read. The expected results lie
    // under the temporary directory, so the overrides must be made absolute when they are set, not
    // when they are read.
    ASSERT_EQ(::chdir(previous.c_str()), 0);
    EXPECT_EQ(Paths::persistentDataPath(), dir / "rel/data");
    EXPECT_EQ(Paths::dataPath(), dir / "content/assets");
}

TEST_F(PathsTest, ContentFoldersComeFromTheContentRootAndAreNotCreated) {
    Paths::SetContentRoot(dir / "assets");
    EXPECT_EQ(Paths::dataPath(), dir / "assets");
    EXPECT_EQ(Paths::streamingAssetsPath(), dir / "assets/StreamingAssets");
    EXPECT_FALSE(Directory::Exists(dir / "assets"));
}

TEST_F(PathsTest, WritableFolderThatCannotBeCreatedFails) {
    // Below, a regular file is created inside this directory and then used as a parent, so the
    // data folder cannot be made.
    Directory::CreateDirectory(dir / "blocked");
    ::close(::creat((dir / "blocked/file").c_str(), 0644));
    // Setting the override is expected to succeed; the error comes when the folder is first asked
    // for.
    Paths::SetDataDirectory(dir / "blocked/file/data");
    EXPECT_THROW(Paths::persistentDataPath(), Runtime::IoError);
}

} // namespace
