/*
 * Checks listing, creation and deletion against real directories on disk. The listing tests share
 * a fixture that builds a fixed tree in a temporary directory, so their expected lists depend on
 * the exact names created in SetUp. The creation and deletion tests build what they need in a
 * temporary directory of their own. Refused operations are expected to throw Runtime::IoError, and
 * the refused delete must also leave the content in place.
 */
#include "engine/files/Directory.h"

#include "engine/files/File.h"
#include "runtime/Errors.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Engine::Directory;
using Engine::File;
using Engine::SearchOption;
using TestSupport::TempDirectory;

// A small tree with files at two depths, a directory whose name matches the patterns, and a symbolic link to a
// directory (which a recursive listing must not follow, or it would list files twice).
class DirectoryListingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Directory::CreateDirectory(dir / "sub/deeper");
        // A directory that matches "*.json" but is absent from the expected lists, which shows
        // that GetFiles returns files only.
        Directory::CreateDirectory(dir / "folder.json");
        for (const char* name : {"a.json", "b.json", "b.json.bak", "c.txt", "ab.txt", ".hidden.json", "sub/d.json",
                                 "sub/e.txt", "sub/deeper/f.json"}) {
            File::WriteAllText(dir / name, name);
        }
        // If the link were followed, a recursive "*.json" would also return link/d.json and
        // link/deeper/f.json.
        std::filesystem::create_directory_symlink(dir / "sub", dir / "link");
    }

    TempDirectory dir;
};

TEST_F(DirectoryListingTest, GetFilesByPattern) {
    struct Case {
        std::string pattern;
        SearchOption option;
        std::vector<std::string> expected; // relative to the directory
    };
    // The vectors are compared element by element, so the order counts too: names sort by byte
    // value, with ".hidden.json" first and "a.json" before "ab.txt" because '.' is less than 'b'.
    // A pattern must match the whole name: "*.json" rejects b.json.bak, and "?" stands for exactly
    // one character, so "?.txt" rejects ab.txt.
    const std::vector<Case> cases{
        {"*.json", SearchOption::TopDirectoryOnly, {".hidden.json", "a.json", "b.json"}},
        {"*.json",
         SearchOption::AllDirectories,
         {".hidden.json", "a.json", "b.json", "sub/d.json", "sub/deeper/f.json"}},
        {"?.txt", SearchOption::TopDirectoryOnly, {"c.txt"}},
        {"?.txt", SearchOption::AllDirectories, {"c.txt", "sub/e.txt"}},
        {"*b*", SearchOption::TopDirectoryOnly, {"ab.txt", "b.json", "b.json.bak"}},
        {"*", SearchOption::TopDirectoryOnly, {".hidden.json", "a.json", "ab.txt", "b.json", "b.json.bak", "c.txt"}},
        {"*.png", SearchOption::AllDirectories, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        std::vector<std::string> expected;
        for (const auto& relative : c.expected) {
            expected.push_back(dir / relative);
        }
        EXPECT_EQ(Directory::GetFiles(dir.Path(), c.pattern, c.option), expected);
    }
}

TEST_F(DirectoryListingTest, GetFilesKeepsTheGivenDirectoryPrefix) {
    // No search option is passed, and sub/deeper/f.json is not expected, so the default stays in
    // the top directory.
    EXPECT_EQ(Directory::GetFiles(dir.Path() + "/sub/", "*.json"), std::vector<std::string>{dir / "sub/d.json"});
}

TEST_F(DirectoryListingTest, GetFilesOfAMissingDirectoryOrAFileFails) {
    EXPECT_THROW(Directory::GetFiles(dir / "missing"), Runtime::IoError);
    EXPECT_THROW(Directory::GetFiles(dir / "a.json"), Runtime::IoError);
}

TEST(DirectoryTest, CreateDirectoryMakesParentsAndAcceptsAnExistingOne) {
    TempDirectory dir;
    const std::string nested = dir / "x/y/z";
    Directory::CreateDirectory(nested);
    EXPECT_TRUE(Directory::Exists(nested));
    Directory::CreateDirectory(nested);
    EXPECT_TRUE(Directory::Exists(nested));
    EXPECT_FALSE(File::Exists(nested));
}

TEST(DirectoryTest, CreateDirectoryOverAFileFails) {
    TempDirectory dir;
    File::WriteAllText(dir / "file", "x");
    EXPECT_THROW(Directory::CreateDirectory(dir / "file"), Runtime::IoError);
    // The parent of this path is a regular file, so no directory can be made below it.
    EXPECT_THROW(Directory::CreateDirectory(dir / "file/below"), Runtime::IoError);
}

TEST(DirectoryTest, DeleteNeedsRecursiveForContent) {
    TempDirectory dir;
    Directory::CreateDirectory(dir / "full/inner");
    File::WriteAllText(dir / "full/inner/f", "x");
    Directory::CreateDirectory(dir / "empty");

    EXPECT_THROW(Directory::Delete(dir / "full"), Runtime::IoError);
    EXPECT_TRUE(File::Exists(dir / "full/inner/f"));
    Directory::Delete(dir / "full", true);
    EXPECT_FALSE(Directory::Exists(dir / "full"));

    Directory::Delete(dir / "empty");
    EXPECT_FALSE(Directory::Exists(dir / "empty"));

    // The error is caught by hand because its text must name the path, which EXPECT_THROW does not
    // check.
    try {
        Directory::Delete(dir / "missing");
        FAIL() << "deleting a missing directory succeeded";
    } catch (const Runtime::IoError& error) {
        EXPECT_NE(std::string(error.what()).find(dir / "missing"), std::string::npos) << error.what();
    }
}

} // namespace
