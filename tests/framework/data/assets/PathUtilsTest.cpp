/*
 * Checks the string helpers that join, split and prefix paths, and the searches that look for
 * files and folders by pattern. The string tests need no files and mostly compare one input with
 * one result. The file tests build a small tree under the content root, where the same names occur
 * twice, so that a pattern's folder part matters.
 */
#include "framework/data/assets/PathUtils.h"
#include "tests/framework/data/ContentRootFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace DataTests {
namespace {

// One table row: the loops below feed in the input and print it when the result differs from what
// was expected.
struct Case {
    std::string input;
    std::string expected;
};

TEST(PathUtilsTest, JoiningAndTakingApart) {
    EXPECT_EQ(PathUtils::AppendPathComponent("", "b"), "b");
    EXPECT_EQ(PathUtils::AppendPathComponent("a", ""), "a");
    EXPECT_EQ(PathUtils::AppendPathComponent("a", "b"), "a/b");
    EXPECT_EQ(PathUtils::AppendPathComponent("a/", "b"), "a/b");
    // A second part that starts with a slash is absolute and replaces the first, whereas a slash
    // at the end of the first part is merely not doubled.
    EXPECT_EQ(PathUtils::AppendPathComponent("a", "/b"), "/b");
    EXPECT_EQ(PathUtils::AppendPathExtension("a/b", "png"), "a/b.png");

    const std::vector<Case> lastComponent = {
        {"a/b/", "a"}, {"a/b/c", "a/b"}, {"/a", ""}, {"abc", ""}, {"a", ""}, {"", ""}, {"ab/", ""},
    };
    // A slash at the end does not count as an empty component, so "a/b/" loses "b" and gives "a".
    // A path without a parent gives an empty string, and so does "/a", which does not keep its
    // root slash.
    for (const Case& each : lastComponent) {
        EXPECT_EQ(PathUtils::RemoveLastPathComponent(each.input), each.expected) << each.input;
    }

    // Only the last path part can have an extension.
    const std::vector<Case> extension = {
        {"theme.ogg", "theme"},
        {"Music/theme.ogg", "Music/theme"},
        {"a.tar.gz", "a.tar"},
        {"Assets/v1.2/theme", "Assets/v1.2/theme"},
        {"Assets/v1.2/theme.ogg", "Assets/v1.2/theme"},
        {"Assets/Resources.old/Music", "Assets/Resources.old/Music"},
        {"theme", "theme"},
        {".profile", ".profile"},
        {"dir/.profile", "dir/.profile"},
        {"name.", "name."},
        {"a.b", "a"},
        {"", ""},
    };
    // The dot needs text on both sides within the last part, so ".profile" and "name." stay whole.
    // Only one extension goes: "a.tar.gz" becomes "a.tar".
    for (const Case& each : extension) {
        EXPECT_EQ(PathUtils::RemovePathExtension(each.input), each.expected) << each.input;
    }
}

TEST(PathUtilsTest, PrefixesQuotesAndSeparators) {
    // The third slash is the path's own leading one. A path that already carries a prefix comes
    // back unchanged, as the next check shows.
    EXPECT_EQ(PathUtils::AppendWwwFilePrefix("/data/a.png"), "file:///data/a.png");
    EXPECT_EQ(PathUtils::AppendWwwFilePrefix("jar:file:///data/a.png"), "jar:file:///data/a.png");
    EXPECT_EQ(PathUtils::AppendWwwJarPrefix("file:///data/a.png"), "jar:file:///data/a.png");
    // The jar prefix goes in front of the file prefix, so the file prefix has to be added first.
    EXPECT_EQ(PathUtils::AppendWwwJarPrefix(PathUtils::AppendWwwFilePrefix("/x")), "jar:file:///x");
    EXPECT_EQ(PathUtils::AppendWwwJarPrefix("jar:file:///x"), "jar:file:///x");

    EXPECT_EQ(PathUtils::ShellString("a b\"c"), "\"a b\"c\"");
    // Backslashes become slashes, doubled ones collapse, and those at either end are dropped.
    EXPECT_EQ(PathUtils::ValidatePathSeparators("\\a//b\\c/"), "a/b/c");
    EXPECT_EQ(PathUtils::ValidatePathSeparators(""), "");

    EXPECT_TRUE(PathUtils::IsDirectoryInDirectoriesPattern("/x/a/b", ""));
    // The pattern is matched against the end of the path, part by part and with case. An empty
    // pattern matches, while one with more parts than the path does not.
    EXPECT_TRUE(PathUtils::IsDirectoryInDirectoriesPattern("/x/a/b", "a/b"));
    EXPECT_TRUE(PathUtils::IsDirectoryInDirectoriesPattern("/x/a/b", "b"));
    EXPECT_FALSE(PathUtils::IsDirectoryInDirectoriesPattern("/x/a/b", "A/b"));
    EXPECT_FALSE(PathUtils::IsDirectoryInDirectoriesPattern("/x/a/b", "y/x/a/b"));
    EXPECT_FALSE(PathUtils::IsDirectoryInDirectoriesPattern("a/b", "x/a/b"));
}

using PathUtilsFileTest = ContentRootTest;

TEST_F(PathUtilsFileTest, StreamingFilesAndPatternSearches) {
    EXPECT_EQ(PathUtils::GetDataRoot(), root / "StreamingAssets");
    EXPECT_EQ(PathUtils::GetStreamingAssetsCsv("Data/levels"), root / "StreamingAssets/Data/levels.csv");
    EXPECT_EQ(PathUtils::GetStreamingAssetsFile("guids"), root / "StreamingAssets/guids");

    // Two folders are called Loader and two files loader_1.png, so a bare name is ambiguous while
    // a name with its parent folder is not.
    Write("Textures/Loader/loader_1.png", "x");
    Write("Textures/Other/loader_1.png", "x");
    Write("Sounds/Loader/tone.wav", "x");

    EXPECT_EQ(PathUtils::FindPathByPattern("Textures/Loader/*.png", PathUtils::PathPatternType::File),
              root / "Textures/Loader/loader_1.png");
    EXPECT_TRUE(Warnings().empty());
    // The pattern is tidied before the search: "/Sounds\Loader/" is looked up as "Sounds/Loader".
    EXPECT_EQ(PathUtils::FindPathByPattern("/Sounds\\Loader/", PathUtils::PathPatternType::Directory),
              root / "Sounds/Loader");
    EXPECT_EQ(PathUtils::FindPathByPattern("Missing/*.png", PathUtils::PathPatternType::File), "");
    // An empty pattern finds no file, although the directory check above accepts an empty pattern
    // as a match.
    EXPECT_EQ(PathUtils::FindPathByPattern("", PathUtils::PathPatternType::File), "");

    // Two loader folders: the first in path order is kept, with a warning.
    EXPECT_EQ(PathUtils::FindPathByPattern("Loader", PathUtils::PathPatternType::Directory), root / "Sounds/Loader");
    // Sounds sorts before Textures, hence the result above. The whole list is compared, so this
    // also shows that the earlier searches, including those without a match, logged no warning.
    EXPECT_EQ(Warnings(), std::vector<std::string>{
                              "Found multiple paths with pattern: Loader. It may leads to inconsistent results!"});
    // The cast makes a value the search does not know; it answers with a warning and an empty path
    // instead of throwing.
    EXPECT_EQ(PathUtils::FindPathByPattern("a", static_cast<PathUtils::PathPatternType>(3)), "");
    EXPECT_EQ(Warnings().back(), "Unknown path pattern type!");
}

} // namespace
} // namespace DataTests
