/*
 * Drives the engine loop on a hand-advanced clock and checks the phase order, the hook rules, the
 * fixed-step accumulator, the time values with their caps, and the pacing of Run. A test works on
 * the fixture's loop, usually through Frame with a frame length in seconds, while hooks and
 * recorders note what ran. Time's settings and counters start afresh with a new loop, so a test
 * that needs the defaults back resets the loop and makes another on the same clock. The old loop
 * has to be gone first, because a second one cannot be constructed beside it.
 */
#include "EngineFixture.h"

#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "runtime/Errors.h"

#include <climits>
#include <limits>

namespace Engine::Testing {
namespace {

class LoopTest : public EngineTest {};

const std::vector<std::pair<FramePhase, const char*>> kHookPhases = {
    {FramePhase::Input, "Input"},
    {FramePhase::MainThreadDispatch, "MainThreadDispatch"},
    {FramePhase::FixedPhysics, "FixedPhysics"},
    {FramePhase::FixedContacts, "FixedContacts"},
    {FramePhase::Routines, "Routines"},
    {FramePhase::TweensNormal, "TweensNormal"},
    {FramePhase::Animators, "Animators"},
    {FramePhase::TweensLate, "TweensLate"},
    {FramePhase::Gui, "Gui"},
    {FramePhase::Render, "Render"},
    {FramePhase::EndOfFrame, "EndOfFrame"},
    {FramePhase::SettingsFlush, "SettingsFlush"},
};

// Yields before its first note, so starting it writes nothing and each later resumption adds one
// line. It does not end by itself and holds the journal by reference, so the journal has to
// outlive it.
Routine NotesEachFrame(Journal& journal) {
    for (;;) {
        co_yield nullptr;
        journal.lines.emplace_back("routine");
    }
}

TEST_F(LoopTest, OneFrameRunsItsPhasesInTheFixedOrder) {
    Recorder::recordFixedUpdate = true;
    GameObject* a = Make("A");
    a->AddComponent<Recorder>();
    Frame(0.01); // A starts; no fixed step is due yet
    // With the lowest order key: the engine's own work in a phase (the dispatcher's, the routines') still
    // comes first.
    for (const auto& [phase, name] : kHookPhases) {
        loop->AddHook(
            phase, name, [this, label = std::string(name)] { journal.lines.push_back(label); }, INT_MIN + 1);
    }
    loop->dispatcher().Post([this] { journal.lines.emplace_back("posted"); });
    a->GetComponent<Recorder>()->StartCoroutine(NotesEachFrame(journal));
    const Ref<GameObject> handle = a;
    // Destroy does not end the object at once: A.LateUpdate still runs in this frame, and
    // OnDisable and OnDestroy come after the EndOfFrame hook, just before SettingsFlush.
    a->GetComponent<Recorder>()->actions["Update"] = [handle](Recorder&) { Object::Destroy(handle.Get()); };
    // Drops the lines of the setup and of the first frame, so the comparison below covers one
    // frame alone.
    journal.Take();

    Frame(0.015); // time 0.025: exactly one fixed step of 0.02
    EXPECT_EQ(journal.Take(),
              (Lines{"Input", "posted", "MainThreadDispatch", "FixedPhysics", "A.FixedUpdate", "FixedContacts",
                     "A.Update", "routine", "Routines", "TweensNormal", "Animators", "A.LateUpdate", "TweensLate",
                     "Gui", "Render", "EndOfFrame", "A.OnDisable", "A.OnDestroy", "SettingsFlush"}));
}

TEST_F(LoopTest, HooksRunByOrderKeyThenRegistrationAndChangesDuringARunAreSafe) {
    Lines calls;
    // Filled in further down, once the hook exists; the lambda captures it by reference and so
    // reads the final id when the frame runs.
    HookId removable = 0;
    loop->AddHook(
        FramePhase::Render, "late", [&] { calls.push_back("late"); }, 10);
    loop->AddHook(
        FramePhase::Render, "first", [&] { calls.push_back("first"); }, -5);
    loop->AddHook(FramePhase::Render, "second", [&] {
        calls.push_back("second");
        // Added while the phase runs: first called in its next run. Removed: never called again.
        loop->AddHook(FramePhase::Render, "added", [&] { calls.push_back("added"); });
        loop->RemoveHook(removable);
    });
    // Has the same default key as "second" and is registered after it, so its turn would come
    // later in the very run that removes it: the removal must take effect at once.
    removable = loop->AddHook(FramePhase::Render, "removed", [&] { calls.push_back("removed"); });
    Frame();
    EXPECT_EQ(calls, (Lines{"first", "second", "late"}));
    calls.clear();
    // In this frame "second" registers another "added" and removes an id that is already gone;
    // neither changes the calls of this run.
    Frame();
    EXPECT_EQ(calls, (Lines{"first", "second", "added", "late"}));
    EXPECT_FALSE(loop->RemoveHook(removable));
    EXPECT_THROW(loop->AddHook(FramePhase::Input, "empty", {}), Runtime::ArgumentNullError);
}

struct StepCase {
    const char* title;
    double frameSeconds;
    float timeScale;
    float fixedDeltaTime;
    // Expected fixed steps in each frame; the length is also the number of frames run.
    std::vector<int> stepsPerFrame;
};

// A step is due once the scaled time reaches the next multiple of the fixed step, and the
// remainder is carried over. At 60 frames a second, 1/60 holds no step of 0.02 and 2/60 holds one;
// 6/60 = 0.1 holds five and 7/60 = 0.117 still five, hence the 0 in seventh place. A hitch of one
// second adds only a third of a second: 16 steps by 0.333, 33 by 0.667 and 50 by 1.0, which gives
// 16, 17, 17.
TEST_F(LoopTest, FixedStepsFollowScaledTimeWithAnAccumulatorAndACappedCatchUp) {
    const std::vector<StepCase> cases = {
        {"60 frames a second, 0.02 steps", 1.0 / 60.0, 1.0F, 0.02F, {0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1}},
        {"20 frames a second", 0.05, 1.0F, 0.02F, {2, 3, 2, 3}},
        {"half speed", 1.0 / 60.0, 0.5F, 0.02F, {0, 0, 1, 0, 1, 0}},
        {"stopped time", 1.0 / 60.0, 0.0F, 0.02F, {0, 0, 0, 0}},
        {"hitches capped at a third of a second", 1.0, 1.0F, 0.02F, {16, 17, 17}},
        {"a coarser step", 0.05, 1.0F, 0.1F, {0, 1, 0, 1}},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.title);
        loop.reset();
        loop = std::make_unique<Loop>(clock);
        Time::SetTimeScale(c.timeScale);
        Time::SetFixedDeltaTime(c.fixedDeltaTime);
        int steps = 0;
        // Negative means that no step has run, as in the stopped-time case, where there is no
        // delta to compare.
        float deltaInStep = -1.0F;
        loop->AddHook(FramePhase::FixedPhysics, "count", [&] {
            ++steps;
            deltaInStep = Time::deltaTime();
        });
        std::vector<int> perFrame;
        for (std::size_t i = 0; i < c.stepsPerFrame.size(); ++i) {
            steps = 0;
            Frame(c.frameSeconds);
            perFrame.push_back(steps);
        }
        EXPECT_EQ(perFrame, c.stepsPerFrame);
        if (deltaInStep >= 0.0F) {
            EXPECT_EQ(deltaInStep, c.fixedDeltaTime) << "inside a step deltaTime is the fixed step";
        }
        // The fixed time may trail the scaled time by less than one step but does not pass it,
        // apart from float rounding.
        EXPECT_LE(Time::fixedTime(), Time::time() + 1e-6F);
        EXPECT_GT(Time::fixedTime() + c.fixedDeltaTime, Time::time()) << "no due step is left behind";
    }
}

TEST_F(LoopTest, TimeValuesScaleAndCap) {
    Time::SetTimeScale(0.5F);
    Frame(0.1);
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1F);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05F);
    EXPECT_FLOAT_EQ(Time::time(), 0.05F);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.1F);
    EXPECT_FALSE(Time::inFixedTimeStep());

    // Scale 0 holds the game time at 0.05 while the unscaled time goes on: 0.1 + 0.2 = 0.3.
    Time::SetTimeScale(0.0F);
    Frame(0.2);
    EXPECT_EQ(Time::deltaTime(), 0.0F);
    EXPECT_FLOAT_EQ(Time::time(), 0.05F);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.3F);

    // The cap also holds after scaling: a capped third of a second times 4 would be 4/3, yet
    // deltaTime stays at 1/3.
    Time::SetTimeScale(4.0F);
    Frame(5.0); // five seconds in the background: both deltas are capped
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0F / 3.0F);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0F / 3.0F);
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 5.3F, 1e-5F) << "real time is the clock's, uncapped";
    // The frames have advanced the clock by 0.1 + 0.2 + 5.0 = 5.3 s; half a second more shows
    // without another frame.
    clock->Advance(0.5);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 5.8F, 1e-5F) << "and read at the call";

    EXPECT_THROW(Time::SetTimeScale(-1.0F), Runtime::ArgumentOutOfRangeError);
    EXPECT_THROW(Time::SetFixedDeltaTime(0.0F), Runtime::ArgumentOutOfRangeError);
    EXPECT_THROW(Time::SetMaximumDeltaTime(-0.5F), Runtime::ArgumentOutOfRangeError);

    loop.reset();
    loop = std::make_unique<Loop>(clock);
    EXPECT_EQ(Time::timeScale(), 1.0F) << "a new loop starts from the defaults";
    EXPECT_EQ(Time::fixedDeltaTime(), 0.02F);
    EXPECT_EQ(Time::frameCount(), 0);
}

TEST_F(LoopTest, ExtremeTimeSettingsKeepTimeFiniteAndEveryFrameBounded) {
    int steps = 0;
    loop->AddHook(FramePhase::FixedPhysics, "count", [&steps] { ++steps; });

    // An unbounded time scale: a frame that took no real time adds no game time (rather than 0 x infinity),
    // and a real frame is capped as usual.
    Time::SetTimeScale(std::numeric_limits<float>::infinity());
    Frame(0.0);
    EXPECT_EQ(Time::deltaTime(), 0.0F);
    EXPECT_EQ(Time::time(), 0.0F);
    Frame(1.0 / 60.0);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0F / 3.0F);
    EXPECT_FLOAT_EQ(Time::time(), 1.0F / 3.0F);

    // A fixed step so small that adding it to the fixed time would change nothing is raised to 0.0001 s, so
    // the catch-up of a frame stays finite: at most a third of a second of steps.
    loop.reset();
    loop = std::make_unique<Loop>(clock);
    // The first counting hook went away with its loop, so the new loop needs its own.
    loop->AddHook(FramePhase::FixedPhysics, "count", [&steps] { ++steps; });
    Time::SetFixedDeltaTime(1e-30F);
    EXPECT_EQ(Time::fixedDeltaTime(), 0.0001F);
    steps = 0;
    Frame(1.0);
    // A third of a second holds about 3333 steps of 0.0001; the bounds leave room for float
    // rounding.
    EXPECT_GT(steps, 3000);
    EXPECT_LE(steps, 3335);
    steps = 0;
    Frame(1.0 / 60.0);
    // 1/60 s is 166.7 steps, so the remainder carried over decides between 166 and 167.
    EXPECT_NEAR(steps, 167, 1);
}

TEST_F(LoopTest, RunPacesFramesToTheTargetRateOnItsClock) {
    Time::SetTargetFrameRate(60);
    int frames = 0;
    // The condition is asked before each frame and turns false on its 121st call, so 120 frames
    // run. The first has no elapsed time behind it, which leaves 119 intervals of 1/60 s in the
    // unscaled time.
    loop->Run([&] { return frames++ < 120; });
    EXPECT_EQ(Time::frameCount(), 120);
    EXPECT_NEAR(Time::unscaledTime(), 119.0 / 60.0, 1e-4) << "the manual clock sleeps exactly one frame each time";
}

TEST_F(LoopTest, FrameCannotRunInsideAFrameAndOnlyOneLoopExists) {
    bool threw = false;
    loop->AddHook(FramePhase::Input, "nested", [&] {
        // Caught inside the hook, so the outer frame can go on and finish normally.
        try {
            loop->RunFrame();
        } catch (const Runtime::InvalidOperationError&) {
            threw = true;
        }
    });
    Frame();
    EXPECT_TRUE(threw);
    EXPECT_FALSE(loop->inFrame());
    EXPECT_THROW(Loop another(clock), Runtime::InvalidOperationError);
    EXPECT_EQ(Loop::Current(), loop.get());
}

} // namespace
} // namespace Engine::Testing
