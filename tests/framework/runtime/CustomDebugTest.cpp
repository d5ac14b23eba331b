/*
 * Sends the same set of log calls through CustomDebug in a development and in a release build and
 * compares what the captured log holds afterwards. The build kind is a flag that each test sets
 * before it logs, and FrameworkTest puts the earlier value back in TearDown. A malformed format
 * string tells the two modes apart as well: it throws in one and goes unnoticed in the other.
 */
#include "framework/runtime/CustomDebug.h"

#include "FrameworkFixture.h"
#include "engine/core/GameObject.h"
#include "runtime/Errors.h"
#include "runtime/Object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace DebugCases {

// Stands for an arbitrary runtime object; its log text must come from the ToString override.
class Named final : public Runtime::Object {
public:
    BRINDLE_OBJECT(Named)
    std::string ToString() const override { return "named"; }
};

} // namespace DebugCases

namespace {

using Engine::LogType;
using Framework::Testing::FrameworkTest;

using CustomDebugTest = FrameworkTest;

// The order of these calls is the order of the expected table in the development test, which
// compares by index. The format variants take no context, so their entries carry an empty context
// name.
void WriteOneOfEach(const Engine::Object* context) {
    CustomDebug::Log("plain", context);
    CustomDebug::LogWarning(2.5F, context);
    CustomDebug::LogError(DebugCases::Named(), context);
    CustomDebug::LogFormat("{0} of {1}", 1, "two");
    CustomDebug::LogWarningFormat("[Queue] {0}", true);
    // Placeholders pick arguments by index, not by position: {1} is "a" and {0} is "b", which
    // gives "ab".
    CustomDebug::LogErrorFormat("{1}{0}", "b", "a");
    CustomDebug::Log(Runtime::ArgumentNullError("service"));
    // A null string still produces an entry, with an empty message.
    const char* none = nullptr;
    CustomDebug::Log(none);
}

TEST_F(CustomDebugTest, DevelopmentBuildsWriteEveryLineAtItsLevel) {
    Engine::Debug::SetIsDebugBuild(true);
    ASSERT_TRUE(CustomDebug::Enable());
    Engine::GameObject* context = Make("Context");
    WriteOneOfEach(context);
    const std::vector<Engine::LogEntry> entries = log->Entries();
    struct Expected {
        LogType type;
        std::string message;
        std::string context;
    };
    const std::vector<Expected> expected = {
        {LogType::Log, "plain", "Context"},
        {LogType::Warning, "2.5", "Context"},
        {LogType::Error, "named", "Context"},
        {LogType::Log, "1 of two", ""},
        {LogType::Warning, "[Queue] True", ""},
        {LogType::Error, "ab", ""},
        {LogType::Log, "ArgumentNullError: Value cannot be null.", ""},
        {LogType::Log, "", ""},
    };
    // This has to be an ASSERT: with fewer entries than expected the loop below would index past
    // the end.
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].message);
        EXPECT_EQ(entries[i].type, expected[i].type);
        EXPECT_EQ(entries[i].message, expected[i].message);
        EXPECT_EQ(entries[i].contextName, expected[i].context);
    }
}

TEST_F(CustomDebugTest, ReleaseBuildsWriteNothingAndBuildNoText) {
    Engine::Debug::SetIsDebugBuild(false);
    EXPECT_FALSE(CustomDebug::Enable());
    WriteOneOfEach(Make("Context"));
    // A malformed format is not even looked at.
    CustomDebug::LogFormat("{0", 1);
    // Covers the eight calls of WriteOneOfEach as well as the malformed one above.
    EXPECT_TRUE(log->Entries().empty());
}

TEST_F(CustomDebugTest, AMalformedFormatFailsInDevelopmentBuilds) {
    Engine::Debug::SetIsDebugBuild(true);
    EXPECT_THROW(CustomDebug::LogFormat("{0", 1), Runtime::FormatError);
    EXPECT_EQ(CustomDebug::DEFINE_DEBUG, "DEBUG_TARGET");
}

} // namespace
