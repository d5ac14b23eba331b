// The brindle executable end to end: headless runs of 300 frames at the game's pace that start the game through
// the start-up queue (system pop-ups, analytics hub with the attribution stand-in, A/B tests over HTTP, the
// advertising manager with the mediation SDK's stand-in) and reach the first game state, with the A/B server
// reachable and unreachable and with an ad SDK that fails its start, and stored progress kept from one run to the
// next in one data folder (given by a scenario that leaves levels once the game has started).

#include "tests/support/FolderHttpServer.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

struct RunResult {
    int exitCode = -1;
    std::string output;

    bool Logged(const std::string& line) const { return output.find(line) != std::string::npos; }
};

// The game built beside this test program.
std::string Brindle() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "brindle").string();
}

// `environment` is put before the command ("NAME=value ...").
RunResult RunBrindle(const std::string& arguments, const std::string& environment = "") {
    const std::string command = environment + " " + Brindle() + " --headless --frames 300 " + arguments + " 2>&1";
    const TestSupport::CommandResult ran = TestSupport::RunCommand(command);
    if (ran.exitCode == -1 && ran.output.empty()) {
        ADD_FAILURE() << "could not start " << command;
    }
    RunResult result;
    result.exitCode = ran.exitCode;
    result.output = ran.output;
    return result;
}

const char* const kManifest = R"({"config":{"Version":"1","Data":{"levelRewardTickets":50}},)"
                              R"("ab_test":{"percent":0,"data":{}},"sampling":{"percent":0,"blocklist":[]}})";

class BrindleRunThreadedTest : public ::testing::Test {
protected:
    TestSupport::TempDirectory data;
    TestSupport::TempDirectory site;
    std::string DataDir() const { return "--data-dir " + data.Path() + " "; }
    // The option of a scenario that waits for the game's start and then leaves `levels` levels.
    std::string LeaveLevels(int levels) const {
        const std::string path = site.Path() + "/leave_levels.json";
        std::ofstream(path) << R"({"steps": [{"wait": "state", "state": "Grinding", "timeout": 3000},)"
                            << R"( {"do": "leaveLevel", "count": )" << levels << "}]}";
        return "--scenario " + path + " ";
    }
    // Serves the manifest from `server` and answers the option that points the game at it.
    std::string ServeManifest(TestSupport::FolderHttpServer& server) const {
        server.Put("android/brindle.json", kManifest);
        return "--ab-endpoint " + server.Url() + " ";
    }
    // Whether the attribution stand-in's event log in the data folder has an event of that name.
    bool EventLogged(const std::string& name) const {
        std::ifstream file(data.Path() + "/analytics.jsonl");
        std::stringstream text;
        text << file.rdbuf();
        return text.str().find("\"event\":\"" + name + "\"") != std::string::npos;
    }
};

TEST_F(BrindleRunThreadedTest, WithTheAbServerReachableAFirstRunGrindsAndItsStoredProgressTakesTheNextRunToMenu) {
    TestSupport::FolderHttpServer server(site.Path());
    const std::string endpoint = ServeManifest(server);

    const RunResult first = RunBrindle(DataDir() + endpoint + LeaveLevels(1));
    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(first.Logged("[GameManager] The game starts at level 1.")) << first.output;
    EXPECT_TRUE(first.Logged("[GameManager] Game state: Grinding")) << first.output;
    // The first level's scene is built from the stored level's entry of the built-in sequence.
    EXPECT_TRUE(
        first.Logged("[LevelService] Level 1: Default 1 in DefaultBlue (Prefabs/Levels/Default/Levels_Default_blue)."))
        << first.output;
    EXPECT_FALSE(first.Logged("The level cannot be built")) << first.output;
    ASSERT_FALSE(server.Requests().empty());
    EXPECT_EQ(server.Requests().front().path, "/android/brindle.json");

    const RunResult second = RunBrindle(DataDir() + endpoint);
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_TRUE(second.Logged("[GameManager] The game starts at level 2.")) << second.output;
    EXPECT_TRUE(second.Logged("[GameManager] Game state: Menu")) << second.output;
    EXPECT_FALSE(second.Logged("Game state: Grinding")) << second.output;
    // The menu builds no level.
    EXPECT_FALSE(second.Logged("[LevelService]")) << second.output;
    // The advertising manager started in the queue: the mediation asked its SDK for ads, and no service failed.
    EXPECT_TRUE(EventLogged("mopub_video_request"));
    EXPECT_FALSE(second.Logged("[InitializationQueue] error")) << second.output;
}

TEST_F(BrindleRunThreadedTest, WithTheAbServerUnreachableTheGameStillStartsAndReachesMenu) {
    // Nothing listens on the discard port of the loopback address: every request is refused.
    const std::string endpoint = "--ab-endpoint http://127.0.0.1:9 ";
    const RunResult seed = RunBrindle(DataDir() + endpoint + LeaveLevels(4));
    EXPECT_EQ(seed.exitCode, 0) << seed.output;
    EXPECT_TRUE(seed.Logged("[GameManager] Game state: Grinding")) << seed.output;

    const RunResult run = RunBrindle(DataDir() + endpoint);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Logged("[GameManager] The game starts at level 5.")) << run.output;
    EXPECT_TRUE(run.Logged("[GameManager] Game state: Menu")) << run.output;
}

TEST_F(BrindleRunThreadedTest, WithAnAdSdkThatFailsItsStartTheGameStillReachesMenuAndTheLogNamesTheFailure) {
    TestSupport::FolderHttpServer server(site.Path());
    const std::string endpoint = ServeManifest(server);
    const RunResult seed = RunBrindle(DataDir() + endpoint + LeaveLevels(2));
    EXPECT_EQ(seed.exitCode, 0) << seed.output;

    // The SDK stand-in answers the start with an Error consent report.
    const RunResult run = RunBrindle(DataDir() + endpoint, "BRINDLE_MOPUB_CONSENT_MODE=Error");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Logged("Ad provider mopub failed to start")) << run.output;
    EXPECT_TRUE(run.Logged("[InitializationQueue] error: AdvertisingManager")) << run.output;
    EXPECT_TRUE(run.Logged("[GameManager] The game starts at level 3.")) << run.output;
    EXPECT_TRUE(run.Logged("[GameManager] Game state: Menu")) << run.output;
}

} // namespace
