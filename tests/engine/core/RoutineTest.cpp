/*
 * Checks frame by frame how coroutines started on a behaviour run, wait, nest, stop, fail and get
 * released. Small coroutines write lines to the fixture's journal, many stamped with the current
 * frame number, while the tests drive the loop by hand and compare what Take returns. Take also
 * empties the journal, so tests call it to drop earlier lines before the part they measure. The
 * expected lists also fix the order within a frame: Update, the routines phase, LateUpdate,
 * rendering, end-of-frame waits, deferred destroys. A first step runs inside StartCoroutine, so a
 * per-step counter is one ahead of the frames run since.
 */
#include "engine/core/Routine.h"

#include "EngineFixture.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Engine::Testing {
namespace {

// Frames of 1/64 s keep every sum of frame times exact, so a wait of whole seconds ends in a known frame.
constexpr double kFrame = 1.0 / 64.0;

// A local of a routine's frame: notes when the frame is destroyed.
struct FrameProbe {
    // Must stay valid until the coroutine frame is destroyed, which can be as late as the end of
    // the loop.
    Journal* journal;
    std::string label;
    FrameProbe(Journal& j, std::string l) : journal(&j), label(std::move(l)) {}
    // A copy would write a second "released" line when it died, so the tests could no longer read
    // one line as one destroyed frame.
    FrameProbe(const FrameProbe&) = delete;
    FrameProbe& operator=(const FrameProbe&) = delete;
    ~FrameProbe() { journal->lines.push_back(label + " released"); }
};

// Stamps the text with the frame count at the moment of the call. A routine has to call it inside
// the step being recorded; a test that calls it after Frame gets the number of the frame that has
// just run.
std::string At(const std::string& what) {
    return what + " @" + std::to_string(Time::frameCount());
}

class RoutineTest : public EngineTest {
protected:
    Recorder* host = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        host = AddRecorder(Make("Host"), "H");
        Frame(kFrame); // Host has started; frame 1 is over
        // Drops the lines written while Host was created and started, so a test's first Take holds
        // only what the test itself caused.
        journal.Take();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame(kFrame);
        }
    }

    // Runs frames until the journal holds `line` (at most `limit`); gives the frame it appeared in, or 0.
    int FrameOf(const std::string& line, int limit = 400) {
        // The journal is searched before a frame is run, so a line that is already there gives the
        // current frame without advancing time. The result is the frame of the line's appearance
        // only if the line was absent when the call began.
        for (int i = 0; i < limit; ++i) {
            for (const auto& l : journal.lines) {
                if (l == line) {
                    return Time::frameCount();
                }
            }
            Frame(kFrame);
        }
        return 0;
    }
};

// Has three steps parted by two one-frame waits, one written as co_yield nullptr and one as
// co_await WaitForNextFrame, which the tests expect to behave alike. A reference parameter is
// stored in the coroutine frame as a reference, so the journal has to outlive the routine.
Routine Steps(Journal& journal) {
    journal.lines.push_back(At("first"));
    co_yield nullptr;
    journal.lines.push_back(At("second"));
    co_await WaitForNextFrame{};
    journal.lines.push_back(At("third"));
}

TEST_F(RoutineTest, TheFirstStepRunsInsideStartAndLaterStepsAfterUpdate) {
    const Coroutine handle = host->StartCoroutine(Steps(journal));
    EXPECT_EQ(journal.Take(), (Lines{"first @1"}));
    EXPECT_TRUE(handle.running());
    Frame(kFrame);
    // The second step falls between Update and LateUpdate, which places the routines phase there.
    // The third does the same one frame later, and the routine then runs off its end, so its
    // handle stops reporting running.
    EXPECT_EQ(journal.Take(), (Lines{"H.Update", "second @2", "H.LateUpdate"}));
    Frame(kFrame);
    EXPECT_EQ(journal.Take(), (Lines{"H.Update", "third @3", "H.LateUpdate"}));
    EXPECT_FALSE(handle.running());
}

TEST_F(RoutineTest, ARoutineStartedInUpdateWaitsForTheNextFrameNotForThisFramesRoutinePhase) {
    host->actions["Update"] = [this](Recorder& self) {
        self.actions.erase("Update");
        self.StartCoroutine(Steps(journal));
    };
    Frame(kFrame);
    // The first step runs inside Update of frame 2. The routines phase of frame 2 is still to come
    // at that point, yet the second step appears only in frame 3, so a one-frame wait is measured
    // in frames and not in phases.
    EXPECT_EQ(journal.Take(), (Lines{"H.Update", "first @2", "H.LateUpdate"}));
    Frame(kFrame);
    EXPECT_EQ(journal.Take(), (Lines{"H.Update", "second @3", "H.LateUpdate"}));
}

enum class Clockwork { Scaled, Realtime };

// Writes "done" without a frame number, because the callers find the frame with FrameOf and
// compare it with the start.
Routine WaitOneSecond(Journal& journal, Clockwork clock) {
    if (clock == Clockwork::Scaled) {
        co_yield WaitForSeconds(1.0F);
    } else {
        co_await WaitForSecondsRealtime(1.0F);
    }
    journal.lines.push_back("done");
}

TEST_F(RoutineTest, WaitsForSecondsInScaledOrRealTime) {
    struct Case {
        const char* title;
        Clockwork clock;
        float timeScale;
        int frames; // frames after the start until the wait ends (0: not within 300)
    };
    // The frame counts follow from the frame time: at normal speed 1 s / (1/64 s) = 64 frames.
    // Half speed adds 1/128 s of scaled time per frame, hence 128, and double speed adds 1/32 s,
    // hence 32. The realtime wait ignores the scale and stays at 64.
    const std::vector<Case> cases{
        {"scaled, normal speed", Clockwork::Scaled, 1.0F, 64}, {"scaled, half speed", Clockwork::Scaled, 0.5F, 128},
        {"scaled, double speed", Clockwork::Scaled, 2.0F, 32}, {"scaled, time stopped", Clockwork::Scaled, 0.0F, 0},
        {"real, time stopped", Clockwork::Realtime, 0.0F, 64}, {"real, half speed", Clockwork::Realtime, 0.5F, 64},
    };
    for (const auto& c : cases) {
        Time::SetTimeScale(c.timeScale);
        Frame(kFrame); // the new scale is in force
        journal.Take();
        const int start = Time::frameCount();
        host->StartCoroutine(WaitOneSecond(journal, c.clock));
        const int end = FrameOf("done", 300);
        // FrameOf gives 0 when the line never came, and that 0 is compared as it is. Subtracting
        // the start would turn it into a negative number that matches no case.
        EXPECT_EQ(end == 0 ? 0 : end - start, c.frames) << c.title;
        // With time stopped the scaled wait is still pending here. Left running, it would write
        // its "done" during a later case and be taken for that case's own line.
        host->StopAllCoroutines();
    }
}

Routine WaitSeconds(Journal& journal, float seconds) {
    co_yield WaitForSeconds(seconds);
    journal.lines.push_back(At("waited"));
}

TEST_F(RoutineTest, AWaitOfNoTimeOrNoNumberLastsOneFrame) {
    for (const float seconds : {0.0F, -1.0F, std::numeric_limits<float>::quiet_NaN()}) {
        const int start = Time::frameCount();
        host->StartCoroutine(WaitSeconds(journal, seconds));
        // The searched line names the frame after the start, so a wait that ended at once or
        // lasted two frames would write a different line and FrameOf would return 0. The limit of
        // 5 keeps such a failure short.
        EXPECT_EQ(FrameOf("waited @" + std::to_string(start + 1), 5), start + 1) << seconds;
        journal.Take();
    }
}

TEST_F(RoutineTest, AStalledWaitForSecondsGoesOnOnceTimeRunsAgain) {
    Time::SetTimeScale(0.0F);
    Frame(kFrame);
    host->StartCoroutine(WaitOneSecond(journal, Clockwork::Scaled));
    Frames(200);
    // If the wait had ended while time stood still, its "done" would be dropped here and FrameOf
    // below would return 0, which fails the check.
    journal.Take();
    Time::SetTimeScale(1.0F);
    const int restart = Time::frameCount();
    // The full 64 frames are still due: the 200 frames at scale zero added nothing to the wait,
    // and they did not cancel it either.
    EXPECT_EQ(FrameOf("done") - restart, 64);
}

// Lets one test body cover both waits. The predicate is moved into the wait object, and anything
// it captures by reference has to live until the wait ends or the routine is stopped.
Routine WaitFor(Journal& journal, bool until, std::function<bool()> predicate) {
    if (until) {
        co_yield WaitUntil(std::move(predicate));
    } else {
        co_yield WaitWhile(std::move(predicate));
    }
    journal.lines.push_back(At("done"));
}

TEST_F(RoutineTest, WaitUntilAndWaitWhileCheckOncePerFrameFromTheNextFrame) {
    for (const bool until : {true, false}) {
        bool ready = false;
        int checks = 0;
        // Already satisfied at the start: still checked first in the next frame.
        host->StartCoroutine(WaitFor(journal, until, [&] {
            ++checks;
            // Gives the answer that ends the wait in question: true satisfies WaitUntil, false
            // satisfies WaitWhile.
            return until ? true : false;
        }));
        // StartCoroutine has run the routine up to its wait, but the predicate has not been
        // called, even though it would be satisfied at once.
        EXPECT_EQ(checks, 0);
        Frame(kFrame);
        EXPECT_EQ(journal.Take(), (Lines{"H.Update", At("done"), "H.LateUpdate"}));

        checks = 0;
        host->StartCoroutine(WaitFor(journal, until, [&] {
            ++checks;
            return until ? ready : !ready;
        }));
        Frames(4);
        // The predicate was called once in each of the four frames and not during the start. A
        // fifth call below sees the changed flag, and the two frames after it add no more, because
        // a finished wait no longer calls its predicate.
        EXPECT_EQ(checks, 4);
        journal.Take();
        // Made true in Update: the routines phase of the same frame sees it.
        host->actions["Update"] = [&ready](Recorder&) { ready = true; };
        Frame(kFrame);
        host->actions.erase("Update");
        EXPECT_EQ(checks, 5);
        EXPECT_EQ(journal.Take(), (Lines{"H.Update", At("done"), "H.LateUpdate"}));
        Frames(2);
        EXPECT_EQ(checks, 5);
        journal.Take();
    }
}

// The number of frames is the number of waits between start and end, so 0 runs straight through
// within a single step. The optional error is thrown after those waits, in the step that would
// otherwise write "inner end".
Routine Inner(Journal& journal, int frames, bool fail) {
    journal.lines.push_back(At("inner start"));
    for (int i = 0; i < frames; ++i) {
        co_yield nullptr;
    }
    if (fail) {
        throw Runtime::InvalidOperationError("inner failed");
    }
    journal.lines.push_back(At("inner end"));
}

Routine Outer(Journal& journal, int innerFrames, bool innerFails) {
    journal.lines.push_back(At("outer start"));
    try {
        // Awaiting runs the inner routine's first step at once, in the same frame as the outer
        // one. An error that leaves the inner routine comes out of this expression, so an ordinary
        // catch around it handles the error.
        co_await Inner(journal, innerFrames, innerFails);
    } catch (const Runtime::InvalidOperationError& error) {
        journal.lines.push_back(At(std::string("outer caught ") + error.what()));
    }
    journal.lines.push_back(At("outer end"));
}

TEST_F(RoutineTest, ANestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
    struct Case {
        int innerFrames;
        bool innerFails;
        Lines expected;
    };
    // With the start in frame 1, two inner waits end in frame 3, and the outer routine goes on in
    // that same frame. With one wait and a failure, the error is caught in frame 2. Handing over
    // between the two routines costs no extra frame.
    const std::vector<Case> cases{
        {0, false, {"outer start @1", "inner start @1", "inner end @1", "outer end @1"}},
        {2, false, {"outer start @1", "inner start @1", "inner end @3", "outer end @3"}},
        {1, true, {"outer start @1", "inner start @1", "outer caught inner failed @2", "outer end @2"}},
    };
    for (const auto& c : cases) {
        // The expected lines contain fixed frame numbers, so each case needs a loop that counts
        // from the beginning. The old loop is reset first because a plain assignment would
        // construct the new one while the old one still existed. The host is then made again for
        // the new loop.
        loop.reset();
        loop = std::make_unique<Loop>(clock);
        host = AddRecorder(Make("Host"), "H");
        Frame(kFrame);
        journal.Take();
        const Coroutine outer = host->StartCoroutine(Outer(journal, c.innerFrames, c.innerFails));
        Frames(4);
        Lines lines;
        for (const auto& line : journal.Take()) {
            // True for lines that do not begin with "H.": a reverse search from position 0 can
            // only match at the start. This leaves out the host's own callbacks and keeps the
            // routines' lines.
            if (line.rfind("H.", 0) != 0) {
                lines.push_back(line);
            }
        }
        EXPECT_EQ(lines, c.expected) << c.innerFrames << (c.innerFails ? " failing" : "");
        EXPECT_FALSE(outer.running());
    }
}

// The first increment happens inside StartCoroutine, so after n frames the count is n + 1. The
// routine has no end of its own; the probe shows when its frame is destroyed. The counter is held
// by reference and has to outlive the last step.
Routine CountFrames(Journal& journal, int& count) {
    const FrameProbe probe(journal, "counter");
    for (;;) {
        ++count;
        co_yield nullptr;
    }
}

Routine WaitForOther(Journal& journal, Coroutine other) {
    co_yield other;
    journal.lines.push_back(At("other ended"));
}

TEST_F(RoutineTest, WaitingForAStartedRoutineEndsRightAfterItsLastStep) {
    // The waiter is started first, so it would come before the other in the routines phase.
    const Coroutine other = host->StartCoroutine(Inner(journal, 2, false));
    host->StartCoroutine(WaitForOther(journal, other));
    Frames(3);
    Lines lines;
    for (const auto& line : journal.Take()) {
        if (line.rfind("H.", 0) != 0) {
            lines.push_back(line);
        }
    }
    // The inner routine waits twice from frame 1 and ends in frame 3. The waiter goes on in frame
    // 3 too, not one frame later.
    EXPECT_EQ(lines, (Lines{"inner start @1", "inner end @3", "other ended @3"}));

    // An ended (or empty) handle does not wait at all; a stopped routine releases its waiter in the next frame.
    host->StartCoroutine(WaitForOther(journal, other));
    EXPECT_EQ(journal.Take(), (Lines{"other ended @4"}));
    int count = 0;
    const Coroutine counter = host->StartCoroutine(CountFrames(journal, count));
    host->StartCoroutine(WaitForOther(journal, counter));
    host->StopCoroutine(counter);
    // Stopping destroys the counter's frame before StopCoroutine returns, while the waiter is not
    // resumed inside that call. Its line comes with the next frame, number 5.
    EXPECT_EQ(journal.Take(), (Lines{"counter released"}));
    Frame(kFrame);
    EXPECT_EQ(journal.Take(), (Lines{"H.Update", "other ended @5", "H.LateUpdate"}));
}

struct LifeCase {
    const char* title;
    std::function<void(GameObject& parent, Recorder& owner)> act;
    // True if the routine has to keep stepping after the act, false if its frame has to be
    // destroyed within the next three frames.
    bool keepsRunning;
};

TEST_F(RoutineTest, StopsWhenItsObjectIsDeactivatedOrDestroyedButNotWhenOnlyDisabled) {
    const std::vector<LifeCase> cases{
        {"behaviour disabled", [](GameObject&, Recorder& owner) { owner.SetEnabled(false); }, true},
        {"object deactivated", [](GameObject&, Recorder& owner) { owner.gameObject()->SetActive(false); }, false},
        {"parent deactivated", [](GameObject& parent, Recorder&) { parent.SetActive(false); }, false},
        {"deactivated and reactivated at once",
         [](GameObject&, Recorder& owner) {
             owner.gameObject()->SetActive(false);
             owner.gameObject()->SetActive(true);
         },
         false},
        {"behaviour destroyed", [](GameObject&, Recorder& owner) { Object::Destroy(&owner); }, false},
        {"object destroyed", [](GameObject&, Recorder& owner) { Object::Destroy(owner.gameObject()); }, false},
        {"destroyed at once", [](GameObject& parent, Recorder&) { Object::DestroyImmediate(&parent); }, false},
        {"other routines stopped", [](GameObject&, Recorder&) {}, true},
    };
    for (const auto& c : cases) {
        GameObject* parent = Make("Parent");
        // One of the cases destroys the parent at once, which leaves the raw pointer dangling. The
        // cleanup at the end of the case therefore goes through this handle.
        const Ref<GameObject> parentHandle = parent;
        GameObject* child = Make("Child", parent);
        Recorder* owner = AddRecorder(child, "C");
        int count = 0;
        owner->StartCoroutine(CountFrames(journal, count));
        Frames(2);
        // One step inside StartCoroutine and one in each of two frames make 3. Three more frames
        // bring a surviving routine to 6.
        EXPECT_EQ(count, 3) << c.title;
        journal.Take();
        c.act(*parent, *owner);
        Frames(3);
        const bool released =
            std::find(journal.lines.begin(), journal.lines.end(), "counter released") != journal.lines.end();
        if (c.keepsRunning) {
            EXPECT_EQ(count, 6) << c.title;
            EXPECT_FALSE(released) << c.title;
        } else {
            // A deferred Destroy still lets the routine step in that frame (the routines phase comes first).
            EXPECT_LE(count, 4) << c.title;
            EXPECT_TRUE(released) << c.title;
        }
        // Ends a routine that is still running while its counter is in scope. The Take after it
        // removes the "counter released" line this can cause, which the next case would otherwise
        // find and take for its own.
        Object::DestroyImmediate(parentHandle.Get());
        journal.Take();
    }
}

Routine DestroysItsOwnObject(Recorder& owner, Journal& journal) {
    const FrameProbe probe(journal, "destroyer");
    // This destroys the owner in the middle of the routine's own step. The coroutine frame has to
    // survive until the step reaches its next wait, since the code below still uses the frame's
    // parameters; only then does the probe report its release.
    Object::DestroyImmediate(owner.gameObject());
    // The owner's memory must outlive the step (the sanitizer build fails here otherwise).
    journal.lines.push_back(owner.label + " read after its destruction");
    co_yield nullptr;
    journal.lines.emplace_back("never");
}

// Locals of a routine whose destructors destroy the owner's object, then read the owner.
struct ReadsOwnerWhenReleased {
    Recorder& owner;
    Journal& journal;
    ~ReadsOwnerWhenReleased() { journal.lines.push_back(owner.label + " read after its destruction"); }
};
struct DestroysOwnerWhenReleased {
    Recorder& owner;
    ~DestroysOwnerWhenReleased() { Object::DestroyImmediate(owner.gameObject()); }
};

Routine DestroysItsOwnerWhenStopped(Recorder& owner, Journal& journal) {
    // Locals are destroyed in reverse order of declaration. Being declared first, this one is
    // destroyed last, so it reads the owner after the other local has destroyed the owner's
    // object. Swapping the two lines would make the read harmless and the test empty.
    const ReadsOwnerWhenReleased reads{owner, journal};
    const DestroysOwnerWhenReleased destroys{owner};
    for (;;) {
        co_yield nullptr;
    }
}

TEST_F(RoutineTest, DestroyingTheOwnerFromAStepOrAStopOutsideAFrameKeepsItsMemoryUntilTheCallReturns) {
    // Outside a frame nothing else holds the destroyed owner's memory; the sanitizer build fails otherwise.
    Recorder* owner = AddRecorder(Make("Owner"), "O");
    journal.Take();
    const Coroutine routine = owner->StartCoroutine(DestroysItsOwnObject(*owner, journal));
    EXPECT_EQ(journal.Take(),
              (Lines{"O.OnDisable", "O.OnDestroy", "O read after its destruction", "destroyer released"}));
    EXPECT_FALSE(routine.running());

    // Both ways of stopping have to keep the owner's memory while they destroy the coroutine
    // frame, because the owner is destroyed from within the call made on it.
    for (const bool all : {false, true}) {
        Recorder* stopped = AddRecorder(Make("Stopped"), "S");
        const Coroutine waiting = stopped->StartCoroutine(DestroysItsOwnerWhenStopped(*stopped, journal));
        journal.Take();
        if (all) {
            stopped->StopAllCoroutines();
        } else {
            stopped->StopCoroutine(waiting);
        }
        EXPECT_EQ(journal.Take(), (Lines{"S.OnDisable", "S.OnDestroy", "S read after its destruction"}));
    }
}

Routine StopsItself(Journal& journal, Recorder& owner, std::shared_ptr<Coroutine> self, bool all) {
    const FrameProbe probe(journal, "self");
    journal.lines.push_back(At("before stop"));
    // This wait has to come before the handle is used: the caller assigns the handle only after
    // StartCoroutine returns, so during the first step it is still empty.
    co_yield nullptr;
    if (all) {
        owner.StopAllCoroutines();
    } else {
        owner.StopCoroutine(*self);
    }
    // The step goes on to its next wait, and the routine ends there.
    journal.lines.push_back(At("after stop"));
    co_yield nullptr;
    journal.lines.push_back(At("never"));
}

TEST_F(RoutineTest, ARoutineCanStopItselfAndEndsAtItsNextWait) {
    for (const bool all : {false, true}) {
        auto self = std::make_shared<Coroutine>();
        *self = host->StartCoroutine(StopsItself(journal, *host, self, all));
        Frames(3);
        Lines lines;
        for (const auto& line : journal.Take()) {
            if (line.rfind("H.", 0) != 0) {
                lines.push_back(line);
            }
        }
        // Three frames have run since the start, so this is the frame of the first step. The stop
        // happens one frame later, and "after stop" carries that same frame, which shows that the
        // step was not cut short.
        const int start = Time::frameCount() - 3;
        EXPECT_EQ(lines, (Lines{"before stop @" + std::to_string(start), "after stop @" + std::to_string(start + 1),
                                "self released"}))
            << (all ? "StopAllCoroutines" : "StopCoroutine");
        EXPECT_FALSE(self->running());
    }
}

TEST_F(RoutineTest, StopCoroutineLeavesOtherBehavioursRoutinesAlone) {
    Recorder* other = AddRecorder(Make("Other"), "O");
    int count = 0;
    const Coroutine counter = other->StartCoroutine(CountFrames(journal, count));
    // The counter belongs to another behaviour, so neither this call nor StopAllCoroutines on the
    // host touches it. It goes on to 1 + 2 = 3 steps and ends only when its own behaviour stops
    // it.
    host->StopCoroutine(counter);
    host->StopAllCoroutines();
    Frames(2);
    EXPECT_EQ(count, 3);
    other->StopCoroutine(counter);
    EXPECT_FALSE(counter.running());
}

// The label is taken by value, so the coroutine frame owns a copy and does not depend on a
// temporary string of the caller.
Routine WaitsForever(Journal& journal, std::string label) {
    const FrameProbe probe(journal, std::move(label));
    for (;;) {
        co_yield nullptr;
    }
}

Routine EndsAtOnce(Journal& journal) {
    journal.lines.emplace_back("ended at once");
    co_return;
}

// A local whose destructor starts another routine on the same owner.
struct StartsAnotherWhenReleased {
    Recorder& owner;
    Journal& journal;
    ~StartsAnotherWhenReleased() {
        journal.lines.emplace_back("late started");
        owner.StartCoroutine(WaitsForever(journal, "late"));
    }
};

Routine StartsAnotherWhenStopped(Recorder& owner, Journal& journal) {
    const FrameProbe probe(journal, "second");
    // Declared after the probe and so destroyed before it: "late started" is written before
    // "second released". The new routine is thus started on the owner while the owner is still
    // stopping its routines.
    const StartsAnotherWhenReleased starts{owner, journal};
    for (;;) {
        co_yield nullptr;
    }
}

TEST_F(RoutineTest, StopAllCoroutinesStopsTheOwnersRoutinesInStartOrderAndThoseTheyStartMeanwhile) {
    Recorder* other = AddRecorder(Make("Other"), "O");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first" : "again, after the stopped ones were dropped");
        // This routine is already over when the stop comes, so the call meets a finished routine
        // as well as running ones. The other behaviour's routine is started between the host's two
        // to show that it is passed over.
        host->StartCoroutine(EndsAtOnce(journal));
        const Coroutine first = host->StartCoroutine(WaitsForever(journal, "first"));
        const Coroutine others = other->StartCoroutine(WaitsForever(journal, "other's"));
        const Coroutine second = host->StartCoroutine(StartsAnotherWhenStopped(*host, journal));
        Frames(1);
        journal.Take();

        host->StopAllCoroutines();
        // The late routine appears at the end because the same call that caused its start also
        // stops it. Had it been missed, the second StopAllCoroutines would still find something to
        // release.
        EXPECT_EQ(journal.Take(), (Lines{"first released", "late started", "second released", "late released"}));
        EXPECT_FALSE(first.running());
        EXPECT_FALSE(second.running());
        EXPECT_TRUE(others.running()) << "another behaviour's routine goes on";
        host->StopAllCoroutines();
        EXPECT_TRUE(journal.Take().empty()) << "nothing is left to stop";
        Frames(1);
        journal.Take();
        other->StopCoroutine(others);
        EXPECT_EQ(journal.Take(), (Lines{"other's released"}));
    }
}

// The token is copied into the coroutine frame, so its use count tells whether that frame still
// exists.
Routine Holds(Journal& journal, std::shared_ptr<int> token) {
    journal.lines.push_back(At("holding"));
    co_yield nullptr;
    (void)token;
}

TEST_F(RoutineTest, ARoutineIsNotStartedOnAnInactiveObject) {
    const Guard::ScopedRethrow logOnly(false);
    const auto log = std::make_shared<CaptureLogSink>();
    const ScopedLogSink capture(log);
    Recorder* sleeper = AddRecorder(Make("Sleeper", nullptr, false), "S");
    const auto token = std::make_shared<int>(0);
    const Coroutine handle = sleeper->StartCoroutine(Holds(journal, token));
    EXPECT_FALSE(handle.running());
    EXPECT_EQ(token.use_count(), 1); // the frame, holding the parameter's copy, is gone
    // Nothing was written, so not even the first step ran, although a first step normally runs
    // inside StartCoroutine.
    EXPECT_TRUE(journal.Take().empty());
    EXPECT_EQ(
        log->Messages(LogType::Error),
        (std::vector<std::string>{"Coroutine couldn't be started because the game object 'Sleeper' is inactive!"}));
    // Starting an empty routine and building a wait without a predicate are reported to the caller
    // by an exception, unlike the inactive object above, which gives a log entry and a handle that
    // is not running.
    EXPECT_THROW(host->StartCoroutine(Routine{}), Runtime::ArgumentNullError);
    EXPECT_THROW(WaitUntil(nullptr), Runtime::ArgumentNullError);
}

Routine FailsAfterAFrame(Journal& journal) {
    const FrameProbe probe(journal, "failing");
    co_yield nullptr;
    throw Runtime::ArgumentError("bad step");
}

TEST_F(RoutineTest, AnErrorInAStepIsLoggedAndEndsOnlyThatRoutine) {
    const Guard::ScopedRethrow logOnly(false);
    const auto log = std::make_shared<CaptureLogSink>();
    const ScopedLogSink capture(log);
    int count = 0;
    const Coroutine failing = host->StartCoroutine(FailsAfterAFrame(journal));
    host->StartCoroutine(CountFrames(journal, count));
    // Here the error comes from the predicate and not from the routine's own code, and it ends the
    // waiting routine in the same way.
    host->StartCoroutine(WaitFor(journal, true, []() -> bool { throw Runtime::InvalidOperationError("bad check"); }));
    Frames(3);
    EXPECT_EQ(count, 4);
    EXPECT_FALSE(failing.running());
    const auto entries = log->Entries();
    // Two errors in three frames mean that neither failed routine was tried again. Both fail in
    // the same frame and are logged in the order they were started, while the counter reaches 1 +
    // 3 = 4.
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].message, "ArgumentError: bad step");
    EXPECT_EQ(entries[0].contextName, "Host");
    EXPECT_EQ(entries[1].message, "InvalidOperationError: bad check");
    EXPECT_NE(std::find(journal.lines.begin(), journal.lines.end(), "failing released"), journal.lines.end());
}

Routine AtEndOfFrame(Journal& journal, int times) {
    for (int i = 0; i < times; ++i) {
        co_yield WaitForEndOfFrame{};
        journal.lines.push_back(At("end of frame"));
    }
}

TEST_F(RoutineTest, WaitForEndOfFrameResumesAfterRenderingAndBeforeDeferredDestroys) {
    loop->AddHook(FramePhase::Render, "render", [this] { journal.lines.emplace_back("Render"); });
    Recorder* doomed = AddRecorder(Make("Doomed"), "D");
    Frame(kFrame);
    host->StartCoroutine(AtEndOfFrame(journal, 2)); // in frame 2, outside the frame: ends at the end of 3
    doomed->actions["Update"] = [](Recorder& self) { Object::Destroy(&self); };
    journal.Take();
    Frame(kFrame);
    Frame(kFrame);
    // In frame 3 the doomed recorder still gets LateUpdate, and the routine resumes before its
    // OnDisable and OnDestroy. The routine's second wait begins in the end-of-frame phase of frame
    // 3 and ends in that of frame 4, not in the same phase again.
    EXPECT_EQ(journal.Take(),
              (Lines{"H.Update", "D.Update", "H.LateUpdate", "D.LateUpdate", "Render", "end of frame @3", "D.OnDisable",
                     "D.OnDestroy", "H.Update", "H.LateUpdate", "Render", "end of frame @4"}));
}

Routine AfterFixedSteps(Journal& journal, int times) {
    for (int i = 0; i < times; ++i) {
        co_await WaitForFixedUpdate{};
        journal.lines.push_back(At("fixed"));
    }
}

TEST_F(RoutineTest, WaitForFixedUpdateResumesAfterEachFixedStep) {
    // Has to be set before the frames run, so that the host's FixedUpdate lines appear in the
    // journal and the order within a fixed step can be compared.
    Recorder::recordFixedUpdate = true;
    loop->AddHook(FramePhase::FixedContacts, "contacts", [this] { journal.lines.emplace_back("Contacts"); });
    host->StartCoroutine(AfterFixedSteps(journal, 3));
    Frame(0.04); // two fixed steps of 0.02
    // Both fixed steps belong to frame 2, so two waits end in one frame, each after the contacts
    // of its own step. The third wait starts in that frame and stays pending.
    EXPECT_EQ(journal.Take(), (Lines{"H.FixedUpdate", "Contacts", "fixed @2", "H.FixedUpdate", "Contacts", "fixed @2",
                                     "H.Update", "H.LateUpdate"}));
    Time::SetTimeScale(0.0F);
    Frames(5);
    Time::SetTimeScale(1.0F);
    // No fixed steps while time stands still: the third wait goes on only with the next one.
    for (const auto& line : journal.Take()) {
        // The search is case-sensitive: it finds the routine's "fixed" line but would not match
        // "H.FixedUpdate".
        EXPECT_EQ(line.find("fixed"), std::string::npos) << line;
    }
    Frame(0.02);
    EXPECT_EQ(journal.Take(), (Lines{"H.FixedUpdate", "Contacts", "fixed @8", "H.Update", "H.LateUpdate"}));
}

TEST_F(RoutineTest, EndingTheLoopDestroysTheFramesOfRunningRoutines) {
    int count = 0;
    host->StartCoroutine(CountFrames(journal, count));
    host->StartCoroutine(Outer(journal, 100, false));
    journal.Take();
    // The counter is a local of this test and is still in scope here, as the running routine
    // refers to it. Ending the loop destroys suspended frames, including the nested one, without
    // resuming them.
    loop.reset();
    Lines lines = journal.Take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "counter released"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "inner end @1"), lines.end());
}

// Adds nothing to the fixture but gives the threaded test a suite name of its own, by which it can
// be selected.
class RoutineThreadedTest : public RoutineTest {};

Routine GatherFromWorkers(Journal& journal, const std::vector<int>& results, const std::atomic<int>& finished,
                          int workers, std::thread::id& resumedOn) {
    // Results come back through the dispatcher; the count of finished workers is read across threads.
    co_yield WaitUntil([&results, workers] { return static_cast<int>(results.size()) == workers; });
    // A worker posts its result before it raises the count, so the last result can arrive while
    // that worker is not yet counted. The second wait covers this gap.
    co_yield WaitWhile([&finished, workers] { return finished.load() < workers; });
    resumedOn = std::this_thread::get_id();
    journal.lines.push_back(At("gathered"));
}

TEST_F(RoutineThreadedTest, ARoutineWaitsForWorkHandedBackFromOtherThreadsAndResumesOnTheMainThread) {
    constexpr int kWorkers = 8;
    std::vector<int> results; // main thread only: filled by the posted actions
    std::atomic<int> finished{0};
    std::thread::id resumedOn;
    const Coroutine gathering =
        host->StartCoroutine(GatherFromWorkers(journal, results, finished, kWorkers, resumedOn));
    MainThreadDispatcher& dispatcher = loop->dispatcher();
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&dispatcher, &results, &finished, w] {
            const int value = w * w;
            // The worker only passes the reference on; the vector is changed when the posted
            // action runs on the main thread. That is why it needs no lock, while the count,
            // raised directly by the workers, is atomic.
            dispatcher.Post([&results, value] { results.push_back(value); });
            finished.fetch_add(1);
        });
    }
    // Frames have to keep running while the workers do, because the routine is only resumed by
    // them. The bound turns a routine that never ends into a failed check instead of a hang.
    for (int i = 0; i < 10000 && gathering.running(); ++i) {
        Frame(kFrame);
    }
    for (auto& worker : workers) {
        // Destroying a thread that is still joinable ends the program, and the workers use locals
        // of this test, so they are joined before those go out of scope.
        worker.join();
    }
    EXPECT_FALSE(gathering.running());
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
    // The order of arrival depends on how the threads are scheduled, so the squares of 0 to 7 are
    // compared only after sorting.
    std::sort(results.begin(), results.end());
    EXPECT_EQ(results, (std::vector<int>{0, 1, 4, 9, 16, 25, 36, 49}));
    const auto lines = journal.Take();
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("gathered", 0) == 0; }), 1);
}

} // namespace
} // namespace Engine::Testing
