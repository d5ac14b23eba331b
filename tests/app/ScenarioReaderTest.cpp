// The scenario reader: every step kind read with its defaults, and malformed files refused with one line that
// names the step and the member.

#include "app/Scenario.h"

#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <variant>

namespace {

using App::ReadScenario;
using App::Scenario;
using App::ScenarioStep;
using Kind = ScenarioStep::Kind;

// Feeds scenario text to the reader and checks what comes back: parsed steps, or a message saying
// what is wrong. Two helpers unpack the reader's variant, one for texts that must be accepted and
// one for texts that must be refused, and each marks the test failed when it gets the other
// answer. Tables of rows drive them, one for accepted steps and one for refusals. The last test
// goes through real files, where the same messages come back with the path in front.
Scenario Read(const std::string& text) {
    auto result = ReadScenario(text);
    if (const auto* error = std::get_if<std::string>(&result)) {
        // ADD_FAILURE marks the test failed without leaving the function, which an ASSERT could
        // not do here because the function returns a value. The caller then gets a scenario with
        // no steps, so it must check the number of steps before it indexes them.
        ADD_FAILURE() << *error << "\n in " << text;
        return {};
    }
    return std::get<Scenario>(result);
}

// The mirror of Read: an accepted text is the failure here. The empty string returned then
// contains none of the expected fragments, so the caller's search fails as well and the row is
// reported twice.
std::string Refusal(const std::string& text) {
    auto result = ReadScenario(text);
    if (std::holds_alternative<Scenario>(result)) {
        ADD_FAILURE() << "accepted: " << text;
        return {};
    }
    return std::get<std::string>(result);
}

// One accepted step and what the reader must make of it. The json is the bare step object; the
// loop wraps it into a whole scenario.
struct StepRow {
    std::string json;
    Kind kind;
    // In frames. Waits and actions get 600 when the step gives none, expectations get 0 and so are
    // checked at once; a "timeout" in the step replaces either, as in the rows with 5, 3000 and
    // 60.
    int timeout;
    // The runner puts this text into its failure messages, as in "step 0 (wait state Menu) timed
    // out after 3 frames", so a change of wording shows up there too.
    std::string described;
};

// Each point is described with its own "at" or "on", for a position or an element, which is why a
// drag reads "from at (0.1, 0.5) to on Target". The hold row gives no "frames" and so pins the
// default of 30. The table is written by hand: a new kind is covered only once it has a row.
TEST(ScenarioReaderTest, EveryStepKindIsReadWithItsTimeOutAndDescribedAsFailuresNameIt) {
    const StepRow rows[] = {
        {R"({"wait": "state", "state": "Menu"})", Kind::WaitState, 600, "wait state Menu"},
        {R"({"wait": "state", "state": "Grinding", "timeout": 5})", Kind::WaitState, 5, "wait state Grinding"},
        {R"({"wait": "event", "event": "GrindStarted"})", Kind::WaitEvent, 600, "wait event GrindStarted"},
        {R"({"wait": "event", "event": "Shop.ItemUnlocked"})", Kind::WaitEvent, 600, "wait event Shop.ItemUnlocked"},
        {R"({"wait": "screen", "screen": "Loader"})", Kind::WaitScreen, 600, "wait screen Loader"},
        {R"({"wait": "popup", "popup": "Settings"})", Kind::WaitPopup, 600, "wait popup Settings"},
        // A wait for frames never times out before its frames have run.
        {R"({"wait": "frames", "frames": 900})", Kind::WaitFrames, 900, "wait frames 900"},
        {R"({"do": "tap", "at": [0.5, 0.25]})", Kind::Tap, 600, "tap at (0.5, 0.25)"},
        {R"({"do": "tap", "at": [270, 480], "units": "pixels"})", Kind::Tap, 600, "tap at (270, 480) px"},
        {R"({"do": "tap", "at": "Canvas/Play"})", Kind::Tap, 600, "tap on Canvas/Play"},
        {R"({"do": "hold", "at": [0.5, 0.5]})", Kind::Hold, 600, "hold at (0.5, 0.5) for 30 frames"},
        {R"({"do": "drag", "from": [0.1, 0.5], "to": "Target", "frames": 4})", Kind::Drag, 600,
         "drag from at (0.1, 0.5) to on Target"},
        {R"({"do": "drag", "from": [0.5, 0.4], "to": [0.8, 0.4], "until": {"wait": "state", "state": "ShootingGallery"},
            "timeout": 3000})",
         Kind::Drag, 3000, "drag from at (0.5, 0.4) to at (0.8, 0.4) until state ShootingGallery"},
        {R"({"do": "tap", "at": [0.5, 0.2], "until": {"wait": "event", "event": "Shoot.CannonShot"}})", Kind::Tap, 600,
         "tap at (0.5, 0.2) until event Shoot.CannonShot"},
        {R"({"do": "leaveLevel", "count": 3})", Kind::LeaveLevel, 600, "leave 3 levels"},
        {R"({"do": "requestState", "state": "Grinding"})", Kind::RequestState, 600, "request state Grinding"},
        {R"({"do": "screenshot", "name": "gallery_mid-flight_2"})", Kind::Screenshot, 600,
         "screenshot gallery_mid-flight_2"},
        {R"({"expect": "log", "text": "Game state: Menu"})", Kind::ExpectLog, 0,
         R"(expect log text "Game state: Menu")"},
        {R"({"expect": "log", "regex": "level [0-9]+", "timeout": 60})", Kind::ExpectLog, 60,
         R"(expect log regex "level [0-9]+")"},
        {R"({"expect": "pref", "key": "current_level", "value": 2})", Kind::ExpectPref, 0,
         "expect pref current_level = 2"},
        {R"({"expect": "pref", "key": "name", "value": "Ann"})", Kind::ExpectPref, 0, R"(expect pref name = "Ann")"},
    };
    for (const StepRow& row : rows) {
        SCOPED_TRACE(row.json);
        // The top-level "description" is there to show that it is accepted; other unknown members,
        // such as "speed" in the refusals below, are not.
        const Scenario scenario = Read(R"({"description": "d", "steps": [)" + row.json + "]}");
        // Stops before steps[0] is touched if Read failed and gave back an empty scenario.
        ASSERT_EQ(scenario.steps.size(), 1U);
        const ScenarioStep& step = scenario.steps[0];
        EXPECT_EQ(step.kind, row.kind);
        EXPECT_EQ(step.timeout, row.timeout);
        EXPECT_EQ(step.Describe(), row.described);
    }
}

TEST(ScenarioReaderTest, PointsEventDomainsAndStoredValuesKeepWhatTheFileSays) {
    // "units" is given once for the whole step. Coordinates such as 10 and 20 are possible only
    // because it says pixels; without it a coordinate of 1.5 is already refused.
    const Scenario scenario = Read(R"({"steps": [
        {"do": "drag", "from": [10, 20], "through": [[15, 25], "Knob"], "to": [30, 40], "units": "pixels", "frames": 7},
        {"wait": "event", "event": "Lobby.ItemUnlocked"},
        {"expect": "pref", "key": "volume", "value": 0.5},
        {"expect": "log", "regex": "^a+$"}]})");
    ASSERT_EQ(scenario.steps.size(), 4U);
    const ScenarioStep& drag = scenario.steps[0];
    // A drag's "from" is kept in `at`, and its "to" and "through" points have members of their
    // own.
    EXPECT_TRUE(drag.at.pixels);
    EXPECT_EQ(drag.at.position, Engine::Vector2(10, 20));
    EXPECT_EQ(drag.to.position, Engine::Vector2(30, 40));
    ASSERT_EQ(drag.through.size(), 2U);
    // The step's unit must reach the points in between as well, not just the two ends.
    EXPECT_TRUE(drag.through[0].pixels);
    EXPECT_EQ(drag.through[0].position, Engine::Vector2(15, 25));
    // A string in the list is an element's path, so it fills `element` where a pair of numbers
    // fills `position`.
    EXPECT_EQ(drag.through[1].element, "Knob");
    EXPECT_EQ(drag.frames, 7);
    EXPECT_EQ(drag.Describe(), "drag from at (10, 20) px through 2 points to at (30, 40) px");
    // The name is split at the dot: "Lobby.ItemUnlocked" gives the domain "Lobby" and the name
    // "ItemUnlocked". The domain has to be kept because Shop has an ItemUnlocked too, and a wait
    // for one must not end on the other.
    EXPECT_EQ(scenario.steps[1].domain, "Lobby");
    EXPECT_EQ(scenario.steps[1].name, "ItemUnlocked");
    // The stored value keeps the type it has in the JSON, and std::get throws if it is held as
    // anything but a float. 0.5 is exact in binary, so plain equality is enough.
    EXPECT_EQ(std::get<float>(scenario.steps[2].value), 0.5F);
    // The pattern is set for a regex step and is dereferenced below, so the test must stop here if
    // it is absent.
    ASSERT_TRUE(scenario.steps[3].pattern);
    EXPECT_TRUE(std::regex_search("aaa", *scenario.steps[3].pattern));
    // regex_search looks for a match anywhere, so this shows that the anchors survive: a bare a+
    // would find "aa" in "aab", while ^a+$ fails on the b.
    EXPECT_FALSE(std::regex_search("aab", *scenario.steps[3].pattern));
}

// Steps and "through" points are counted from 0. Several rows sit just past a limit: a name of 101
// letters where 100 are allowed, and 3000000000, which does not fit a 32-bit int. An empty "steps"
// next to an unknown member is refused for the member, so that check comes first. A misspelt
// "timout" is refused too; if it were ignored, the step would quietly run with the default of 600.
TEST(ScenarioReaderTest, AMalformedScenarioIsRefusedWithALineNamingTheStepAndTheMember) {
    const struct {
        std::string text;
        // A part of the expected message, often cut off mid-sentence, so a row pins the step and
        // the member without repeating the full wording.
        std::string message;
    } rows[] = {
        {"", "not JSON"},
        {"[1, 2]", "a scenario must be a JSON object"},
        {R"({"steps": []})", "\"steps\" must be a non-empty list"},
        {R"({"steps": [], "speed": 2})", "unknown member \"speed\""},
        {R"({"steps": [3]})", "step 0: a step must be a JSON object"},
        {R"({"steps": [{"timeout": 3}]})", "step 0: a step needs a kind"},
        {R"({"steps": [{"wait": "state", "do": "tap"}]})", "step 0: a step has one kind"},
        {R"({"steps": [{"wait": "frames", "frames": 1}, {"wait": "moon"}]})", "step 1: unknown wait \"moon\""},
        {R"({"steps": [{"wait": "state"}]})", "step 0: \"state\" is missing"},
        {R"({"steps": [{"wait": "state", "state": "Asleep"}]})", "step 0: unknown game state \"Asleep\""},
        {R"({"steps": [{"wait": "state", "state": "Menu", "timout": 5}]})", "step 0: unknown member \"timout\""},
        {R"({"steps": [{"wait": "state", "state": "Menu", "timeout": -1}]})", "step 0: \"timeout\" must be a whole"},
        {R"({"steps": [{"wait": "state", "state": "Menu", "timeout": 2.5}]})", "step 0: \"timeout\" must be a whole"},
        {R"({"steps": [{"wait": "frames"}]})", "step 0: \"frames\" is missing"},
        {R"({"steps": [{"wait": "event", "event": "NoSuchEvent"}]})", "step 0: unknown game event \"NoSuchEvent\""},
        {R"({"steps": [{"wait": "event", "event": "Shop.GrindStarted"}]})", "unknown game event \"Shop.GrindStarted\""},
        {R"({"steps": [{"wait": "screen", "screen": ""}]})", "step 0: \"screen\" must be a non-empty string"},
        {R"({"steps": [{"do": "tap", "at": [1.5, 0]}]})", "step 0: \"at\" must be a UI element's path or a point"},
        {R"({"steps": [{"do": "tap", "at": [0.5]}]})", "step 0: \"at\" must be"},
        {R"({"steps": [{"do": "tap", "at": [0.5, 0.5], "units": "inches"}]})", "step 0: \"units\" must be"},
        {R"({"steps": [{"do": "drag", "from": [0.5, 0.5]}]})", "step 0: \"to\" is missing"},
        {R"({"steps": [{"do": "drag", "from": [0.5, 0.5], "through": [], "to": [0.1, 0.1]}]})",
         "step 0: \"through\" must be a list of 1 to 64 points"},
        {R"({"steps": [{"do": "drag", "from": [0.5, 0.5], "through": [[0.2, 0.2], [2, 0]], "to": [0.1, 0.1]}]})",
         "step 0: \"through\"[1] must be a UI element's path or a point"},
        {R"({"steps": [{"do": "hold", "at": [0.5, 0.5], "frames": 0}]})", "step 0: \"frames\" must be a whole"},
        {R"({"steps": [{"do": "jump"}]})", "step 0: unknown action \"jump\""},
        {R"({"steps": [{"do": "tap", "at": [0.5, 0.5], "until": "Menu"}]})", "step 0: \"until\" must be a wait"},
        {R"({"steps": [{"do": "tap", "at": [0.5, 0.5], "until": {"wait": "frames", "frames": 3}}]})",
         "step 0: \"until\" must be a wait for a state"},
        {R"({"steps": [{"do": "tap", "at": [0.5, 0.5], "until": {"wait": "state", "state": "Menu", "timeout": 3}}]})",
         "step 0: \"until\" must be a wait for a state, an event, a screen or a pop-up, without a \"timeout\""},
        {R"({"steps": [{"do": "tap", "at": [0.5, 0.5], "until": {"wait": "state", "state": "Asleep"}}]})",
         "step 0: \"until\": unknown game state \"Asleep\""},
        {R"({"steps": [{"do": "leaveLevel", "until": {"wait": "state", "state": "Menu"}}]})",
         "step 0: unknown member \"until\""},
        {R"({"steps": [{"do": "requestState", "state": "Asleep"}]})", "step 0: unknown game state \"Asleep\""},
        {R"({"steps": [{"do": "requestState"}]})", "step 0: \"state\" is missing"},
        // A picture's name is a file name inside the screenshot folder, never a path out of it.
        {R"({"steps": [{"do": "screenshot"}]})", "step 0: \"name\" is missing"},
        {R"({"steps": [{"do": "screenshot", "name": ""}]})", "step 0: \"name\" must be a non-empty string"},
        {R"({"steps": [{"do": "screenshot", "name": "../shot"}]})", "step 0: \"name\" must be at most 100 letters"},
        {R"({"steps": [{"do": "screenshot", "name": "a/b"}]})", "step 0: \"name\" must be at most 100 letters"},
        {R"({"steps": [{"do": "screenshot", "name": "a\\b"}]})", "step 0: \"name\" must be at most 100 letters"},
        {R"({"steps": [{"do": "screenshot", "name": "shot.png"}]})", "step 0: \"name\" must be at most 100 letters"},
        {R"({"steps": [{"do": "screenshot", "name": 7}]})", "step 0: \"name\" must be a non-empty string"},
        {"{\"steps\": [{\"do\": \"screenshot\", \"name\": \"" + std::string(101, 'a') + "\"}]}",
         "step 0: \"name\" must be at most 100 letters"},
        {R"({"steps": [{"do": "screenshot", "name": "a"}, {"do": "screenshot", "name": "a"}]})",
         "step 1: the picture \"a\" is already taken by an earlier step"},
        {R"({"steps": [{"expect": "log"}]})", "step 0: an expected log line needs one of"},
        {R"({"steps": [{"expect": "log", "text": "a", "regex": "b"}]})", "an expected log line needs one of"},
        {R"({"steps": [{"expect": "log", "regex": "(a"}]})", "step 0: \"regex\" is not a regular expression"},
        {R"({"steps": [{"expect": "pref", "key": "k", "value": [1]}]})", "step 0: \"value\" must be"},
        {R"({"steps": [{"expect": "pref", "key": "k", "value": 3000000000}]})", "step 0: \"value\" must be"},
        {R"({"steps": [{"expect": "weather"}]})", "step 0: unknown expectation \"weather\""},
    };
    // Only EXPECT is used in this loop, so one wrong row does not keep the later ones from being
    // tried.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const std::string message = Refusal(row.text);
        EXPECT_NE(message.find(row.message), std::string::npos) << message;
        // A refusal is promised as a single line, and a file's path is later put in front of it,
        // so no line break may slip in from the text or from a library's own error.
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

TEST(ScenarioReaderTest, AFileIsReadWholeAndItsRefusalsStartWithItsPath) {
    TestSupport::TempDirectory folder;
    const std::string good = folder.Path() + "/good.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read back.
    std::ofstream(good) << R"({"steps": [{"wait": "frames", "frames": 2}]})";
    auto loaded = App::LoadScenarioFile(good);
    ASSERT_TRUE(std::holds_alternative<Scenario>(loaded)) << std::get<std::string>(loaded);
    EXPECT_EQ(std::get<Scenario>(loaded).steps.size(), 1U);

    const std::string bad = folder.Path() + "/bad.json";
    // The first step is valid and the second lacks its state, so the message must carry both the
    // path and the index 1.
    std::ofstream(bad) << R"({"steps": [{"wait": "frames", "frames": 2}, {"wait": "state"}]})";
    loaded = App::LoadScenarioFile(bad);
    ASSERT_TRUE(std::holds_alternative<std::string>(loaded));
    // Compared whole, unlike the fragments above, so that the path, the separator and the step's
    // message are all pinned.
    EXPECT_EQ(std::get<std::string>(loaded), bad + ": step 1: \"state\" is missing");

    // A file that does not exist gets a message of its own; read as empty text it would be refused
    // as "not JSON", which would hide the real cause.
    loaded = App::LoadScenarioFile(folder.Path() + "/missing.json");
    ASSERT_TRUE(std::holds_alternative<std::string>(loaded));
    EXPECT_EQ(std::get<std::string>(loaded), folder.Path() + "/missing.json: cannot be read");
}

} // namespace
