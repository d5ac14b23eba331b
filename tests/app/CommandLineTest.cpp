// The command line's scenario options: what they take, and the combinations refused with one line.

#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace {

// Hands argument lists to the command-line parser in the form main gets them, and checks either
// the options it fills in or the one line it refuses with. A program name is put in front first,
// so that the options start at index 1. The answer is a variant: the options when the arguments
// are accepted, the message otherwise.
std::variant<App::CommandLine, std::string> Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "brindle");
    return App::ParseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLineTest, AScenarioRunTakesItsRecordScreensAndSeed) {
    const auto parsed = Parse({"--scenario", "s.json", "--record", "r.jsonl", "--seed", "4294967295", "--window",
                               "10x20", "--screens", "shots"});
    // The text after << is evaluated only on failure, when the variant does hold a message; on
    // success that std::get would throw.
    ASSERT_TRUE(std::holds_alternative<App::CommandLine>(parsed)) << std::get<std::string>(parsed);
    const auto& line = std::get<App::CommandLine>(parsed);
    EXPECT_EQ(line.scenario, "s.json");
    EXPECT_EQ(line.record, "r.jsonl");
    EXPECT_EQ(line.screens, "shots");
    // 2^32 - 1 is the largest seed taken; the refusals below try 4294967296, one more.
    EXPECT_EQ(line.seed, 4294967295U);
    EXPECT_TRUE(line.windowGiven);
    EXPECT_FALSE(std::get<App::CommandLine>(Parse({"--scenario", "s.json"})).windowGiven);
}

// An empty path counts as a missing one, and with --headless a given --window does not count as a
// window, so --screens is still refused.
TEST(CommandLineTest, ScenarioOptionsWithoutWhatTheyNeedAreRefused) {
    const struct {
        std::vector<const char*> arguments;
        std::string message;
    } rows[] = {
        {{"--scenario"}, "--scenario needs a file path"},
        {{"--scenario", ""}, "--scenario needs a file path"},
        {{"--record", "r.jsonl"}, "--record and --screens need --scenario FILE"},
        {{"--scenario", "s.json", "--screens", "d"}, "--screens needs a window (--window WxH)"},
        {{"--scenario", "s.json", "--window", "9x9", "--headless", "--screens", "d"},
         "--screens needs a window (--window WxH)"},
        {{"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295, not '-1'"},
        {{"--seed", "4294967296"}, "--seed needs a whole number from 0 to 4294967295, not '4294967296'"},
        {{"--finish-levels", "1"}, "unknown argument '--finish-levels'"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.message);
        const auto parsed = Parse(row.arguments);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
        EXPECT_EQ(std::get<std::string>(parsed), row.message);
    }
}

} // namespace
