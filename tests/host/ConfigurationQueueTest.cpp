#include "host/ConfigurationQueue.h"

#include "runtime/DispatchContext.h"
#include "runtime/Errors.h"
#include "runtime/ManualDispatchContext.h"
#include "runtime/Task.h"
#include "runtime/TaskCompletionSource.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Modules::Zellum::ConfigurationQueue;
using Runtime::Task;
using Runtime::TaskCompletionSource;

// The configuration object: the steps record in it, so each sees what the ones before it did.
struct Config {
    std::vector<std::string> log;
};

// A step of the order table: "s" synchronous, "a" asynchronous (ends when the test completes it), "f" fails as it
// is called, "t" gives a task that fails later, "e" gives an empty task handle, "+" adds the step "s" named
// after it with a '+'.
struct StepSpec {
    char kind;
    std::string name;
};

struct OrderCase {
    std::string what;
    std::vector<StepSpec> steps;
    // The names of the asynchronous steps to complete, in this order, after Process was called.
    std::vector<std::string> complete;
    std::vector<std::string> log;
    // How the first Process ended: "succeeded", "pending" or the error's text.
    std::string outcome;
    // The steps still queued afterwards.
    int remaining;
};

class ConfigurationQueueTest : public ::testing::Test {
protected:
    Runtime::ManualDispatchContext context_;
    Runtime::DispatchContext::Scope current_{&context_};
};

TEST_F(ConfigurationQueueTest, StepsRunInOrderEachAfterTheTaskBeforeIt) {
    const std::vector<OrderCase> cases = {
        {"an empty queue", {}, {}, {}, "succeeded", 0},
        {"synchronous steps", {{'s', "A"}, {'s', "B"}}, {}, {"A", "B"}, "succeeded", 0},
        {"an asynchronous step between two others",
         {{'s', "A"}, {'a', "B"}, {'s', "C"}},
         {"B"},
         {"A", "B", "B done", "C"},
         "succeeded",
         0},
        {"an asynchronous step not yet done", {{'s', "A"}, {'a', "B"}, {'s', "C"}}, {}, {"A", "B"}, "pending", 1},
        {"two asynchronous steps",
         {{'a', "A"}, {'a', "B"}},
         {"A", "B"},
         {"A", "A done", "B", "B done"},
         "succeeded",
         0},
        {"an empty task handle counts as done", {{'e', "A"}, {'s', "B"}}, {}, {"A", "B"}, "succeeded", 0},
        {"a step added by a step runs after those queued before it",
         {{'+', "A"}, {'s', "B"}},
         {},
         {"A", "B", "A+"},
         "succeeded",
         0},
        {"a step that throws", {{'s', "A"}, {'f', "B"}, {'s', "C"}}, {}, {"A", "B"}, "B failed", 1},
        {"a step whose task fails", {{'t', "A"}, {'s', "B"}}, {}, {"A"}, "A failed", 1},
    };
    for (const auto& c : cases) {
        ConfigurationQueue<std::shared_ptr<Config>> queue;
        std::map<std::string, TaskCompletionSource<>> pending;
        for (const auto& step : c.steps) {
            const std::string name = step.name;
            switch (step.kind) {
            case 's':
                queue.Add([name](std::shared_ptr<Config>& config) { config->log.push_back(name); });
                break;
            case 'a': {
                const TaskCompletionSource<> source;
                pending.emplace(name, source);
                queue.Add([name, source](std::shared_ptr<Config>& config) {
                    config->log.push_back(name);
                    return source.Task().ContinueWith([config, name] { config->log.push_back(name + " done"); });
                });
                break;
            }
            case 'f':
                queue.Add([name](std::shared_ptr<Config>& config) -> Task<void> {
                    config->log.push_back(name);
                    throw Runtime::InvalidOperationError(name + " failed");
                });
                break;
            case 't':
                queue.Add([name](std::shared_ptr<Config>& config) {
                    config->log.push_back(name);
                    return Task<void>::FromException(
                        std::make_exception_ptr(Runtime::InvalidOperationError(name + " failed")));
                });
                break;
            case 'e':
                queue.Add([name](std::shared_ptr<Config>& config) {
                    config->log.push_back(name);
                    return Task<void>();
                });
                break;
            case '+':
                queue.Add([name, &queue](std::shared_ptr<Config>& config) {
                    config->log.push_back(name);
                    queue.Add([name](std::shared_ptr<Config>& added) { added->log.push_back(name + "+"); });
                });
                break;
            default:
                FAIL() << step.kind;
            }
        }
        auto config = std::make_shared<Config>();
        const Task<void> process = queue.Process(config);
        context_.RunPending();
        for (const auto& name : c.complete) {
            pending.at(name).SetResult();
            context_.RunPending();
        }
        std::string outcome = "pending";
        if (process.IsCompletedSuccessfully()) {
            outcome = "succeeded";
        } else if (process.IsFaulted()) {
            try {
                process.Result();
            } catch (const Runtime::Error& error) {
                outcome = error.Message();
            }
        }
        EXPECT_EQ(config->log, c.log) << c.what;
        EXPECT_EQ(outcome, c.outcome) << c.what;
        EXPECT_EQ(queue.Count(), c.remaining) << c.what;
    }
}

// Steps are consumed: a second Process runs only what is left and what was added since. The steps work on the
// caller's object itself, so a value type (no pointer to share) is configured in place.
TEST_F(ConfigurationQueueTest, SecondProcessRunsWhatWasLeftAndAddedSinceOnTheCallersObject) {
    ConfigurationQueue<Config> queue;
    queue.Add([](Config& config) { config.log.emplace_back("A"); });
    queue.Add([](Config& config) -> Task<void> {
        config.log.emplace_back("B");
        throw std::runtime_error("B failed");
    });
    queue.Add([](Config& config) { config.log.emplace_back("C"); });

    Config first;
    const Task<void> failed = queue.Process(first);
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_EQ(first.log, (std::vector<std::string>{"A", "B"}));
    queue.Add([](Config& config) { config.log.emplace_back("D"); });

    Config second{{"start"}};
    const Task<void> succeeded = queue.Process(second);
    EXPECT_TRUE(succeeded.IsCompletedSuccessfully());
    EXPECT_EQ(second.log, (std::vector<std::string>{"start", "C", "D"}));
    EXPECT_EQ(queue.Count(), 0);
    Config untouched{{"x"}};
    EXPECT_TRUE(queue.Process(untouched).IsCompletedSuccessfully());
    EXPECT_EQ(untouched.log, std::vector<std::string>{"x"});
}

TEST_F(ConfigurationQueueTest, NoStepIsRefused) {
    ConfigurationQueue<Config> queue;
    EXPECT_THROW(queue.Add(ConfigurationQueue<Config>::Step()), Runtime::ArgumentNullError);
    EXPECT_THROW(queue.Add(ConfigurationQueue<Config>::Action()), Runtime::ArgumentNullError);
    EXPECT_EQ(queue.Count(), 0);
}

} // namespace
