// Scenario runs of the brindle executable built beside this test program: the example scenarios take a first run
// through level 1 and the next start to Menu with their records written; a step that never comes fails the run
// with exit code 3 and the step's name; with a window, each state and screen reached is pictured once; a
// malformed scenario file is refused before the game starts; the mix a run writes with --audio-wav holds a
// button's click where the button was tapped.

#include "engine/assets/WavReader.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

struct RunResult {
    int exitCode = -1;
    std::string output;
};

std::string Brindle() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "brindle").string();
}

std::string Example(const std::string& name) {
    const char* source = std::getenv("BRINDLE_SOURCE_DIR");
    return std::string(source != nullptr ? source : ".") + "/scenarios/" + name;
}

// Standard output and standard error together.
RunResult RunBrindle(const std::string& arguments) {
    const std::string command = Brindle() + " --ab-endpoint http://127.0.0.1:9 " + arguments + " 2>&1";
    const TestSupport::CommandResult ran = TestSupport::RunCommand(command);
    if (ran.exitCode == -1 && ran.output.empty()) {
        ADD_FAILURE() << "could not start " << command;
    }
    RunResult result;
    result.exitCode = ran.exitCode;
    result.output = ran.output;
    return result;
}

std::vector<nlohmann::json> ReadRecord(const std::string& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

// The record's first line that has every member of `subset`, or null.
const nlohmann::json* Find(const std::vector<nlohmann::json>& record, const nlohmann::json& subset) {
    for (const nlohmann::json& line : record) {
        bool all = true;
        for (const auto& [key, value] : subset.items()) {
            all = all && line.contains(key) && line[key] == value;
        }
        if (all) {
            return &line;
        }
    }
    return nullptr;
}

bool Has(const std::vector<nlohmann::json>& record, const nlohmann::json& subset) {
    return Find(record, subset) != nullptr;
}

class BrindleScenarioRunTest : public ::testing::Test {
protected:
    TestSupport::TempDirectory data;
    std::string Options(const std::string& scenario, const std::string& record) const {
        return "--data-dir " + data.Path() + " --scenario " + scenario + " --record " + data.Path() + "/" + record;
    }
    std::string Write(const std::string& name, const std::string& text) const {
        std::string path = data.Path() + "/" + name;
        std::ofstream(path) << text;
        return path;
    }
};

TEST_F(BrindleScenarioRunTest, AFirstRunLeavesLevelOneAndTheNextStartReachesMenuWithItsRecordWritten) {
    const RunResult first = RunBrindle(Options(Example("first_level.json"), "first.jsonl"));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const auto firstRecord = ReadRecord(data.Path() + "/first.jsonl");
    EXPECT_TRUE(Has(firstRecord, {{"type", "screen"}, {"screen", "Loader"}}));
    EXPECT_TRUE(Has(firstRecord, {{"type", "state"}, {"state", "Grinding"}}));
    EXPECT_TRUE(Has(firstRecord, {{"type", "event"}, {"domain", "Result"}, {"event", "PreparingLevelExit"}}));

    const RunResult menu = RunBrindle(Options(Example("start_to_menu.json"), "menu.jsonl"));
    ASSERT_EQ(menu.exitCode, 0) << menu.output;
    EXPECT_NE(menu.output.find("[GameManager] The game starts at level 2."), std::string::npos) << menu.output;
    const auto record = ReadRecord(data.Path() + "/menu.jsonl");
    ASSERT_FALSE(record.empty());
    EXPECT_TRUE(Has(record, {{"type", "state"}, {"state", "Menu"}}));
    EXPECT_FALSE(Has(record, {{"type", "state"}, {"state", "Grinding"}}));
    EXPECT_TRUE(Has(record, {{"type", "step"}, {"index", 2}, {"step", "wait state Menu"}, {"result", "passed"}}));
    EXPECT_EQ(record.back(), (nlohmann::json{{"frame", record.back()["frame"]},
                                             {"time", record.back()["time"]},
                                             {"type", "end"},
                                             {"result", "passed"}}));
    // Every line carries its frame and game time, which never go back.
    for (std::size_t i = 1; i < record.size(); ++i) {
        EXPECT_GE(record[i]["frame"].get<int>(), record[i - 1]["frame"].get<int>());
        EXPECT_GE(record[i]["time"].get<double>(), record[i - 1]["time"].get<double>());
    }
}

// The level road: a first run builds level 1's scene on entering Grinding and says so in the log; leaving it stores
// level 2, which the next start begins at.
TEST_F(BrindleScenarioRunTest, TheLevelRoadBuildsLevelOnesSceneAndLeavingItStoresTheNextLevel) {
    const RunResult road = RunBrindle(Options(Example("level_road.json"), "road.jsonl"));
    ASSERT_EQ(road.exitCode, 0) << road.output;
    EXPECT_NE(road.output.find("[LevelService] Level 1: Default 1 in DefaultBlue "
                               "(Prefabs/Levels/Default/Levels_Default_blue)."),
              std::string::npos)
        << road.output;
    const auto record = ReadRecord(data.Path() + "/road.jsonl");
    EXPECT_TRUE(Has(record, {{"type", "step"}, {"step", "expect pref current_level = 2"}, {"result", "passed"}}));
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(record.back()["result"], "passed");

    const RunResult next = RunBrindle(Options(Example("start_to_menu.json"), "menu.jsonl"));
    ASSERT_EQ(next.exitCode, 0) << next.output;
    EXPECT_NE(next.output.find("[GameManager] The game starts at level 2."), std::string::npos) << next.output;
}

// Level 1 ground as a player grinds it: the finger drags the stick, the grind finishes by its rules before the
// drags are over, and the game moves on to the shooting gallery.
TEST_F(BrindleScenarioRunTest, DraggingTheStickGrindsLevelOneToItsFinishAndTheGameMovesOnToTheShootingGallery) {
    const RunResult run = RunBrindle(Options(Example("grind_first_level.json"), "grind.jsonl"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto record = ReadRecord(data.Path() + "/grind.jsonl");
    const auto frameOf = [&record](const nlohmann::json& subset) {
        for (const auto& line : record) {
            bool all = true;
            for (const auto& [key, value] : subset.items()) {
                all = all && line.contains(key) && line[key] == value;
            }
            if (all) {
                return line["frame"].get<int>();
            }
        }
        return -1;
    };
    const int started = frameOf({{"type", "event"}, {"event", "GrindStarted"}});
    const int finished = frameOf({{"type", "event"}, {"domain", "Grind"}, {"event", "GrindFinished"}});
    const int gallery = frameOf({{"type", "state"}, {"state", "ShootingGallery"}});
    ASSERT_GE(started, 0);
    EXPECT_GT(finished, started) << "the grind finishes once, after it started";
    EXPECT_GT(gallery, finished) << "the ground object is shown off and loaded before the gallery";
}

// The names of the record's events and states that are in `wanted`, in the record's order, with each one's line.
std::vector<std::pair<std::string, nlohmann::json>> Story(const std::vector<nlohmann::json>& record,
                                                          const std::set<std::string>& wanted) {
    std::vector<std::pair<std::string, nlohmann::json>> story;
    for (const auto& line : record) {
        const std::string name = line.contains("event")   ? line["event"].get<std::string>()
                                 : line.contains("state") ? line["state"].get<std::string>()
                                                          : "";
        if (wanted.count(name) != 0) {
            story.emplace_back(name, line);
        }
    }
    return story;
}

std::vector<std::string> Names(const std::vector<std::pair<std::string, nlohmann::json>>& story) {
    std::vector<std::string> names;
    names.reserve(story.size());
    for (const auto& [name, line] : story) {
        names.push_back(name);
    }
    return names;
}

// The game time a slow motion took out of the span from the first `from` at or after entry `start` of the story to
// the next `to`: the span's frames at 1/60 s less its game seconds. Events raised in the physics steps carry the
// step's time, so a span at full speed may be off by up to one step (0.02 s).
double SecondsSlowed(const std::vector<std::pair<std::string, nlohmann::json>>& story, std::size_t start,
                     const std::string& from, const std::string& to) {
    std::size_t i = start;
    while (i < story.size() && story[i].first != from) {
        ++i;
    }
    std::size_t j = i + 1;
    while (j < story.size() && story[j].first != to) {
        ++j;
    }
    if (j >= story.size()) {
        ADD_FAILURE() << "no " << from << " and " << to << " after entry " << start;
        return 0;
    }
    const double frames = story[j].second["frame"].get<double>() - story[i].second["frame"].get<double>();
    return frames / 60.0 - (story[j].second["time"].get<double>() - story[i].second["time"].get<double>());
}

// Level 1 played from start to finish: ground, loaded, fired with a tap on the cannon area, the shot destroys
// targets and stops (slowed down from its decisive hit on), and the level hands over to the result.
TEST_F(BrindleScenarioRunTest, LevelOneIsGroundShotAndFinishedIntoTheResult) {
    const RunResult run = RunBrindle(Options(Example("play_first_level.json"), "play.jsonl"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto record = ReadRecord(data.Path() + "/play.jsonl");
    std::vector<std::string> order;
    for (const auto& line : record) {
        const std::string name = line.contains("event")   ? line["event"].get<std::string>()
                                 : line.contains("state") ? line["state"].get<std::string>()
                                                          : "";
        for (const char* wanted : {"GrindFinished", "ShootingGallery", "AimFinished", "CannonShot", "TargetDestroyed",
                                   "ShootFinished", "PreparingResultEnter", "Result"}) {
            if (name == wanted && (order.empty() || order.back() != name)) {
                order.push_back(name);
            }
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"GrindFinished", "ShootingGallery", "AimFinished", "CannonShot",
                                               "TargetDestroyed", "ShootFinished", "PreparingResultEnter", "Result"}));
    // The shot flies at full speed until its decisive hit (here the last target before the finish row breaks), and
    // is slowed down from it to its end.
    const auto story = Story(record, {"CannonShot", "TargetDestroyed", "ShootFinished"});
    ASSERT_GE(story.size(), 3U);
    std::size_t lastDestroyed = story.size();
    for (std::size_t i = 0; i < story.size(); ++i) {
        lastDestroyed = story[i].first == "TargetDestroyed" ? i : lastDestroyed;
    }
    ASSERT_LT(lastDestroyed, story.size());
    EXPECT_NEAR(SecondsSlowed(story, 0, "CannonShot", "TargetDestroyed"), 0.0, 0.021);
    EXPECT_GT(SecondsSlowed(story, lastDestroyed, "TargetDestroyed", "ShootFinished"), 0.05);
}

// The first boss level of the built-in sequence (level 10, the phone boss with the bat, the bone and the candle),
// reached by leaving nine levels and played from the menu: the three grindables are ground and parked on the rack
// one after another, the boss falls in, each is launched in turn with one tap per load and comes near the boss once;
// with the boss still standing the extra try is offered once. Accepted (a watched video), the extra grindable is
// ground, launched and destroys the boss, slowed down on that shot only (the shots before fly at full speed), and the
// level is won with the result 2 s later. Refused, the level is lost with the result 1 s later.
TEST_F(BrindleScenarioRunTest, TheFirstBossLevelLaunchesItsRackInTurnAndOffersOneExtraTryAcceptedOrRefused) {
    const std::set<std::string> wanted = {"Menu",
                                          "Grinding",
                                          "ShootingGallery",
                                          "Result",
                                          "FirstGrindStarted",
                                          "GrindFinished",
                                          "GrindableMovingToCannonBegan",
                                          "TargetFallDownBegan",
                                          "TargetFallDownEnded",
                                          "CannonLoaded",
                                          "CannonShot",
                                          "TargetApproaching",
                                          "TargetDamaged",
                                          "TargetDestroyed",
                                          "ShootFinished",
                                          "ExtraTryRequested",
                                          "ExtraTryResponse",
                                          "LevelWon",
                                          "LevelLost",
                                          "PreparingResultEnter"};
    // Up to the offer, both runs go the same way: three grinds parked, the boss's fall, three shots in turn.
    const std::vector<std::string> toTheOffer = {"Menu",
                                                 "FirstGrindStarted",
                                                 "Grinding",
                                                 "GrindFinished",
                                                 "GrindFinished",
                                                 "GrindFinished",
                                                 "GrindableMovingToCannonBegan",
                                                 "TargetFallDownBegan",
                                                 "TargetFallDownEnded",
                                                 "CannonLoaded",
                                                 "ShootingGallery",
                                                 "CannonShot",
                                                 "TargetApproaching",
                                                 "TargetDamaged",
                                                 "ShootFinished",
                                                 "GrindableMovingToCannonBegan",
                                                 "CannonLoaded",
                                                 "CannonShot",
                                                 "TargetApproaching",
                                                 "TargetDamaged",
                                                 "ShootFinished",
                                                 "GrindableMovingToCannonBegan",
                                                 "CannonLoaded",
                                                 "CannonShot",
                                                 "TargetApproaching",
                                                 "TargetDamaged",
                                                 "ShootFinished",
                                                 "ExtraTryRequested",
                                                 "ExtraTryResponse"};
    const struct {
        std::string scenario;
        std::vector<std::string> after;
        std::string end;
        double resultDelay;
    } rows[] = {
        {"boss/2_extra_try_accepted.json",
         {"Grinding", "GrindFinished", "GrindableMovingToCannonBegan", "CannonLoaded", "ShootingGallery", "CannonShot",
          "TargetApproaching", "TargetDestroyed", "ShootFinished", "LevelWon", "PreparingResultEnter", "Result"},
         "LevelWon",
         2.0},
        {"boss/2_extra_try_refused.json", {"LevelLost", "PreparingResultEnter", "Result"}, "LevelLost", 1.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.scenario);
        TestSupport::TempDirectory folder;
        const auto options = [&folder](const std::string& scenario, const std::string& record) {
            return "--data-dir " + folder.Path() + " --scenario " + Example(scenario) + " --record " + folder.Path() +
                   "/" + record;
        };
        const RunResult reach = RunBrindle(options("boss/1_reach_first_boss_level.json", "reach.jsonl"));
        ASSERT_EQ(reach.exitCode, 0) << reach.output;
        const RunResult run = RunBrindle(options(row.scenario, "boss.jsonl"));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("[GameManager] The game starts at level 10."), std::string::npos);
        EXPECT_NE(run.output.find("[LevelService] Level 10: Boss 1"), std::string::npos) << run.output;

        const auto story = Story(ReadRecord(folder.Path() + "/boss.jsonl"), wanted);
        std::vector<std::string> expected = toTheOffer;
        expected.insert(expected.end(), row.after.begin(), row.after.end());
        EXPECT_EQ(Names(story), expected);
        if (Names(story) != expected) {
            continue;
        }
        // The shots that leave the boss standing fly at full speed.
        for (std::size_t i = 0; i < toTheOffer.size(); ++i) {
            if (toTheOffer[i] == "CannonShot") {
                EXPECT_NEAR(SecondsSlowed(story, i, "CannonShot", "ShootFinished"), 0.0, 0.021) << "entry " << i;
            }
        }
        // The lethal shot is slowed down as it comes near the boss (one slow motion: 0.3 s at 0.3 of full speed
        // alone takes 0.21 s out of the span).
        if (row.end == "LevelWon") {
            EXPECT_GT(SecondsSlowed(story, toTheOffer.size(), "CannonShot", "ShootFinished"), 0.15);
        }
        // The result's delay after the win or the loss, in game time.
        const auto at = [&story](const std::string& name) {
            for (const auto& [entry, line] : story) {
                if (entry == name) {
                    return line["time"].get<double>();
                }
            }
            return -1.0;
        };
        EXPECT_NEAR(at("PreparingResultEnter") - at(row.end), row.resultDelay, 1.5 / 60.0);
    }
}

// The settings switches are tapped as a player taps them (through the scene's event system), stored at once, and
// still off when the executable starts again over the same data folder.
TEST_F(BrindleScenarioRunTest, TheSettingsSwitchesTappedOnTheMenuAreKeptAcrossARestart) {
    ASSERT_EQ(RunBrindle(Options(Example("first_level.json"), "first.jsonl")).exitCode, 0);
    const RunResult switched = RunBrindle(Options(Example("settings_switches.json"), "switches.jsonl"));
    ASSERT_EQ(switched.exitCode, 0) << switched.output;
    EXPECT_TRUE(Has(ReadRecord(data.Path() + "/switches.jsonl"), {{"type", "popup"}, {"popup", "Settings"}}));
    const RunResult kept = RunBrindle(Options(Example("settings_kept.json"), "kept.jsonl"));
    EXPECT_EQ(kept.exitCode, 0) << kept.output;
}

// The game time of the record's first line that has every member of `subset`, or -1.
double TimeOf(const std::vector<nlohmann::json>& record, const nlohmann::json& subset) {
    const nlohmann::json* line = Find(record, subset);
    return line != nullptr ? (*line)["time"].get<double>() : -1.0;
}

// A run's mix as its WAV file holds it: interleaved stereo samples at 48 kHz.
std::vector<float> ReadMix(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const auto clip = Engine::WavReader::Read(bytes, "mix", path);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 48000);
    return clip->data();
}

// The settings button tapped on the menu clicks in the run's mix. The menu music plays under it, so the click is
// found as the difference to a run that only listens: both start from copies of one data folder and make the same
// mix, sample for sample, from their menu state on (a start-up's length varies between runs, so each mix is read
// from its own run's menu time, a whole number of frames). The first sample where they part is the click's onset,
// which comes with the tap's frame.
TEST_F(BrindleScenarioRunTest, TheSettingsButtonsClickSoundsInTheRunsMixWhereTheButtonWasTapped) {
    ASSERT_EQ(RunBrindle(Options(Example("first_level.json"), "first.jsonl")).exitCode, 0);
    constexpr double kRate = 48000.0;
    struct Run {
        std::vector<float> mix;
        std::vector<nlohmann::json> record;
        double menuTime = -1.0;
        // The stereo sample at the menu state, and how many there are from it to the end of the mix.
        std::size_t menu = 0;
        std::size_t fromMenu = 0;
    };
    const auto run = [this](const std::string& scenario) {
        const TestSupport::TempDirectory folder;
        std::filesystem::copy(data.Path(), folder.Path(), std::filesystem::copy_options::recursive);
        const RunResult ran =
            RunBrindle("--data-dir " + folder.Path() + " --scenario " + Example(scenario) + " --record " +
                       folder.Path() + "/run.jsonl --audio-wav " + folder.Path() + "/mix.wav");
        EXPECT_EQ(ran.exitCode, 0) << ran.output;
        Run result;
        result.record = ReadRecord(folder.Path() + "/run.jsonl");
        result.mix = ReadMix(folder.Path() + "/mix.wav");
        result.menuTime = TimeOf(result.record, {{"type", "state"}, {"state", "Menu"}});
        EXPECT_GT(result.menuTime, 0.0) << scenario;
        result.menu = static_cast<std::size_t>(std::llround(result.menuTime * kRate));
        EXPECT_LE(result.menu, result.mix.size() / 2) << scenario;
        result.fromMenu = result.mix.size() / 2 - std::min(result.menu, result.mix.size() / 2);
        return result;
    };
    const Run tapped = run("menu_settings_click.json");
    const Run listened = run("menu_listen.json");
    ASSERT_FALSE(HasFailure());
    const double tap =
        TimeOf(tapped.record, {{"type", "step"}, {"step", "tap on SettingsButton"}, {"result", "passed"}});
    ASSERT_GT(tap, tapped.menuTime);
    EXPECT_TRUE(Has(tapped.record, {{"type", "popup"}, {"popup", "Settings"}})) << "the tap reached the button";

    const std::size_t compared = std::min(tapped.fromMenu, listened.fromMenu);
    ASSERT_GT(static_cast<double>(compared), (tap - tapped.menuTime + 0.5) * kRate) << "both mixes go on past the tap";
    std::size_t onset = compared;
    for (std::size_t i = 0; i < 2 * compared && onset == compared; ++i) {
        if (tapped.mix[2 * tapped.menu + i] != listened.mix[2 * listened.menu + i]) {
            onset = i / 2;
        }
    }
    ASSERT_LT(onset, compared) << "the tapped run's mix is the listening run's: no click is heard";
    const double onsetTime = tapped.menuTime + static_cast<double>(onset) / kRate;
    // What the tap adds in its first frame stands out over the music, as a click does.
    float loudest = 0.0F;
    for (std::size_t i = 2 * onset; i < std::min(2 * (onset + 800), 2 * compared); ++i) {
        loudest = std::max(loudest, std::fabs(tapped.mix[2 * tapped.menu + i] - listened.mix[2 * listened.menu + i]));
    }
    EXPECT_GT(loudest, 0.05F) << "the first frame of the click is too quiet to hear";
    // The step passes once the tap's press and release frames have run, and the release clicks: the click starts
    // in the mix of one of those frames. The pop-up that the tap opens sounds a frame later at the earliest, so a
    // wider window would take its sound for the click.
    EXPECT_GE(onsetTime, tap - 1.0 / 60.0) << "onset " << onsetTime << " s, tap " << tap << " s";
    EXPECT_LT(onsetTime, tap + 0.5 / 60.0) << "onset " << onsetTime << " s, tap " << tap << " s";
}

TEST_F(BrindleScenarioRunTest, AStepThatNeverComesFailsTheRunWithExitCodeThreeAndTheStepsName) {
    const std::string scenario = Write("never.json", R"({"steps": [{"wait": "screen", "screen": "Loader"},
        {"wait": "state", "state": "ShootingGallery", "timeout": 120}]})");
    const RunResult run = RunBrindle(Options(scenario, "never.jsonl"));
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_NE(run.output.find("brindle: scenario failed: step 1 (wait state ShootingGallery) timed out after 120 "
                              "frames (the state is Grinding)"),
              std::string::npos)
        << run.output;
    const auto record = ReadRecord(data.Path() + "/never.jsonl");
    ASSERT_FALSE(record.empty());
    EXPECT_TRUE(Has(record, {{"type", "step"}, {"index", 1}, {"result", "failed"}}));
    EXPECT_EQ(record.back()["type"], "end");
    EXPECT_EQ(record.back()["result"], "failed");
}

TEST_F(BrindleScenarioRunTest, WithAWindowEachStateAndScreenReachedIsWrittenOnceAsAPictureNamedAfterIt) {
    if (std::getenv("DISPLAY") == nullptr) {
        if (std::getenv("BRINDLE_REQUIRE_DISPLAY") != nullptr) {
            FAIL() << "no display";
        }
        GTEST_SKIP() << "no display";
    }
    const std::string shots = data.Path() + "/shots";
    const RunResult run =
        RunBrindle(Options(Example("tour/1_first_run.json"), "tour.jsonl") + " --window 270x480 --screens " + shots);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(shots)) {
        files.push_back(entry.path().filename().string());
        std::ifstream png(entry.path(), std::ios::binary);
        std::string head(8, '\0');
        png.read(head.data(), 8);
        EXPECT_EQ(head, "\x89PNG\r\n\x1a\n") << files.back();
    }
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"screen_Grinding.png", "screen_Loader.png", "screen_ShootingGallery.png",
                                               "state_Grinding.png", "state_ShootingGallery.png"}));
    const auto record = ReadRecord(data.Path() + "/tour.jsonl");
    EXPECT_TRUE(Has(record, {{"type", "screenshot"}, {"file", "state_Grinding.png"}}));
}

TEST_F(BrindleScenarioRunTest, AMalformedOrMissingScenarioIsRefusedInOneLineBeforeTheGameStarts) {
    const std::string bad = Write("bad.json", R"({"steps": [{"wait": "state", "state": "Menu", "timeout": "soon"}]})");
    const struct {
        std::string arguments;
        std::string line;
    } rows[] = {
        {"--scenario " + bad, "brindle: scenario " + bad + ": step 0: \"timeout\" must be a whole number"},
        {"--scenario " + data.Path() + "/none.json", "brindle: scenario " + data.Path() + "/none.json: cannot be read"},
        {"--record " + data.Path() + "/r.jsonl", "brindle: --record and --screens need --scenario FILE"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.arguments);
        const RunResult run = RunBrindle("--data-dir " + data.Path() + " " + row.arguments);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_EQ(run.output.rfind(row.line, 0), 0U) << run.output;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
}

} // namespace

// A seeded run plays the same row whatever its start-up's length: fresh games reach the first bonus level (level 3,
// the kitchen), one of them idling on the menu for a second longer before it asks for Grinding, and the rows their
// logs name (kinds and places) are the same for one seed; another seed deals another row.
TEST_F(BrindleScenarioRunTest, OneSeedDealsTheBonusLevelOneRowWhateverTheStartUpsLength) {
    const std::string toBonus = Write("to_bonus.json", R"({"steps": [
        {"wait": "event", "event": "GrindStarted", "timeout": 3000}, {"wait": "state", "state": "Grinding"},
        {"do": "leaveLevel", "count": 2}, {"expect": "pref", "key": "current_level", "value": 3}]})");
    const auto rowOf = [this, &toBonus](unsigned seed, int idleFrames) {
        const std::string scenario = Write("bonus_row_" + std::to_string(idleFrames) + ".json", R"({"steps": [
            {"wait": "state", "state": "Menu", "timeout": 3000},
            {"wait": "frames", "frames": )" + std::to_string(idleFrames) + R"(},
            {"do": "requestState", "state": "Grinding"}, {"wait": "event", "event": "GrindStarted"},
            {"do": "drag", "from": [0.5, 0.4], "through": [[0.8, 0.4], [0.71, 0.57], [0.5, 0.64], [0.29, 0.57],
             [0.2, 0.4], [0.29, 0.23], [0.5, 0.16], [0.71, 0.23]], "to": [0.8, 0.4], "frames": 10,
             "until": {"wait": "event", "event": "GrindFinished"}, "timeout": 3000},
            {"wait": "state", "state": "ShootingGallery", "timeout": 900}]})");
        const TestSupport::TempDirectory game;
        const std::string options = " --data-dir " + game.Path() + " --seed " + std::to_string(seed) + " --scenario ";
        const RunResult prepared = RunBrindle(options + toBonus);
        EXPECT_EQ(prepared.exitCode, 0) << prepared.output;
        const RunResult run = RunBrindle(options + scenario);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const std::string marker = "[DefaultModeTargetsFactory] The row of level 3:";
        const std::size_t at = run.output.find(marker);
        EXPECT_NE(at, std::string::npos) << run.output;
        return at == std::string::npos ? std::string() : run.output.substr(at, run.output.find('\n', at) - at);
    };
    const std::string row = rowOf(5, 1);
    ASSERT_FALSE(row.empty());
    EXPECT_EQ(rowOf(5, 60), row);
    EXPECT_NE(rowOf(6, 1), row);
}
