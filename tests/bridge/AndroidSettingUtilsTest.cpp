/*
 * Checks the bridge's Gradle template editing on real files. The fixture makes a temporary folder
 * the content root, so a template written by a case and the relative path given to the utilities
 * name the same file. A case writes a template, inserts text at a tag or a list of typed elements,
 * then compares both the reported result and the file's whole text. The remaining cases cover the
 * recursive file listing and the helpers that split text, compare optional lists and read fields
 * by name.
 */
#include "bridge/AndroidSettingUtils.h"
#include "bridge/AndroidGradleUtilities.h"
#include "bridge/SplashInfo.h"
#include "engine/files/Directory.h"
#include "engine/files/File.h"
#include "engine/files/Paths.h"
#include "tests/framework/runtime/FrameworkFixture.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Put = AndroidSettingUtils::PutResult;

// Googletest builds a new fixture object for each case, so templates left by one case are not
// there for the next.
class AndroidSettingUtilsTest : public Framework::Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The cases pass template paths relative to the content root, so it has to point at this
        // folder before any utility is called.
        Engine::Paths::SetContentRoot(root.Path());
        Engine::Directory::CreateDirectory(root / "Plugins/Android");
    }
    void TearDown() override {
        // The root is reset while the folder still exists: the member is destroyed only after
        // TearDown, and the engine's paths must not go on naming it.
        Engine::Paths::Reset();
        FrameworkTest::TearDown();
    }
    // Takes a path relative to the content root and replaces the file's whole text, which lets a
    // case reuse one template path.
    void WriteTemplate(const std::string& file, const std::string& text) const {
        Engine::File::WriteAllText(root / file, text);
    }
    std::string Template(const std::string& file) const { return Engine::File::ReadAllText(root / file); }

    TestSupport::TempDirectory root;
};

// One insertion at a tag, with the line compared whole: a prefix of an existing line goes in, a line that is there
// (whatever its indentation or line end) does not, and without the tag nothing changes.
TEST_F(AndroidSettingUtilsTest, PutTextByTagComparesWholeLines) {
    const std::string tag = "**CUSTOMDEPENDENCIES**";
    struct Case {
        std::string before;
        std::string text;
        Put result;
        std::string after;
    };
    // The text and a line break go in exactly where the tag begins, so the tag's indentation
    // passes to the new line and the tag itself moves to column 0: "    **TAG**" becomes "
    // text", then "**TAG**". With several tags the text goes before each of them. The
    // AlreadyPresent and TagMissing rows expect the file back unchanged, with its \r\n ends and
    // trailing blanks.
    const std::vector<Case> cases = {
        {"deps {\n    **CUSTOMDEPENDENCIES**\n}\n", "implementation 'a:b:1'", Put::Inserted,
         "deps {\n    implementation 'a:b:1'\n**CUSTOMDEPENDENCIES**\n}\n"},
        {"deps {\n    implementation 'a:b:1.2'\n    **CUSTOMDEPENDENCIES**\n}\n", "implementation 'a:b:1'",
         Put::Inserted,
         "deps {\n    implementation 'a:b:1.2'\n    implementation 'a:b:1'\n**CUSTOMDEPENDENCIES**\n}\n"},
        {"deps {\r\n\timplementation 'a:b:1'  \r\n    **CUSTOMDEPENDENCIES**\r\n}\r\n", "implementation 'a:b:1'",
         Put::AlreadyPresent, "deps {\r\n\timplementation 'a:b:1'  \r\n    **CUSTOMDEPENDENCIES**\r\n}\r\n"},
        {"// implementation 'a:b:1' was here\n**CUSTOMDEPENDENCIES**\n", "implementation 'a:b:1'", Put::Inserted,
         "// implementation 'a:b:1' was here\nimplementation 'a:b:1'\n**CUSTOMDEPENDENCIES**\n"},
        {"deps {\n}\n", "implementation 'a:b:1'", Put::TagMissing, "deps {\n}\n"},
        {"a\n**CUSTOMDEPENDENCIES**\nb\n**CUSTOMDEPENDENCIES**\n", "x", Put::Inserted,
         "a\nx\n**CUSTOMDEPENDENCIES**\nb\nx\n**CUSTOMDEPENDENCIES**\n"},
        // A text of two lines is there only as those two lines in a row.
        {"one\nthree\ntwo\n**CUSTOMDEPENDENCIES**\n", "one\ntwo", Put::Inserted,
         "one\nthree\ntwo\none\ntwo\n**CUSTOMDEPENDENCIES**\n"},
        {"  one\n  two\n**CUSTOMDEPENDENCIES**\n", "one\ntwo", Put::AlreadyPresent,
         "  one\n  two\n**CUSTOMDEPENDENCIES**\n"},
    };
    for (const Case& c : cases) {
        WriteTemplate(AndroidGradleUtilities::MainTemplateFilePath, c.before);
        // The result alone is not enough: Inserted does not tell where the text went, so the file
        // is compared as well.
        EXPECT_EQ(AndroidSettingUtils::PutTextByTag(tag, c.text, AndroidGradleUtilities::MainTemplateFilePath),
                  c.result)
            << c.before;
        EXPECT_EQ(Template(AndroidGradleUtilities::MainTemplateFilePath), c.after) << c.before;
    }
    // The same text twice leaves one copy.
    WriteTemplate(AndroidGradleUtilities::MainTemplateFilePath, "**CUSTOMDEPENDENCIES**\n");
    EXPECT_EQ(AndroidSettingUtils::PutTextByTag(tag, "x", AndroidGradleUtilities::MainTemplateFilePath), Put::Inserted);
    EXPECT_EQ(AndroidSettingUtils::PutTextByTag(tag, "x", AndroidGradleUtilities::MainTemplateFilePath),
              Put::AlreadyPresent);
    EXPECT_EQ(Template(AndroidGradleUtilities::MainTemplateFilePath), "x\n**CUSTOMDEPENDENCIES**\n");
}

// Elements go, trimmed, to the template of their type; a missing template fails and writes nothing.
TEST_F(AndroidSettingUtilsTest, ElementsGoToTheTemplateOfTheirType) {
    WriteTemplate(AndroidGradleUtilities::MainTemplateFilePath, "**CUSTOMDEPENDENCIES**\n**CUSTOMPLUGINSBELOW**\n");
    WriteTemplate(AndroidGradleUtilities::BaseProjectTemplateFilePath, "**CUSTOMREPOSITORIES**\n");
    // Results come back in the order of the elements. The third element has a known type, but no
    // template here holds its tag; the fourth has a number outside the known types. Both give
    // TagMissing and neither stops the call.
    const std::vector<Put> results =
        AndroidSettingUtils::AddGradleElements({{AndroidGradleTagType::Dependencies, "\t implementation 'x:y:2' \n"},
                                                {AndroidGradleTagType::Repositories, "google()"},
                                                {AndroidGradleTagType::BuildScriptDependencies, "classpath 'z'"},
                                                {static_cast<AndroidGradleTagType>(9), "nowhere"}});
    EXPECT_EQ(results, (std::vector<Put>{Put::Inserted, Put::Inserted, Put::TagMissing, Put::TagMissing}));
    EXPECT_EQ(Template(AndroidGradleUtilities::MainTemplateFilePath),
              "implementation 'x:y:2'\n**CUSTOMDEPENDENCIES**\n**CUSTOMPLUGINSBELOW**\n");
    EXPECT_EQ(Template(AndroidGradleUtilities::BaseProjectTemplateFilePath), "google()\n**CUSTOMREPOSITORIES**\n");
    // Exactly one error is logged, for the unknown type 9. A known tag that its template lacks is
    // reported through the result only.
    EXPECT_EQ(Errors(), std::vector<std::string>{"Tag 9 not found"});

    // The main template still exists, so the exception below also shows that
    // BuildScriptRepositories belongs to the base project template.
    Engine::File::Delete(root / AndroidGradleUtilities::BaseProjectTemplateFilePath);
    EXPECT_THROW(
        (void)AndroidSettingUtils::AddGradleElements({{AndroidGradleTagType::BuildScriptRepositories, "jcenter()"}}),
        Runtime::FileNotFoundError);
    // A failed call must not leave a new file behind in place of the missing template.
    EXPECT_FALSE(Engine::File::Exists(root / AndroidGradleUtilities::BaseProjectTemplateFilePath));
}

TEST_F(AndroidSettingUtilsTest, FilesOfSubdirectoriesComeBeforeTheDirectorysOwn) {
    // The files are created in another order than the one expected, so the order of creation
    // cannot produce the right answer by chance; skip.txt is there to be left out by the pattern.
    for (const char* file : {"top.gradle", "b/inner.gradle", "a/deep/x.gradle", "a/y.gradle", "a/skip.txt"}) {
        const std::string path = root / (std::string("tree/") + file);
        // Cuts the path at its last slash, so "tree/a/deep/x.gradle" has the folder "tree/a/deep"
        // made first.
        Engine::Directory::CreateDirectory(path.substr(0, path.find_last_of('/')));
        Engine::File::WriteAllText(path, "");
    }
    const std::vector<std::string> found = AndroidSettingUtils::GetAllFilesInDirectory(root / "tree", "*.gradle");
    // The walk is depth first: a/deep comes before a's own y.gradle, then b, and the top folder's
    // file is last.
    EXPECT_EQ(found, (std::vector<std::string>{root / "tree/a/deep/x.gradle", root / "tree/a/y.gradle",
                                               root / "tree/b/inner.gradle", root / "tree/top.gradle"}));
    EXPECT_EQ(AndroidSettingUtils::GetAllFilesInDirectory(root / "tree/b", "*.gradle"),
              std::vector<std::string>{root / "tree/b/inner.gradle"});
}

TEST_F(AndroidSettingUtilsTest, SplittingComparingAndFieldsByName) {
    // Tabs separate the pieces and an empty piece between two tabs is kept, so the positions of
    // later pieces do not shift. Empty text gives one empty piece, not an empty list.
    EXPECT_EQ(AndroidSettingUtils::SplitString("a\tb\t\tc"), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(AndroidSettingUtils::SplitString(""), std::vector<std::string>{""});
    using List = std::optional<std::vector<std::string>>;
    // Two absent lists are equal, while an absent list differs from a present one. Present lists
    // need the same length and the same text, case included.
    EXPECT_TRUE(AndroidSettingUtils::IsArraysEquals(std::nullopt, std::nullopt));
    EXPECT_FALSE(AndroidSettingUtils::IsArraysEquals(List({"a"}), std::nullopt));
    EXPECT_FALSE(AndroidSettingUtils::IsArraysEquals(List({"a"}), List({"a", "b"})));
    EXPECT_FALSE(AndroidSettingUtils::IsArraysEquals(List({"a"}), List({"A"})));
    EXPECT_TRUE(AndroidSettingUtils::IsArraysEquals(List({"a", "b"}), List({"a", "b"})));

    const SplashInfo info{"loader", 1080, 1920};
    EXPECT_TRUE(AndroidSettingUtils::HasProperty(info, "width"));
    EXPECT_FALSE(AndroidSettingUtils::HasProperty(info, "depth"));
    EXPECT_EQ(AndroidSettingUtils::GetProperty<std::int32_t>(info, "height"), 1920);
    // The requested type must be the field's own: height is an integer, so asking for a string
    // gives nothing instead of "1920".
    EXPECT_EQ(AndroidSettingUtils::GetProperty<std::string>(info, "height"), std::nullopt) << "another type";
    EXPECT_EQ(AndroidSettingUtils::GetProperty<std::string>(info, "splashName"), "loader");
}

} // namespace
