/*
 * Checks joining paths, taking them apart and changing extensions through tables of inputs and
 * expected strings; no file is touched.
 */
#include "engine/files/Path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::Path;

TEST(PathTest, Combine) {
    struct Case {
        std::string first, second, expected;
    };
    // An empty part adds nothing, a slash already present is not doubled, and an absolute second
    // part replaces the first.
    const std::vector<Case> cases{
        {"a", "b", "a/b"}, {"a/", "b", "a/b"},    {"/root", "x.json", "/root/x.json"}, {"", "b", "b"},
        {"a", "", "a"},    {"a", "/abs", "/abs"}, {"a/b", "c/d.txt", "a/b/c/d.txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Path::Combine(c.first, c.second), c.expected) << c.first << " + " << c.second;
    }
    EXPECT_EQ(Path::Combine("/data", "Roaming", "Profile.dat"), "/data/Roaming/Profile.dat");
    // The same rules apply from left to right: "" leaves "/data", "/other" replaces it, and "x" is
    // appended.
    EXPECT_EQ(Path::Combine("/data", "", "/other", "x"), "/other/x");
}

TEST(PathTest, PartsOfAPath) {
    struct Case {
        std::string path, fileName, withoutExtension, extension, directory;
    };
    // The extension starts at the last dot of the file name, so "c.tar.gz" gives ".gz" and the dot
    // in "dir.d/file" does not count. A final dot, as in "name.", gives no extension but is still
    // dropped from the name. The directory of "/x.json" is "/", while "/" itself has none.
    const std::vector<Case> cases{
        {"/data/Profile.dat", "Profile.dat", "Profile", ".dat", "/data"},
        {"a/b/c.tar.gz", "c.tar.gz", "c.tar", ".gz", "a/b"},
        {"file", "file", "file", "", ""},
        {"dir.d/file", "file", "file", "", "dir.d"},
        {"dir/", "", "", "", "dir"},
        {"/x.json", "x.json", "x", ".json", "/"},
        {"/", "", "", "", ""},
        {"a//b.txt", "b.txt", "b", ".txt", "a"},
        {".profile", ".profile", "", ".profile", ""},
        {"name.", "name.", "name", "", ""},
        {"", "", "", "", ""},
        {"Ресурсы/файл.json", "файл.json", "файл", ".json", "Ресурсы"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Path::GetFileName(c.path), c.fileName);
        EXPECT_EQ(Path::GetFileNameWithoutExtension(c.path), c.withoutExtension);
        EXPECT_EQ(Path::GetExtension(c.path), c.extension);
        EXPECT_EQ(Path::GetDirectoryName(c.path), c.directory);
    }
}

TEST(PathTest, ChangeExtension) {
    struct Case {
        std::string path, extension, expected;
    };
    // A missing dot is added, an empty extension removes the old one with its dot, and only the
    // last extension changes: "b.tar.gz" becomes "b.tar.zip".
    const std::vector<Case> cases{
        {"a/b.txt", ".json", "a/b.json"},
        {"a/b.txt", "json", "a/b.json"},
        {"a/b", ".json", "a/b.json"},
        {"a/b.txt", "", "a/b"},
        {"a.d/b", "x", "a.d/b.x"},
        {"a/b.", "x", "a/b.x"},
        {"a/b.tar.gz", ".zip", "a/b.tar.zip"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Path::ChangeExtension(c.path, c.extension), c.expected) << c.path << " with " << c.extension;
    }
}

} // namespace
