/*
 * Checks the application-wide settings, the opening of web addresses and the way a quit ends the
 * loop. The fixture resets the static Application state on both sides of a test and swaps the real
 * opener for one that notes each address in opened and returns openerAnswer. Log messages go to a
 * capturing sink, so a test can count what was reported as well as what was done. The quit tests
 * drive the loop themselves and compare the journal that the recorders write.
 */
#include "EngineFixture.h"

#include "engine/core/Application.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/files/Paths.h"
#include "tests/support/TempDirectory.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

namespace Engine::Testing {
namespace {

class ApplicationTest : public EngineTest {
protected:
    void SetUp() override {
        // State left by an earlier test is cleared before the engine fixture starts, and the
        // opener is set last so that nothing here undoes it.
        Application::Reset();
        EngineTest::SetUp();
        Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return openerAnswer;
        });
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The opener set above captures this fixture while Application is static, so the state is
        // reset before the fixture's members are destroyed.
        Application::Reset();
    }

    std::vector<std::string> opened;
    bool openerAnswer = true;
    // Declared before capture, which is initialised from it; members are built in this order.
    std::shared_ptr<CaptureLogSink> log = std::make_shared<CaptureLogSink>();
    ScopedLogSink capture{log};
};

// Sets or unsets an environment variable for the scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // The old value is copied, because the text getenv returns may change with the next setenv
        // or unsetenv.
        if (const char* old = std::getenv(name); old != nullptr) {
            old_ = old;
        }
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        // An empty old_ means the variable was not set at all, which differs from being set to an
        // empty text.
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(ApplicationTest, TheGameRunsAsItsPhoneBuildUnlessConfiguredOtherwise) {
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
    EXPECT_TRUE(Application::isMobilePlatform());
    EXPECT_FALSE(Application::isEditor());
    EXPECT_EQ(Application::identifier(), "brindle");
    EXPECT_EQ(Application::productName(), "brindle");
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);

    // Each row holds a platform, then the expected isMobilePlatform and isEditor. LinuxPlayer is
    // neither, so one answer is not simply the reverse of the other.
    const std::vector<std::tuple<RuntimePlatform, bool, bool>> platforms = {
        {RuntimePlatform::IPhonePlayer, true, false},
        {RuntimePlatform::LinuxPlayer, false, false},
        {RuntimePlatform::LinuxEditor, false, true},
    };
    for (const auto& [platform, mobile, editor] : platforms) {
        Application::SetPlatform(platform);
        EXPECT_EQ(Application::isMobilePlatform(), mobile) << static_cast<int>(platform);
        EXPECT_EQ(Application::isEditor(), editor) << static_cast<int>(platform);
    }
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    Application::Reset();
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(ApplicationTest, TheVersionIsTheProjectsVersion) {
    // ctest names the source folder (and runs there); a direct run is expected from it too.
    const char* sourceDir = std::getenv("BRINDLE_SOURCE_DIR");
    std::ifstream file(std::string(sourceDir != nullptr ? sourceDir : ".") + "/CMakeLists.txt");
    ASSERT_TRUE(file.is_open());
    std::stringstream text;
    text << file.rdbuf();
    std::smatch match;
    // The match keeps iterators into the searched text, so the text needs a named string that is
    // still there when match is read.
    const std::string content = text.str();
    // Group 1 takes the digits and dots after VERSION: "project(Brindle VERSION 1.2.3" would give
    // 1.2.3.
    ASSERT_TRUE(std::regex_search(content, match, std::regex(R"(project\(Brindle VERSION ([0-9.]+))")));
    EXPECT_EQ(Application::version(), match[1].str());
}

TEST_F(ApplicationTest, FrameRateAndFoldersAreTheEnginesOwn) {
    // 60 is set through Application and read through Time, 30 the other way round, which shows
    // that both use one value.
    Application::SetTargetFrameRate(60);
    EXPECT_EQ(Time::targetFrameRate(), 60);
    Time::SetTargetFrameRate(30);
    EXPECT_EQ(Application::targetFrameRate(), 30);

    const TestSupport::TempDirectory data;
    Paths::SetDataDirectory(data.Path());
    EXPECT_EQ(Application::persistentDataPath(), data.Path());
    EXPECT_EQ(Application::temporaryCachePath(), Paths::temporaryCachePath());
    EXPECT_EQ(Application::dataPath(), Paths::dataPath());
    EXPECT_EQ(Application::streamingAssetsPath(), Paths::streamingAssetsPath());
    // Put back before data goes out of scope, so Paths does not go on naming the temporary
    // directory.
    Paths::Reset();
}

TEST_F(ApplicationTest, PlayingAndFocusFollowTheLoop) {
    EXPECT_TRUE(Application::isPlaying());
    EXPECT_TRUE(Application::isFocused());
    loop->SendApplicationFocus(false);
    EXPECT_FALSE(Application::isFocused());
    loop->SendApplicationFocus(true);
    EXPECT_TRUE(Application::isFocused());
    loop.reset();
    EXPECT_FALSE(Application::isPlaying());
    EXPECT_FALSE(Application::isFocused());
    Application::Quit(); // nothing to stop
}

TEST_F(ApplicationTest, OnlyWellFormedWebAndStoreAddressesAreOpened) {
    const std::vector<std::string> accepted = {
        "https://example.com/rate?id=7",
        "http://example.com",
        "HTTPS://EXAMPLE.COM/",
        "market://details?id=com.example.game",
    };
    for (const std::string& url : accepted) {
        EXPECT_TRUE(Application::OpenURL(url)) << url;
    }
    EXPECT_EQ(opened, accepted);
    EXPECT_EQ(log->Messages(LogType::Log).size(), accepted.size());

    // The entry with an explicit length has 20 characters of address, a NUL and an x, which makes
    // 22. Without the length the string would end at the NUL and only a plain address would be
    // tested.
    const std::vector<std::string> refused = {
        "",
        "example.com",
        "://example.com",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "mailto:someone@example.com",
        "ftp://example.com/file",
        "intent://scan#Intent;end",
        "https:",
        "https://",
        "https:///etc/passwd",
        "http:/example.com",
        "-https://example.com",
        "1http://example.com",
        "https://example.com/a b",
        "https://example.com/\n--help",
        std::string("https://example.com/\0x", 22),
        "https://example.com/\x7F",
        "market:",
        "sh -c 'rm -rf ~'",
    };
    opened.clear();
    log->Clear();
    // IsOpenableUrl must agree without a warning of its own, since the count below allows one
    // warning for each address.
    for (const std::string& url : refused) {
        EXPECT_FALSE(Application::OpenURL(url)) << url;
        EXPECT_FALSE(Application::IsOpenableUrl(url)) << url;
    }
    EXPECT_TRUE(opened.empty());
    const auto warnings = log->Messages(LogType::Warning);
    // An assert, because warnings[15] is read next; index 15 is the address with the line break.
    ASSERT_EQ(warnings.size(), refused.size());
    // The refused text is logged without its control characters.
    EXPECT_NE(warnings[15].find("https://example.com/\\x0A--help"), std::string::npos) << warnings[15];
}

TEST_F(ApplicationTest, AnOpenerThatFailsIsReported) {
    openerAnswer = false;
    EXPECT_FALSE(Application::OpenURL("https://example.com"));
    EXPECT_EQ(opened.size(), 1U);
}

TEST_F(ApplicationTest, TheDefaultOpenerNeedsADisplay) {
    // A null opener brings the default one back, and unsetting both display variables leaves it
    // nowhere to open a browser.
    Application::SetUrlOpener(nullptr);
    const ScopedEnvironment noX11("DISPLAY", nullptr);
    const ScopedEnvironment noWayland("WAYLAND_DISPLAY", nullptr);
    EXPECT_FALSE(Application::OpenURL("https://example.com"));
    const auto warnings = log->Messages(LogType::Warning);
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_NE(warnings[0].find("no display"), std::string::npos) << warnings[0];
}

// Run asks its condition before each frame and the third Update requests the quit, so asked and
// updates both stop at 3. The limit of 100 only ends a run that ignores the quit.
TEST_F(ApplicationTest, QuitEndsTheRunAfterTheCurrentFrameThroughTheNormalQuitPath) {
    GameObject* object = Make("Quitter");
    int updates = 0;
    AddRecorder(object, "Q")->actions["Update"] = [&updates](Recorder&) {
        if (++updates == 3) {
            Application::Quit();
        }
    };
    bool quitHookRan = false;
    loop->AddApplicationHook(ApplicationEvent::Quit, "test", [&quitHookRan](bool) { quitHookRan = true; });
    int asked = 0;
    loop->Run([&asked] { return ++asked < 100; });

    EXPECT_EQ(asked, 3); // never asked again after the quit
    EXPECT_EQ(updates, 3);
    EXPECT_TRUE(loop->quitRequested());
    EXPECT_TRUE(quitHookRan);
    const Lines lines = journal.Take();
    // The frame of the request runs to its end, then the behaviours hear the pause and the quit.
    ASSERT_GE(lines.size(), 4U);
    EXPECT_EQ(Lines(lines.end() - 4, lines.end()), (Lines{"Q.Update", "Q.LateUpdate", "Q.Pause(true)", "Q.Quit"}));

    // The quit stopped the run but destroyed nothing; the object is disabled and destroyed when
    // the loop itself goes.
    loop.reset();
    EXPECT_EQ(journal.Take(), (Lines{"Q.OnDisable", "Q.OnDestroy"}));
}

TEST_F(ApplicationTest, AQuitAskedForBetweenFramesRunsNoFurtherFrame) {
    GameObject* object = Make("Idle");
    AddRecorder(object, "I");
    Application::Quit();
    int asked = 0;
    loop->Run([&asked] { return ++asked < 100; });
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(journal.Take(), (Lines{"I.Awake", "I.OnEnable", "I.Pause(true)", "I.Quit"}));
}

} // namespace
} // namespace Engine::Testing
