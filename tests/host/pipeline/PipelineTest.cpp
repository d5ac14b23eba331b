// Pipelines: the skip rules of the run cases, the end status and its precedence, tasks that wait, the executor's
// one-at-a-time order and its log lines, and the builder's queue that its pipelines share.

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "host/pipeline/PipelineBuilder.h"
#include "runtime/Errors.h"
#include "runtime/ManualDispatchContext.h"
#include "runtime/TaskCompletionSource.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace HostTests {

using namespace Modules::Zellum::Pipeline;
using Lines = std::vector<std::string>;

// The context handed to each step. Two pipelines built over one Journal write into the same list,
// which makes their relative order visible.
class Journal final : public IPipelineContext {
public:
    BRINDLE_OBJECT(Journal)
    Lines lines;
};
BRINDLE_TYPE(Journal, "HostTests", "Journal", Bases<IPipelineContext>);

// A task that notes its name in the journal and then does what it is told: succeed, fail, cancel the pipeline, or
// wait for a completion source.
class StepTask final : public IPipelineTask<Journal> {
public:
    BRINDLE_OBJECT(StepTask)
    StepTask(std::string name, PipelineTaskRunCase runCase) : name_(std::move(name)), runCase_(runCase) {}

    PipelineTaskRunCase RunCase() const override { return runCase_; }
    PipelineTaskStatus Status() const override { return PipelineTaskStatus::None; }
    Runtime::Task<PipelineTaskStatus> ExecuteAsync(std::shared_ptr<IPipeline<>> pipeline,
                                                   std::shared_ptr<Journal> context) override {
        // Noted before anything can go wrong, so a step that fails or waits still shows that it
        // was started.
        context->lines.push_back(name_);
        if (fail) {
            // Thrown straight from the call and not stored in a task, so the pipeline has to turn
            // a throwing step into a failure itself.
            throw Runtime::InvalidOperationError(name_ + " failed");
        }
        // The step goes on after cancelling and still reports Succeeded, so a Canceled end status
        // comes from the pipeline and not from the step's own result.
        if (cancel) {
            pipeline->Cancel();
        }
        if (wait) {
            // The returned task stays unfinished until the test completes the source; the
            // continuation then turns the empty result into the status the pipeline expects.
            return wait->Task().ContinueWith([] { return PipelineTaskStatus::Succeeded; });
        }
        return Runtime::Task<PipelineTaskStatus>::FromResult(PipelineTaskStatus::Succeeded);
    }

    bool fail = false;
    bool cancel = false;
    // Empty for a step that finishes at once. A test calls emplace before the run to make the step
    // wait.
    std::optional<Runtime::TaskCompletionSource<void>> wait;

private:
    std::string name_;
    PipelineTaskRunCase runCase_;
};
BRINDLE_TYPE(StepTask, "HostTests", "StepTask");

namespace {

std::shared_ptr<StepTask> Step(const std::string& name, PipelineTaskRunCase runCase = PipelineTaskRunCase::None) {
    return std::make_shared<StepTask>(name, runCase);
}

// Captures the log and installs a dispatch context that the test pumps by hand, so waiting work
// continues when the test chooses. Each scope is declared after the object it refers to: members
// are destroyed in reverse order, so the scope ends while its target still exists.
class PipelineTest : public ::testing::Test {
protected:
    std::shared_ptr<Engine::CaptureLogSink> log = std::make_shared<Engine::CaptureLogSink>();
    Engine::ScopedLogSink logScope{log};
    Runtime::ManualDispatchContext context;
    Runtime::DispatchContext::Scope contextScope{&context};
};

// A succeeds and B throws. C has the run case None and is skipped after the failure, while D asks
// for OnFailure and runs, which gives the lines A, B, D.
TEST_F(PipelineTest, AFailureSkipsTheTasksWithoutOnFailureAndEndsFailed) {
    auto builder = PipelineBuilder<>::Create<Journal>();
    const auto failing = Step("B");
    failing->fail = true;
    builder.AddTask(Step("A")).AddTask(failing).AddTask(Step("C")).AddTask(Step("D", PipelineTaskRunCase::OnFailure));
    const auto pipeline = builder.Build();
    const auto run = pipeline->ExecuteAsync();
    // No step waits here, so the run is over when ExecuteAsync returns and its result can be read
    // without pumping the context.
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(run.Result(), PipelineStatus::Failed);
    EXPECT_EQ(pipeline->Context()->lines, (Lines{"A", "B", "D"}));
    EXPECT_TRUE(pipeline->HasFailedTasks());
    EXPECT_EQ(pipeline->Exceptions().InnerErrors().size(), 1U);
    EXPECT_EQ(log->Messages(Engine::LogType::Exception), Lines{"InvalidOperationError: B failed"});
    // C was skipped but has left the queue as well: no task stays behind for a later run.
    EXPECT_EQ(pipeline->PendingTasks(), 0) << "tasks are consumed";
}

// A cancels the pipeline, so B, which asks for OnFailure, is skipped. C asks for OnCancel, runs
// and throws. D runs because of Always. The run then has both a cancellation and a failure, and
// the end status is Canceled.
TEST_F(PipelineTest, CancellationSkipsAllButOnCancelAndOutranksAFailure) {
    auto builder = PipelineBuilder<>::Create<Journal>();
    const auto cancelling = Step("A");
    cancelling->cancel = true;
    const auto failing = Step("C", PipelineTaskRunCase::OnCancel);
    failing->fail = true;
    builder.AddTask(cancelling)
        .AddTask(Step("B", PipelineTaskRunCase::OnFailure))
        .AddTask(failing)
        .AddTask(Step("D", PipelineTaskRunCase::Always));
    const auto pipeline = builder.Build();
    const auto run = pipeline->ExecuteAsync();
    EXPECT_EQ(run.Result(), PipelineStatus::Canceled);
    EXPECT_EQ(pipeline->Context()->lines, (Lines{"A", "C", "D"}));
}

// Run cases restrict a task only after a failure or a cancellation. In an undisturbed run B is
// executed too, although its case is OnCancel.
TEST_F(PipelineTest, WithoutFailureEveryTaskRunsAndAnEmptyPipelineSucceeds) {
    auto builder = PipelineBuilder<>::Create<Journal>();
    builder.AddTask(Step("A", PipelineTaskRunCase::None)).AddTask(Step("B", PipelineTaskRunCase::OnCancel));
    const auto pipeline = builder.Build();
    EXPECT_EQ(pipeline->ExecuteAsync().Result(), PipelineStatus::Succeeded);
    EXPECT_EQ(pipeline->Context()->lines, (Lines{"A", "B"}));
    EXPECT_TRUE(pipeline->Exceptions().InnerErrors().empty());

    const auto empty = PipelineBuilder<>::Create().Build();
    EXPECT_EQ(empty->ExecuteAsync().Result(), PipelineStatus::Succeeded);
    // The second run does not throw here: the refusal is stored in the returned task and comes out
    // when Result is asked for below. A pipeline can be executed once, even if it had no tasks.
    const auto again = empty->ExecuteAsync();
    try {
        again.Result();
        ADD_FAILURE() << "ran twice";
    } catch (const Runtime::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "The pipeline is already awaiting execution.");
    }
}

// The first pipeline stops at its waiting step, and the second must not start before the first has
// ended, although its own step could run at once.
TEST_F(PipelineTest, TheExecutorRunsOnePipelineAtATimeInOrder) {
    const auto executor = std::make_shared<PipelineExecutor>();
    auto first = PipelineBuilder<>::Create<Journal>();
    const auto slow = Step("first.A");
    slow->wait.emplace();
    first.AddTask(slow).AddTask(Step("first.B")).SetExecutor(executor);
    // The second builder gets the first one's context, so both pipelines note their steps in one
    // list.
    auto journal = first.Context();
    auto second = PipelineBuilder<>::Create<Journal>(journal);
    second.AddTask(Step("second.A")).SetExecutor(executor);

    const auto one = first.BuildAndSubmit();
    EXPECT_EQ(one->Status(), PipelineStatus::Running);
    EXPECT_EQ(journal->lines, Lines{"first.A"}) << "the work up to the first wait runs inside Add";
    const auto two = second.BuildAndSubmit();
    EXPECT_EQ(two->Status(), PipelineStatus::WaitingToRun);
    try {
        // BuildAndSubmit has already added this pipeline, and a second Add is refused even by the
        // same executor.
        executor->Add(two);
        ADD_FAILURE() << "added twice";
    } catch (const Runtime::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "The pipeline is already added to another pipeline executor");
    }
    // The source is not completed yet, so pumping the context brings no progress: the waiting step
    // holds back first.B and the whole second pipeline.
    context.RunPending();
    EXPECT_EQ(journal->lines, Lines{"first.A"});
    EXPECT_TRUE(executor->IsRunning());

    slow->wait->SetResult();
    // With the source completed, one round of pumping brings the rest: first.B, then second.A,
    // then the end of the executor's run.
    context.RunPending();
    EXPECT_EQ(journal->lines, (Lines{"first.A", "first.B", "second.A"}));
    EXPECT_EQ(one->Status(), PipelineStatus::Succeeded);
    EXPECT_EQ(two->Status(), PipelineStatus::Succeeded);
    EXPECT_FALSE(executor->IsRunning());
    // One pair of lines for two pipelines: the second was taken up within the same run of the
    // executor, which did not stop in between.
    EXPECT_EQ(log->Messages(Engine::LogType::Log), (Lines{"Executor: Started.", "Executor: Finished."}));
}

// Build hands over the builder's queue itself: a task added later joins a pipeline already built, and two
// pipelines of one builder share the queue, so each task runs once.
TEST_F(PipelineTest, BuiltPipelinesShareTheBuildersQueue) {
    auto builder = PipelineBuilder<>::Create<Journal>();
    builder.AddTask(Step("A"));
    const auto first = builder.Build();
    const auto second = builder.Build();
    builder.AddTask(Step("late"));
    // The pipeline was built when the queue held A alone, and it counts 2 because the later task
    // went into the same queue.
    EXPECT_EQ(first->PendingTasks(), 2);
    first->ExecuteAsync();
    EXPECT_EQ(builder.Context()->lines, (Lines{"A", "late"}));
    EXPECT_EQ(second->PendingTasks(), 0);
    // The second pipeline finds the queue empty and ends as an empty pipeline does, with
    // Succeeded.
    EXPECT_EQ(second->ExecuteAsync().Result(), PipelineStatus::Succeeded);
    EXPECT_EQ(builder.Context()->lines, (Lines{"A", "late"})) << "the tasks were taken by the first pipeline";
    builder.AddTask(Step("next"));
    EXPECT_EQ(builder.Build()->PendingTasks(), 1);
}

} // namespace
} // namespace HostTests
