/*
 * Drives the scheduler one frame at a time and checks in which frames its calls ran. A Probe holds
 * the scheduler, two owners and a callback that notes the current frame number, so most
 * expectations are plain lists of frames. Timing rules sit in a table whose cases each get a
 * freshly set up engine. The single tests after it cover retiming, owners that go away, and calls
 * that fail or change the schedule during an update. A change often shows only one frame later, so
 * the number of steps before a check matters.
 */
#include "framework/runtime/Scheduler.h"

#include "FrameworkFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Framework::Testing::FrameworkTest;
using Callback = Scheduler::Callback;
using Frames = std::vector<int>;

// A plain owner of scheduled calls.
struct Owner {
    int unused = 0;
};

// Records the frame (counted from 1 within a case) of every call it gets.
struct Probe {
    Scheduler* scheduler = nullptr;
    Owner owner;
    // A second owner, to show that an action on one owner leaves the tasks of another alone.
    Owner other;
    // 0 until the first step, then the number of the frame being run.
    int frame = 0;
    // One entry per run, so two runs in one frame give its number twice, as in {1, 2, 2, 3}.
    Frames runs;
    void Hit() { runs.push_back(frame); }
    // Bound to the address of this probe, so a copied probe would still record into the first one.
    // Pausing and unscheduling find a task by this same callback.
    Callback hit{this, &Probe::Hit};
};

class SchedulerTest : public FrameworkTest {
protected:
    // Also called by hand between table cases, on the same fixture object, which is why the
    // probe's count and runs are reset here and not left to construction.
    void SetUp() override {
        FrameworkTest::SetUp();
        // Long frames must not be capped in these cases.
        Engine::Time::SetMaximumDeltaTime(1.0F);
        // Fetched anew each time, because the scheduler of the previous set-up does not outlive
        // its tear-down.
        probe.scheduler = Scheduler::Instance();
        probe.frame = 0;
        probe.runs.clear();
        // Comes last, so that lines logged during set-up cannot turn up in tests that compare the
        // whole log.
        log->Clear();
    }

    // Runs a frame of that many seconds, counted in probe.frame.
    void Step(double seconds) {
        // Raised before the frame runs, so that a call made in the first frame records 1 and not
        // 0.
        ++probe.frame;
        Frame(seconds);
    }

    Probe probe;
};

// [SECTION] Timing

struct TimingCase {
    // Shown with a failed expectation, as the cases share one test body.
    std::string name;
    float timeScale;
    // Length of each frame in seconds; the number of entries is the number of frames run.
    std::vector<double> frames;
    // Runs once before frame 1; may be empty when the case acts only through the table of later
    // actions.
    std::function<void(Probe&)> setup;
    // Actions run before the frame with that number.
    std::map<int, std::function<void(Probe&)>> before;
    // The frames in which the callback must have run, in order.
    Frames runs;
};

// The count must not be negative, since it is cast to an unsigned size. The parentheses matter
// too: braces would choose the vector's list constructor.
std::vector<double> Repeat(double seconds, int count) {
    return std::vector<double>(static_cast<std::size_t>(count), seconds);
}

// A run takes one interval off the collected time and keeps the rest. With interval 0.1 and a
// first frame of 0.35 s, 0.25 is left after frame 1, 0.16 after frame 2 and 0.07 after frame 3, so
// frames 4 and 5 see only 0.08 and 0.09 and nothing runs. In the pause case with interval 0.22,
// frame 3 leaves 0.08; frames 4 to 6 add nothing, frame 7 gives 0.18 and frame 8 reaches 0.28 and
// runs.
const std::vector<TimingCase>& TimingCases() {
    // Built once. The lambdas capture nothing and get the probe as an argument, so the table does
    // not depend on any one engine set-up.
    static const std::vector<TimingCase> cases = {
        {"one-shot 0.5 s in 0.2 s frames runs in the third",
         1.0F,
         Repeat(0.2, 5),
         [](Probe& p) { Scheduler::CallMethodWithDelay(&p.owner, p.hit, 0.5F, false); },
         {},
         {3}},
        {"delay 0 runs at the next frame update, once",
         1.0F,
         Repeat(1.0 / 60.0, 4),
         {},
         {{2, [](Probe& p) { Scheduler::CallMethodWithDelay(&p.owner, p.hit, 0.0F, false); }}},
         {2}},
        {"scaled one-shot waits while the time scale is 0",
         0.0F,
         Repeat(0.2, 5),
         [](Probe& p) { Scheduler::CallMethodWithDelay(&p.owner, p.hit, 0.5F, false); },
         {},
         {}},
        {"unscaled one-shot runs at time scale 0",
         0.0F,
         Repeat(0.2, 5),
         [](Probe& p) { Scheduler::CallMethodWithDelay(&p.owner, p.hit, 0.5F, true); },
         {},
         {3}},
        {"scaled one-shot at time scale 2 counts double",
         2.0F,
         Repeat(0.1, 5),
         [](Probe& p) { Scheduler::CallMethodWithDelay(&p.owner, p.hit, 0.5F, false); },
         {},
         {3}},
        {"unscaled one-shot at time scale 2 counts real time",
         2.0F,
         Repeat(0.1, 5),
         [](Probe& p) { Scheduler::CallMethodWithDelay(&p.owner, p.hit, 0.45F, true); },
         {},
         {5}},
        {"repeating every 0.1 s catches up after a 0.35 s frame, one run per frame",
         1.0F,
         {0.35, 0.01, 0.01, 0.01, 0.01},
         [](Probe& p) { p.scheduler->ScheduleMethod(&p.owner, p.hit, 0.1F, false); },
         {},
         {1, 2, 3}},
        {"repeating with interval 0 runs every frame, also at time scale 0",
         0.0F,
         Repeat(0.1, 3),
         [](Probe& p) { p.scheduler->ScheduleMethod(&p.owner, p.hit); },
         {},
         {1, 2, 3}},
        {"unscaled repeating keeps its remainder at time scale 0",
         0.0F,
         Repeat(0.1, 4),
         [](Probe& p) { p.scheduler->ScheduleMethod(&p.owner, p.hit, 0.18F, true); },
         {},
         {2, 4}},
        {"paused by owner, the task collects no time",
         1.0F,
         Repeat(0.1, 9),
         [](Probe& p) { p.scheduler->ScheduleMethod(&p.owner, p.hit, 0.22F, false); },
         {{4, [](Probe& p) { p.scheduler->PauseAllMethodForTarget(&p.owner); }},
          {7, [](Probe& p) { p.scheduler->UnpauseAllMethodForTarget(&p.owner); }}},
         {3, 8}},
        {"paused by owner and callback while waiting to join",
         1.0F,
         Repeat(0.1, 4),
         [](Probe& p) {
             Scheduler::CallMethodWithDelay(&p.owner, p.hit, 0.0F, false);
             // The pause must reach a call that no frame has taken up yet; otherwise it would run
             // in frame 1 instead of frame 3, before which the pause is lifted.
             p.scheduler->PauseMethod(&p.owner, p.hit);
         },
         {{3, [](Probe& p) { p.scheduler->UnpauseMethod(&p.owner, p.hit); }}},
         {3}},
        {"pausing another owner changes nothing",
         1.0F,
         Repeat(0.1, 3),
         [](Probe& p) {
             // Without an interval the task is due in every frame.
             p.scheduler->ScheduleMethod(&p.owner, p.hit);
             p.scheduler->PauseAllMethodForTarget(&p.other);
         },
         {},
         {1, 2, 3}},
        {"unscheduled by owner, the repeating task stops",
         1.0F,
         Repeat(0.1, 4),
         [](Probe& p) { p.scheduler->ScheduleMethod(&p.owner, p.hit); },
         {{3, [](Probe& p) { p.scheduler->UnscheduleAllMethodForTarget(&p.owner); }}},
         {1, 2}},
        {"unscheduled by owner right after posting, the call never runs",
         1.0F,
         Repeat(0.1, 3),
         [](Probe& p) {
             Scheduler::CallMethodWithDelay(&p.owner, p.hit, 0.0F, false);
             // No frame has run since the posting, so the removal has to find the call while it
             // still waits to join.
             p.scheduler->UnscheduleAllMethodForTarget(&p.owner);
         },
         {},
         {}},
        {"unscheduled by owner and callback",
         1.0F,
         Repeat(0.1, 3),
         [](Probe& p) { p.scheduler->ScheduleMethod(&p.owner, p.hit); },
         {{2, [](Probe& p) { p.scheduler->UnscheduleMethod(&p.owner, p.hit); }}},
         {1}},
        {"unscheduling another owner changes nothing",
         1.0F,
         Repeat(0.1, 2),
         [](Probe& p) {
             // Due in the very first frame, which is as long as the delay.
             Scheduler::CallMethodWithDelay(&p.owner, p.hit, 0.1F, false);
             p.scheduler->UnscheduleAllMethodForTarget(&p.other);
         },
         {},
         {1}},
    };
    return cases;
}

TEST_F(SchedulerTest, TimingTable) {
    for (const TimingCase& timing : TimingCases()) {
        SCOPED_TRACE(timing.name);
        // A fresh engine per case.
        TearDown();
        // Sets the frame count back to 0 as well, so each case counts its frames from 1.
        SetUp();
        // Set before the case's own set-up, so that its tasks are scheduled under the time scale
        // being tested.
        Engine::Time::SetTimeScale(timing.timeScale);
        // Calling an empty std::function would throw.
        if (timing.setup) {
            timing.setup(probe);
        }
        for (double seconds : timing.frames) {
            // The step has not raised the count yet, so the coming frame is one more than the
            // current number.
            const auto action = timing.before.find(probe.frame + 1);
            if (action != timing.before.end()) {
                action->second(probe);
            }
            Step(seconds);
        }
        EXPECT_EQ(probe.runs, timing.runs);
    }
}

// Three frames of 0.2 s collect 0.6 s; the run takes off 0.5 and leaves 0.1. The task is marked in
// the frame of its run but leaves the list only in the next update, hence the fourth step.
TEST_F(SchedulerTest, AOneShotTaskKeepsItsRemainderAndLeavesTheLiveList) {
    const Scheduler::Task task = Scheduler::CallMethodWithDelay(&probe.owner, probe.hit, 0.5F, false);
    Step(0.2);
    EXPECT_NEAR(task->GetRemainingTime(), 0.3F, 1e-5F);
    Step(0.2);
    Step(0.2);
    EXPECT_EQ(probe.runs, Frames{3});
    EXPECT_NEAR(task->Elapsed, 0.1F, 1e-5F);
    EXPECT_TRUE(task->IsMarkedForRemoval());
    Step(0.2);
    EXPECT_TRUE(probe.scheduler->LiveTasks().empty());
}

// [SECTION] Retiming

TEST_F(SchedulerTest, SchedulingTheSameCallAgainRetimesItWithAnInformationLine) {
    probe.scheduler->ScheduleMethod(&probe.owner, probe.hit, 0.5F, true);
    Step(0.3);
    // The same owner and callback find the existing task. Its interval changes and its 0.3 s of
    // collected time go back to 0, but it stays in unscaled time although false is passed here.
    probe.scheduler->ScheduleMethod(&probe.owner, probe.hit, 0.25F, false);
    EXPECT_EQ(Infos(), std::vector<std::string>{"Scheduler: update interval for method Action from: 0.5 to: 0.25"});
    const auto live = probe.scheduler->LiveTasks();
    ASSERT_EQ(live.size(), 1U);
    EXPECT_EQ(live.front()->Interval, 0.25F);
    EXPECT_EQ(live.front()->Elapsed, 0.0F);
    EXPECT_TRUE(live.front()->IsNeedUnscaledDeltaTime);
}

// No frame passes between the two calls. With the first interval nothing would run in frame 1, and
// a second task would show as two live ones.
TEST_F(SchedulerTest, ATaskWaitingToJoinIsRetimedToo) {
    probe.scheduler->ScheduleMethod(&probe.owner, probe.hit, 0.5F, false);
    probe.scheduler->ScheduleMethod(&probe.owner, probe.hit, 0.1F, false);
    Step(0.1);
    EXPECT_EQ(probe.runs, Frames{1});
    EXPECT_EQ(probe.scheduler->LiveTasks().size(), 1U);
}

// A task that was unscheduled must not be picked up again by the next scheduling, or the new
// repetition would go away with it.
TEST_F(SchedulerTest, UnschedulingThenSchedulingInOneFrameGivesATaskThatRuns) {
    probe.scheduler->ScheduleMethod(&probe.owner, probe.hit, 0.1F, false);
    Step(0.1);
    probe.scheduler->UnscheduleMethod(&probe.owner, probe.hit);
    probe.scheduler->ScheduleMethod(&probe.owner, probe.hit, 0.1F, false);
    // A line here would mean that the unscheduled task had been retimed instead of a new one made.
    EXPECT_TRUE(Infos().empty());
    Step(0.1);
    Step(0.1);
    EXPECT_EQ(probe.runs, (Frames{1, 2, 3}));
    EXPECT_EQ(probe.scheduler->LiveTasks().size(), 1U);
}

// Both share owner and callback, yet stay two tasks: the one-shot call reaches 0.15 s in frame 2,
// beside the repetition's own run.
TEST_F(SchedulerTest, AOneShotCallIsNotRetimedBySchedulingARepetition) {
    Scheduler::CallMethodWithDelay(&probe.owner, probe.hit, 0.15F, false);
    probe.scheduler->ScheduleMethod(&probe.owner, probe.hit, 0.1F, false);
    Step(0.1);
    Step(0.1);
    Step(0.1);
    // The repetition in every frame, the one-shot call once in the second.
    EXPECT_EQ(probe.runs, (Frames{1, 2, 2, 3}));
}

// [SECTION] Owners

TEST_F(SchedulerTest, ATaskWithoutOwnerNeverRunsAndStaysLive) {
    const Scheduler::Task task = Scheduler::CallMethodWithDelay(nullptr, probe.hit, 0.0F, false);
    Step(0.1);
    Step(0.1);
    EXPECT_TRUE(probe.runs.empty());
    // Without an owner the task collects no time either, although two frames have passed.
    EXPECT_EQ(task->Elapsed, 0.0F);
    EXPECT_EQ(probe.scheduler->LiveTasks().size(), 1U);
}

// An owner of the engine's kind, whose life ends with its game object and not with a shared
// pointer.
class OwnerBehaviour final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(OwnerBehaviour)
};

TEST_F(SchedulerTest, CallsOfADestroyedOrExpiredOwnerAreSkipped) {
    OwnerBehaviour* behaviour = Make("Owner")->AddComponent<OwnerBehaviour>();
    auto shared = std::make_shared<Owner>();
    probe.scheduler->ScheduleMethod(behaviour, probe.hit);
    probe.scheduler->ScheduleMethod(shared, probe.hit);
    Step(0.1);
    EXPECT_EQ(probe.runs, (Frames{1, 1}));
    Engine::Object::Destroy(behaviour->gameObject());
    // Drops the only strong reference. The scheduler must not hold one of its own, or this owner's
    // calls would go on.
    shared.reset();
    Step(0.1);
    Step(0.1);
    // The deferred destroy comes at the end of frame 2, after the scheduler's update.
    EXPECT_EQ(probe.runs, (Frames{1, 1, 2}));
}

struct GoneOwnerCase {
    std::string name;
    // Chooses how the owner is held and how it is ended: destroyed at once, or released.
    bool engineObject; // else a shared owner
    bool repeating;    // else a one-shot call after 0.25 s
    bool paused;
};

// The one-shot call is due in frame 3 and its owner goes after frame 1, so it never runs; a
// repetition has run exactly once by then.
TEST_F(SchedulerTest, TasksOfAnOwnerThatWentAwayLeaveTheLiveList) {
    const std::vector<GoneOwnerCase> cases = {
        {"one-shot, destroyed engine object", true, false, false},
        {"one-shot, released shared owner", false, false, false},
        {"repeating, destroyed engine object", true, true, false},
        {"repeating, released shared owner", false, true, false},
        {"paused repeating, released shared owner", false, true, true},
    };
    for (const GoneOwnerCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Engine::GameObject* owner = Make("Owner");
        OwnerBehaviour* behaviour = owner->AddComponent<OwnerBehaviour>();
        auto shared = std::make_shared<Owner>();
        // This target lives on through the whole case, so it must not keep the shared owner alive,
        // or the release below would have no effect.
        const SchedulerTarget target = c.engineObject ? SchedulerTarget(behaviour) : SchedulerTarget(shared);
        if (c.repeating) {
            probe.scheduler->ScheduleMethod(target, probe.hit);
        } else {
            Scheduler::CallMethodWithDelay(target, probe.hit, 0.25F, false);
        }
        // A live owner's repetition beside it goes on as before.
        int others = 0;
        // Has no interval, so it counts every frame: four steps give 4.
        probe.scheduler->ScheduleMethod(&probe.other, Callback([&others] { ++others; }));
        Step(0.1);
        // The task under test was scheduled first and so stands first; the next line makes sure of
        // it.
        const Scheduler::Task task = probe.scheduler->LiveTasks().front();
        ASSERT_EQ(task->Target, target);
        if (c.paused) {
            // A paused task collects no time, but it must still notice that its owner is gone.
            probe.scheduler->PauseAllMethodForTarget(target);
        }
        if (c.engineObject) {
            // Takes effect before the next frame, unlike the deferred destroy in the test above.
            Engine::Object::DestroyImmediate(owner);
        } else {
            shared.reset();
        }
        // At its next turn the task is marked without running; the update after that takes it out.
        Step(0.1);
        EXPECT_TRUE(task->IsMarkedForRemoval());
        Step(0.1);
        Step(0.1);
        EXPECT_EQ(probe.runs, c.repeating ? Frames{1} : Frames{});
        std::vector<const void*> liveOwners;
        for (const Scheduler::Task& live : probe.scheduler->LiveTasks()) {
            liveOwners.push_back(live->Target.Identity());
        }
        // Only the neighbour is left, which also shows that clearing out one task did not take the
        // other with it.
        EXPECT_EQ(liveOwners, std::vector<const void*>{&probe.other});
        EXPECT_EQ(others, 4);
    }
}

TEST_F(SchedulerTest, AnOwnerSeenThroughAnotherBaseIsTheSameOwner) {
    OwnerBehaviour* behaviour = Make("Owner")->AddComponent<OwnerBehaviour>();
    probe.scheduler->ScheduleMethod(behaviour, probe.hit);
    // A pointer to a base may hold another address than the pointer to the whole object, so owners
    // have to be matched by the object's identity and not by the raw pointer.
    probe.scheduler->UnscheduleAllMethodForTarget(static_cast<Runtime::Object*>(behaviour));
    Step(0.1);
    EXPECT_TRUE(probe.runs.empty());
}

// [SECTION] Calls that act on the scheduler or fail

TEST_F(SchedulerTest, CallsMayScheduleAndUnscheduleWhileTheUpdateRuns) {
    int repeats = 0;
    // Declared before it gets its lambda, because the lambda unschedules this very callback and
    // needs the variable to refer to.
    Callback repeat;
    repeat = Callback([&] {
        ++repeats;
        // In its second run the callback removes its own task and posts another call, both while
        // the scheduler is going through its tasks.
        if (repeats == 2) {
            probe.scheduler->UnscheduleMethod(&probe.owner, repeat);
            Scheduler::CallMethodWithDelay(&probe.owner, probe.hit, 0.0F, false);
        }
    });
    probe.scheduler->ScheduleMethod(&probe.owner, repeat);
    Step(0.1);
    Step(0.1);
    EXPECT_TRUE(probe.runs.empty()); // posted during frame 2: never in the posting update
    Step(0.1);
    Step(0.1);
    EXPECT_EQ(repeats, 2);
    EXPECT_EQ(probe.runs, Frames{3});
}

// The stopper is scheduled first and so has its turn first. The other task is due in the same
// frame, but is already unscheduled when its turn comes.
TEST_F(SchedulerTest, ATaskUnscheduledEarlierInTheUpdateDoesNotRunLaterInIt) {
    Callback stopper([&] { probe.scheduler->UnscheduleAllMethodForTarget(&probe.other); });
    probe.scheduler->ScheduleMethod(&probe.owner, stopper);
    probe.scheduler->ScheduleMethod(&probe.other, probe.hit);
    Step(0.1);
    Step(0.1);
    EXPECT_TRUE(probe.runs.empty());
}

TEST_F(SchedulerTest, AFailingOneShotCallIsLoggedRunsOnceAndTheOthersGoOn) {
    // For this scope a failing call is only logged, so the steps below go on and the log can be
    // compared.
    const Engine::Guard::ScopedRethrow logOnly(false);
    int failures = 0;
    Scheduler::CallMethodWithDelay(&probe.owner, Callback([&] {
        // Counted before the throw, so that a second attempt would be seen.
        ++failures;
        throw Runtime::InvalidOperationError("broken");
    }),
                                   0.0F, false);
    probe.scheduler->ScheduleMethod(&probe.other, probe.hit);
    Step(0.1);
    Step(0.1);
    Step(0.1);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(probe.runs, (Frames{1, 2, 3}));
    EXPECT_EQ(log->Messages(Engine::LogType::Exception), std::vector<std::string>{"InvalidOperationError: broken"});
    // The failed one-shot call has left the list like one that succeeded; only the repetition
    // remains.
    EXPECT_EQ(probe.scheduler->LiveTasks().size(), 1U);
}

// This task is made directly and never handed to the scheduler. The first update reaches its 0.1 s
// and runs the call; the second finds it spent.
TEST_F(SchedulerTest, ATaskDrivenByHandRunsAOneShotCallOnce) {
    SchedulerTask task(&probe.owner, probe.hit, 0.1F, false, true);
    task.CustomUpdate(0.1F);
    task.CustomUpdate(0.1F);
    EXPECT_EQ(probe.runs.size(), 1U);
    EXPECT_TRUE(probe.scheduler->LiveTasks().empty());
}

TEST_F(SchedulerTest, WithoutASchedulerAMainThreadCallMakesOne) {
    // After a shut-down nothing makes it again and the call is dropped.
    Engine::Object::DestroyImmediate(probe.scheduler->gameObject());
    // From here on probe.scheduler points to a destroyed object, so the test asks the class for an
    // instance instead.
    const Scheduler::Task dropped = Scheduler::CallMethodWithDelay(&probe.owner, probe.hit, 0.0F, false);
    EXPECT_EQ(Scheduler::InstanceIfExist(), nullptr);
    Step(0.1);
    EXPECT_TRUE(probe.runs.empty());

    TearDown();
    SetUp();
    Engine::Object::DestroyImmediate(Scheduler::Instance()->gameObject());
    // Forgets the shut-down. Without this the call below would be dropped as in the first half.
    InternalSingleton::SingletonRegistryBase::ResetAll();
    Scheduler::CallMethodWithDelay(&probe.owner, probe.hit, 0.0F, false);
    ASSERT_NE(Scheduler::InstanceIfExist(), nullptr);
    Step(0.1);
    EXPECT_EQ(probe.runs, Frames{1});
}

} // namespace
