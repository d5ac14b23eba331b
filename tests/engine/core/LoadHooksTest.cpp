/*
 * Checks that a list of named hooks runs once, by order key and then by registration, and that a
 * hook's error is logged or rethrown depending on the guard mode. The tests with a local list
 * register lambdas, call RunOnce and look at what the lambdas noted. The last test uses the
 * process-wide list instead, which the namespace-scope hook object below has joined.
 */
#include "engine/core/LoadHooks.h"

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "engine/core/Guard.h"

#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::LoadHooks;

// A function-local static is constructed at the first call, so the vector exists whenever the hook
// runs, whatever the order in which other static objects are built.
std::vector<std::string>& StaticHookRuns() {
    static std::vector<std::string> runs;
    return runs;
}

void StaticHook() {
    StaticHookRuns().emplace_back("static");
}

// Registered during static initialisation, as a room's hook would be.
const Engine::LoadHook staticHook("StaticHook", &StaticHook);

TEST(LoadHooksTest, RunByOrderKeyThenRegistrationOrder) {
    struct Registration {
        const char* name;
        int order;
    };
    struct Case {
        std::vector<Registration> registrations;
        std::vector<std::string> expected;
    };
    // In the last row equal keys keep their registration order: y and w (key 0) run before x and z
    // (key 1), although x was registered first.
    const std::vector<Case> cases{
        {{{"a", 0}, {"b", 0}, {"c", 0}}, {"a", "b", "c"}},
        {{{"late", 10}, {"early", -5}, {"middle", 0}}, {"early", "middle", "late"}},
        {{{"x", 1}, {"y", 0}, {"z", 1}, {"w", 0}}, {"y", "w", "x", "z"}},
    };
    for (const auto& c : cases) {
        LoadHooks hooks;
        std::vector<std::string> ran;
        for (const auto& r : c.registrations) {
            hooks.Register(
                r.name, [&ran, name = std::string(r.name)] { ran.push_back(name); }, r.order);
        }
        hooks.RunOnce();
        EXPECT_EQ(ran, c.expected);
    }
}

TEST(LoadHooksTest, RunOnlyOnce) {
    LoadHooks hooks;
    int runs = 0;
    hooks.Register("count", [&runs] { ++runs; });
    EXPECT_FALSE(hooks.HasRun());
    hooks.RunOnce();
    hooks.RunOnce();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(hooks.HasRun());
}

TEST(LoadHooksTest, AFailingHookIsLoggedAndTheOthersStillRun) {
    const Engine::Guard::ScopedRethrow logOnly(false);
    const auto log = std::make_shared<Engine::CaptureLogSink>();
    const Engine::ScopedLogSink capture(log);
    LoadHooks hooks;
    std::vector<std::string> ran;
    hooks.Register("first", [&ran] { ran.emplace_back("first"); });
    hooks.Register("failing", [] { throw Runtime::InvalidOperationError("no asset map"); });
    hooks.Register("last", [&ran] { ran.emplace_back("last"); });
    hooks.RunOnce();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "last"}));
    const auto entries = log->Entries();
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].type, Engine::LogType::Exception);
    EXPECT_EQ(entries[0].message, "InvalidOperationError: no asset map");
    EXPECT_EQ(entries[0].contextName, "failing");
}

TEST(LoadHooksTest, RegisteringTooLateOrEmptyIsAnError) {
    // Rethrow mode lets the error raised inside the nested hook leave RunOnce; in log-only mode it
    // would end up in the log.
    const Engine::Guard::ScopedRethrow rethrow(true);
    LoadHooks hooks;
    EXPECT_THROW(hooks.Register("empty", LoadHooks::Hook{}), Runtime::ArgumentNullError);
    // A hook that registers another one while the hooks run: the new one could never run.
    hooks.Register("nested", [&hooks] { hooks.Register("inner", [] {}); });
    EXPECT_THROW(hooks.RunOnce(), Runtime::InvalidOperationError);
    // A run that ended in an error still counts as the run, so the list stays closed.
    EXPECT_THROW(hooks.Register("after", [] {}), Runtime::InvalidOperationError);
}

TEST(LoadHooksTest, StaticRegistrationRunsWithTheSharedList) {
    // Holds only while nothing has run the shared list earlier in the process, since the noted
    // runs are not cleared.
    EXPECT_TRUE(StaticHookRuns().empty());
    LoadHooks::Shared().RunOnce();
    EXPECT_EQ(StaticHookRuns(), std::vector<std::string>{"static"});
}

} // namespace
