/*
 * Checks the settings that feed the Android build: manifest elements, whose format text is filled
 * from a list of keys, and Gradle lines, each kept with the type that selects its tag. The keys
 * pass through a list the caller owns and are changed there, which the cases follow from one
 * element to the next. The last case goes through the shared settings instance, which the fixture
 * resets after each case.
 */
#include "bridge/AndroidBuildSettings.h"
#include "bridge/AndroidManifestElement.h"
#include "bridge/GradleBuldSettings.h"

#include "BridgeFixture.h"
#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bridge::Testing::BridgeTest;

class BuildSettingsTest : public BridgeTest {
protected:
    void TearDown() override {
        // One case stores a block in the shared instance; without this reset, a later case in the
        // same process would find it there instead of the defaults.
        GradleBuldSettings::ResetInstance();
        BridgeTest::TearDown();
    }
};

TEST_F(BuildSettingsTest, DigitKeysAreEscapedInTheCallersListToo) {
    AndroidBuildSettings settings;
    settings.SetAndroidManifestElements(
        {AndroidManifestElement(AndroidManifestParent::Application, "<meta-data name=\"{1}\" value=\"{0}\"/>"),
         AndroidManifestElement(AndroidManifestParent::MainActivity, "{0}|{1}")});
    std::vector<std::string> keys = {"123", "abc"};
    settings.SetKeysToManifest(keys);
    const auto& elements = settings.AndroidManifestElements();
    EXPECT_EQ(elements[0].Content(), "<meta-data name=\"abc\" value=\"\\u0031\\u0032\\u0033\"/>");
    // The second entry was formatted with the escaped key, and the caller's list holds it.
    EXPECT_EQ(elements[1].Content(), "\\u0031\\u0032\\u0033|abc");
    // Escaping happens in place. An escaped key holds backslashes and so no longer counts as
    // digits only, which is why the second element does not escape it again.
    EXPECT_EQ(keys, (std::vector<std::string>{"\\u0031\\u0032\\u0033", "abc"}));
}

TEST_F(BuildSettingsTest, ContentFormatsAndTheirEdges) {
    AndroidManifestElement element(AndroidManifestParent::Manifest, "key={0}");
    EXPECT_EQ(element.Content(), "key={0}");
    std::vector<std::string> none;
    // An empty list leaves the content as it was and logs a message, where filling {0} from it
    // would have no value to use.
    element.SetValues(none);
    EXPECT_EQ(element.Content(), "key={0}");
    EXPECT_EQ(Infos().back(), "Values is null");

    // An empty key counts as digits only and stays empty.
    std::vector<std::string> empty = {""};
    element.SetValues(empty);
    EXPECT_EQ(element.Content(), "key=");
    EXPECT_TRUE(AndroidManifestElement::IsDigitsOnly(""));
    EXPECT_FALSE(AndroidManifestElement::IsDigitsOnly("12a"));
    EXPECT_EQ(AndroidManifestElement::ConvertToUnicode("09"), "\\u0030\\u0039");

    AndroidManifestElement twoPlaces(AndroidManifestParent::Manifest, "{0}{1}");
    std::vector<std::string> one = {"x"};
    // The format has a place {1} but the list has one value, so the call throws instead of leaving
    // the place unfilled.
    EXPECT_THROW(twoPlaces.SetValues(one), Runtime::FormatError);
}

TEST_F(BuildSettingsTest, GradleLinesAndTags) {
    AndroidBuildSettings settings;
    EXPECT_TRUE(settings.IsUseStartGradleElements());
    settings.AddGradleElements(AndroidGradleTagType::Repositories, {"mavenCentral()", "google()"});
    settings.AddGradleElements(AndroidGradleTagType::Dependencies, {"implementation 'a:b:1'"});
    // Lines keep the order in which they were added, across calls: two repositories, then the
    // dependency. The local list is a copy, so clearing it leaves the settings with their three
    // lines.
    auto lines = settings.AndroidGradleElements();
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[1].additionalText, "google()");
    EXPECT_EQ(lines[2].type, AndroidGradleTagType::Dependencies);
    lines.clear();
    EXPECT_EQ(settings.AndroidGradleElements().size(), 3U);
    settings.Reset();
    EXPECT_TRUE(settings.AndroidGradleElements().empty());

    const auto dependencies = GradleBuldSettings::DependenciesGradleElements();
    ASSERT_EQ(dependencies.size(), 5U);
    EXPECT_EQ(dependencies[0], "implementation \"androidx.appcompat:appcompat:1.1.0\"");
    // An entry commented out for Gradle is still an entry, and counts among the five.
    EXPECT_EQ(dependencies[2], "//implementation 'com.google.firebase:firebase-core:16.0.8'");
    EXPECT_EQ(dependencies[4], "implementation 'org.jsoup:jsoup:1.8.3'");

    EXPECT_EQ(GradleBuldSettings::TagsInfos().size(), 6U);
    EXPECT_EQ(GradleBuldSettings::GetTagByType(AndroidGradleTagType::BuildScriptRepositories),
              "**CUSTOMBUILDSCRIPTREPOSITORIES**");
    // An unknown type gives an empty tag and a logged error instead of an exception.
    EXPECT_EQ(GradleBuldSettings::GetTagByType(static_cast<AndroidGradleTagType>(9)), "");
    EXPECT_EQ(Errors().back().rfind("Tag ", 0), 0U);
    EXPECT_NE(Errors().back().find(" not found"), std::string::npos);
}

// Without an asset the step's settings are the defaults, and a block set through the class is kept.
TEST_F(BuildSettingsTest, TheSettingsAssetFallsBackToDefaults) {
    AndroidBuildSettings block = GradleBuldSettings::AndroidSettings();
    EXPECT_TRUE(block.AndroidManifestElements().empty());
    EXPECT_TRUE(GradleBuldSettings::Instance()->Files().empty());
    block.AddGradleElements(AndroidGradleTagType::PluginsAbove, {"apply plugin: 'x'"});
    // The changed block is handed back explicitly, and the next read must return it with its one
    // line.
    GradleBuldSettings::SetAndroidSettings(block);
    EXPECT_EQ(GradleBuldSettings::AndroidSettings().AndroidGradleElements().size(), 1U);
}

} // namespace
