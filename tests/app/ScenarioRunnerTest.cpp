// The scenario runner against a running engine in-process: each step kind passes on what it waits for and fails,
// naming the step, on what it does not get in time; gestures reach the UI; the record keeps what happened.

#include "app/ScenarioRunner.h"

#include "engine/core/Debug.h"
#include "engine/core/ScenarioProbe.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "game/services/ServicesHub.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace {

using App::ScenarioRunner;
using Outcome = ScenarioRunner::Outcome;
using Engine::ScenarioProbe;

App::Scenario Parse(const std::string& steps) {
    auto result = App::ReadScenario(R"({"steps": [)" + steps + "]}");
    if (const auto* error = std::get_if<std::string>(&result)) {
        ADD_FAILURE() << *error;
        return {};
    }
    return std::get<App::Scenario>(result);
}

Brindle::Services::Events::IGameEventService& Hub() {
    return *Gx::Services::ServicesHub::Instance().GameEventService();
}

class ScenarioRunnerTest : public Engine::Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        previousStore = Engine::PlayerPrefs::SetStore(Engine::PrefsStore::InMemory());
    }
    void TearDown() override {
        Engine::PlayerPrefs::SetStore(previousStore);
        UiTest::TearDown();
    }

    // Runs the scenario with `actions[n]` done just before frame n (1, 2, ...), for at most `limit` frames; the
    // journal gets "frame n" before each frame. Gives the frame the scenario ended after.
    int Run(ScenarioRunner& runner, const std::map<int, std::function<void()>>& actions = {}, int limit = 100) {
        runner.Attach();
        int frame = 0;
        while (runner.Update() == Outcome::Running && frame < limit) {
            ++frame;
            if (const auto action = actions.find(frame); action != actions.end()) {
                action->second();
            }
            journal.lines.push_back("frame " + std::to_string(frame));
            Frame();
        }
        return frame;
    }

    std::shared_ptr<Engine::PrefsStore> previousStore;
};

struct Row {
    std::string name;
    std::string steps;
    std::map<int, std::function<void()>> actions;
    int endFrame;
    std::string failure; // empty: the scenario passes
};

TEST_F(ScenarioRunnerTest, EachStepKindPassesOnWhatItWaitsForAndFailsNamingTheStepOnWhatNeverComes) {
    const auto raiseGrindStarted = [] { Hub().GetGrindEvents().StartGrind(); };
    const Row rows[] = {
        {"frames", R"({"wait": "frames", "frames": 3})", {}, 3, ""},
        {"event", R"({"wait": "event", "event": "GrindStarted"})", {{2, raiseGrindStarted}}, 2, ""},
        {"event of another domain",
         R"({"wait": "event", "event": "Shop.ItemUnlocked", "timeout": 5})",
         {{1, [] { Hub().GetLobbyEvents().UnlockItem("hat"); }}},
         5,
         "step 0 (wait event Shop.ItemUnlocked) timed out after 5 frames"},
        {"event before the wait",
         R"({"wait": "frames", "frames": 3}, {"wait": "event", "event": "GrindStarted",
         "timeout": 4})",
         {{1, raiseGrindStarted}},
         7,
         "step 1 (wait event GrindStarted) timed out after 4 frames"},
        {"screen",
         R"({"wait": "screen", "screen": "Settings"})",
         {{1, [] { ScenarioProbe::ReportShown(ScenarioProbe::Shown::Popup, "Settings"); }},
          {3, [] { ScenarioProbe::ReportShown(ScenarioProbe::Shown::Screen, "Settings"); }}},
         3,
         ""},
        {"popup",
         R"({"wait": "popup", "popup": "Rate", "timeout": 2})",
         {{1, [] { ScenarioProbe::ReportShown(ScenarioProbe::Shown::Screen, "Rate"); }}},
         2,
         "step 0 (wait popup Rate) timed out after 2 frames"},
        {"state without a game",
         R"({"wait": "state", "state": "Menu", "timeout": 3})",
         {},
         3,
         "step 0 (wait state Menu) timed out after 3 frames"},
        {"log now",
         R"({"expect": "log", "text": "hello"})",
         {},
         0,
         "step 0 (expect log text \"hello\") failed: no log line matches"},
        {"log in time",
         R"({"expect": "log", "regex": "^hel+o$", "timeout": 5})",
         {{2, [] { Engine::Debug::Log("hello"); }}},
         2,
         ""},
        {"pref",
         R"({"expect": "pref", "key": "level", "value": 4, "timeout": 1}, {"expect": "pref", "key": "name", "value": "Ann"})",
         {{1,
           [] {
               Engine::PlayerPrefs::SetInt("level", 4);
               Engine::PlayerPrefs::SetString("name", "Ann");
           }}},
         1,
         ""},
        {"pref of another value",
         R"({"expect": "pref", "key": "level", "value": 5, "timeout": 1})",
         {{1, [] { Engine::PlayerPrefs::SetInt("level", 4); }}},
         1,
         "step 0 (expect pref level = 5) failed: the stored value is 4"},
        {"pref missing",
         R"({"expect": "pref", "key": "nothing", "value": 0.5})",
         {},
         0,
         "step 0 (expect pref nothing = 0.5) failed: nothing is stored under nothing"},
        {"element never there",
         R"({"do": "tap", "at": "Canvas/Nowhere", "timeout": 3})",
         {},
         3,
         "step 0 (tap on Canvas/Nowhere) timed out after 3 frames"},
        {"leave a level without a game",
         R"({"do": "leaveLevel", "timeout": 2})",
         {},
         2,
         "step 0 (leave 1 level) timed out after 2 frames"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScenarioRunner runner(Parse(row.steps));
        const int end = Run(runner, row.actions);
        EXPECT_EQ(end, row.endFrame);
        EXPECT_EQ(runner.outcome(), row.failure.empty() ? Outcome::Passed : Outcome::Failed);
        EXPECT_EQ(runner.failure(), row.failure);
        ASSERT_FALSE(runner.record().empty());
        EXPECT_EQ(runner.record().back()["type"], "end");
        EXPECT_EQ(runner.record().back()["result"], row.failure.empty() ? "passed" : "failed");
    }
}

TEST_F(ScenarioRunnerTest, GesturesAtPointsAndOnNamedElementsReachTheUiAsTouches) {
    Engine::Canvas* canvas = MakeCanvas("Canvas");
    MakeEventSystem();
    // A button right of the centre and a pad left of it; the screen is 540 x 960, the overlay's units pixels.
    Engine::Image* play = MakeImage("Play", canvas, Engine::Vector2(150, 0), Engine::Vector2(100, 100));
    Engine::Image* pad = MakeImage("Pad", canvas, Engine::Vector2(-150, 0), Engine::Vector2(100, 100));
    AddProbe(play, "Play");
    AddProbe(pad, "Pad");
    const struct {
        std::string steps;
        std::vector<std::string> heard;
    } rows[] = {
        {R"({"do": "tap", "at": "Canvas/Play"})",
         {"frame 1", "Play.Enter", "Play.Down", "frame 2", "Play.Up", "Play.Click", "Play.Exit"}},
        // The pad's centre, normalised and in pixels: (270 - 150) / 540 and 480 / 960.
        {R"({"do": "tap", "at": [0.2222222, 0.5]}, {"do": "tap", "at": [120, 480], "units": "pixels"})",
         {"frame 1", "Pad.Enter", "Pad.Down", "frame 2", "Pad.Up", "Pad.Click", "Pad.Exit", "frame 3", "Pad.Enter",
          "Pad.Down", "frame 4", "Pad.Up", "Pad.Click", "Pad.Exit"}},
        // A gesture longer than its time-out: the time-out covers only the wait for the element.
        {R"({"do": "hold", "at": "Canvas/Pad", "frames": 2, "timeout": 1})",
         {"frame 1", "Pad.Enter", "Pad.Down", "frame 2", "frame 3", "Pad.Up", "Pad.Click", "Pad.Exit"}},
        {R"({"do": "drag", "from": "Canvas/Pad", "to": "Canvas/Play", "frames": 2})",
         {"frame 1", "Pad.Enter", "Pad.Down", "frame 2", "Pad.Exit", "Pad.BeginDrag", "Pad.Drag", "frame 3",
          "Play.Enter", "Pad.Drag", "frame 4", "Pad.Up", "Pad.EndDrag", "Play.Exit"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.steps);
        journal.Take();
        ScenarioRunner runner(Parse(row.steps));
        Run(runner);
        EXPECT_EQ(runner.outcome(), Outcome::Passed) << runner.failure();
        EXPECT_EQ(journal.Take(), row.heard);
    }
}

// A gesture with "until" is played whole, again and again, until its wait is done between two plays; it fails at
// its time-out, which counts every frame of the plays.
TEST_F(ScenarioRunnerTest, ARepeatedGestureIsPlayedWholeUntilItsWaitIsDoneOrItsTimeOutComes) {
    Engine::Canvas* canvas = MakeCanvas("Canvas");
    MakeEventSystem();
    AddProbe(MakeImage("Play", canvas, Engine::Vector2(0, 0), Engine::Vector2(100, 100)), "Play");
    const auto showShop = [] { ScenarioProbe::ReportShown(ScenarioProbe::Shown::Screen, "Shop"); };
    const struct {
        std::string name;
        std::string steps;
        std::map<int, std::function<void()>> actions;
        int clicks;
        int endFrame;
        std::string failure;
    } rows[] = {
        // The screen shows during the second tap: that tap ends, and the step is done.
        {"until a screen",
         R"({"do": "tap", "at": "Canvas/Play", "until": {"wait": "screen", "screen": "Shop"}})",
         {{3, showShop}},
         2,
         4,
         ""},
        // Shown before the step began, it does not count, as for a wait.
        {"seen before the step",
         R"({"wait": "frames", "frames": 1},
            {"do": "tap", "at": "Canvas/Play", "until": {"wait": "screen", "screen": "Shop"}, "timeout": 5})",
         {{1, showShop}},
         2,
         6,
         "step 1 (tap on Canvas/Play until screen Shop) timed out after 5 frames"},
        {"never",
         R"({"do": "hold", "at": "Canvas/Play", "frames": 3, "until": {"wait": "state", "state": "Menu"},
            "timeout": 9})",
         {},
         2,
         9,
         "step 0 (hold on Canvas/Play for 3 frames until state Menu) timed out after 9 frames"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        journal.Take();
        ScenarioRunner runner(Parse(row.steps));
        EXPECT_EQ(Run(runner, row.actions), row.endFrame);
        EXPECT_EQ(runner.failure(), row.failure);
        const std::vector<std::string> heard = journal.Take();
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "Play.Click"), row.clicks);
    }
}

TEST_F(ScenarioRunnerTest, TheRecordHasEveryObservationAndStepResultWithItsFrameAsJsonLines) {
    TestSupport::TempDirectory folder;
    ScenarioRunner runner(
        Parse(R"({"wait": "screen", "screen": "Shop"}, {"wait": "event", "event": "Result.PreparingLevelExit"})"));
    Run(runner, {{2, [] { ScenarioProbe::ReportShown(ScenarioProbe::Shown::Screen, "Shop"); }},
                 {4, [] { Hub().GetResultEvents().PrepareLevelExit(); }}});
    ASSERT_EQ(runner.outcome(), Outcome::Passed) << runner.failure();
    const std::string path = folder.Path() + "/record.jsonl";
    runner.WriteRecord(path);

    std::ifstream file(path);
    std::vector<nlohmann::ordered_json> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(nlohmann::ordered_json::parse(line));
    }
    const std::vector<std::string> expected = {
        R"({"frame":1,"type":"screen","screen":"Shop"})",
        R"({"frame":2,"type":"step","index":0,"step":"wait screen Shop","result":"passed"})",
        R"({"frame":3,"type":"event","event":"PreparingLevelExit","domain":"Result"})",
        R"({"frame":4,"type":"step","index":1,"step":"wait event Result.PreparingLevelExit","result":"passed"})",
        R"({"frame":4,"type":"end","result":"passed"})",
    };
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Game time runs with the frames on the test's clock; the rest is compared whole.
        EXPECT_NEAR(lines[i]["time"].get<double>(), lines[i]["frame"].get<double>() / 60.0, 1e-6) << i;
        lines[i].erase("time");
        EXPECT_EQ(lines[i].dump(), expected[i]);
    }
}

// A named picture goes into the screenshot folder as <name>.png and into the record; without a folder, or with a
// name the run has already pictured (a state's automatic picture here), the step fails and says why.
TEST_F(ScenarioRunnerTest, ANamedScreenshotIsAskedForInTheScreenshotFolderOrFailsTheStepSayingWhy) {
    TestSupport::TempDirectory folder;
    const std::string shots = folder.Path() + "/shots";
    const struct {
        std::string name;
        std::optional<std::string> folder;
        std::string steps;
        std::string failure; // empty: the step is done
    } rows[] = {
        {"into the folder", shots, R"({"do": "screenshot", "name": "gallery_mid-flight"})", ""},
        {"no folder", std::nullopt, R"({"do": "screenshot", "name": "gallery"})",
         "step 0 (screenshot gallery) failed: there is no screenshot folder (the run needs --window and --screens "
         "DIR)"},
        {"a name already pictured", shots,
         R"({"wait": "screen", "screen": "Shop"}, {"do": "screenshot", "name": "screen_Shop"})",
         "step 1 (screenshot screen_Shop) failed: the picture screen_Shop.png was already taken in this run"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScenarioRunner runner(Parse(row.steps), row.folder);
        Run(runner, {{1, [] { ScenarioProbe::ReportShown(ScenarioProbe::Shown::Screen, "Shop"); }}}, 10);
        EXPECT_EQ(runner.failure(), row.failure);
        EXPECT_EQ(runner.outcome(), row.failure.empty() ? Outcome::Passed : Outcome::Failed);
        if (row.failure.empty()) {
            bool noted = false;
            for (const auto& line : runner.record()) {
                noted = noted || (line["type"] == "screenshot" && line["file"] == "gallery_mid-flight.png");
            }
            EXPECT_TRUE(noted);
            // Headless, nothing is drawn, so the picture asked for in the folder is reported missing.
            EXPECT_EQ(runner.MissingShots(), std::vector<std::string>{"gallery_mid-flight.png"});
        }
    }
}

// A tour runs several scenarios over one folder: a state's or screen's picture that an earlier run left there is
// kept, and only what no run has pictured yet is asked for.
TEST_F(ScenarioRunnerTest, AnAutomaticPictureAnEarlierRunLeftInTheFolderIsKept) {
    TestSupport::TempDirectory folder;
    std::ofstream(folder.Path() + "/screen_Shop.png") << "earlier";
    ScenarioRunner runner(Parse(R"({"wait": "screen", "screen": "Shop"}, {"wait": "screen", "screen": "Menu"})"),
                          folder.Path());
    Run(runner, {{1, [] { ScenarioProbe::ReportShown(ScenarioProbe::Shown::Screen, "Shop"); }},
                 {2, [] { ScenarioProbe::ReportShown(ScenarioProbe::Shown::Screen, "Menu"); }}});
    ASSERT_EQ(runner.outcome(), Outcome::Passed) << runner.failure();
    std::vector<std::string> asked;
    for (const auto& line : runner.record()) {
        if (line["type"] == "screenshot") {
            asked.push_back(line["file"].get<std::string>());
        }
    }
    EXPECT_EQ(asked, std::vector<std::string>{"screen_Menu.png"});
    std::ifstream kept(folder.Path() + "/screen_Shop.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "earlier");
}

TEST_F(ScenarioRunnerTest, TheRunnerLetsGoOfTheInputTheEventsAndTheProbeWhenItGoes) {
    const auto& started = Hub().GetGrindEvents().GrindStarted;
    const std::size_t handlers = started.Count();
    {
        ScenarioRunner runner(Parse(R"({"wait": "screen", "screen": "Shop"})"));
        runner.Attach();
        EXPECT_EQ(started.Count(), handlers + 1);
    }
    EXPECT_EQ(started.Count(), handlers);
    // Reports and raises after the runner has gone reach nothing of it (AddressSanitizer would see a freed runner).
    ScenarioProbe::ReportShown(ScenarioProbe::Shown::Screen, "Shop");
    Hub().GetGrindEvents().StartGrind();
    EXPECT_EQ(Engine::Input::SetSource(input), input) << "the fixture's own input source is back";
}

} // namespace
