/*
 * Checks that the callback held by a ScopeExit runs once, when its scope ends, however control
 * leaves that scope. The callbacks append words to a string log, so the final text shows whether
 * they ran and in what order. The first test walks a table of ways out of a scope; the second
 * mixes two guards with text written by the body.
 */
#include "runtime/ScopeExit.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Runtime {
namespace {

TEST(ScopeExitTest, RunsOnceWhenTheScopeEndsWhateverEndsIt) {
    struct Case {
        const char* title;
        // Leaves the scope that holds the ScopeExit in its own way.
        void (*leave)(std::string& log);
    };
    const Case cases[] = {
        {"falling off the end", [](std::string& log) { const ScopeExit done([&log] { log += "exit"; }); }},
        {"an early return",
         [](std::string& log) {
             const ScopeExit done([&log] { log += "exit"; });
             // The log is still empty here, so the return is taken while the guard is alive.
             if (log.empty()) {
                 return;
             }
             log += "not reached";
         }},
        {"a break out of a loop",
         [](std::string& log) {
             for (int i = 0; i < 3; ++i) {
                 const ScopeExit done([&log] { log += "exit"; });
                 break;
             }
         }},
        {"an error passing through",
         [](std::string& log) {
             try {
                 const ScopeExit done([&log] { log += "exit"; });
                 throw std::runtime_error("thrown");
             } catch (const std::runtime_error&) {
                 log += "+caught";
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        std::string log;
        c.leave(log);
        // Only the first four characters are compared because the error case leaves "exit+caught":
        // the callback ran during unwinding, before the handler. The search from index 4 then
        // finds a second run.
        EXPECT_EQ(log.substr(0, 4), "exit");
        EXPECT_EQ(log.find("exit", 4), std::string::npos) << "it runs once";
        EXPECT_EQ(log.find("not reached"), std::string::npos);
    }
}

TEST(ScopeExitTest, RunsAtTheEndOfItsScopeNotBeforeAndLastMadeFirst) {
    std::string log;
    {
        const ScopeExit first([&log] { log += "first;"; });
        // Locals are destroyed in reverse order of construction, so this guard runs before the one
        // above it.
        const ScopeExit second([&log] { log += "second;"; });
        log += "body;";
        EXPECT_EQ(log, "body;") << "nothing runs before the scope ends";
    }
    EXPECT_EQ(log, "body;second;first;");
}

} // namespace
} // namespace Runtime
