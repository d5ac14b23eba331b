// When tweens and the steps of sequences move, begin, capture their start values, loop and complete.

#include "TweenFixture.h"

#include "engine/core/Loop.h"
#include "engine/core/Time.h"

namespace Engine::Testing {
namespace {

// Adds nothing of its own: node, object, loop, journal, Frame() and Play() all come with the
// fixture it builds on. Frame(t) passes t seconds in a single step, while Play(t, step) covers the
// time in smaller ones, so a test picks Frame() where one large step is the point.
class TweenTimelineTest : public TweenTest {};

// A new tween waits for the next frame's tween phase, whether it was made between frames or by a
// hook that runs earlier in the same frame. Code that makes a tween can therefore still read the
// old value afterwards.
TEST_F(TweenTimelineTest, ATweenFirstMovesInTheFrameAfterTheOneThatMadeIt) {
    Tweens::MoveLocal(node, {10, 0, 0}, 1.0F).SetEase(Ease::Linear);
    EXPECT_EQ(node->localPosition(), Vector3(0, 0, 0)) << "the creating call changes nothing";
    Frame(0.25);
    EXPECT_EQ(node->localPosition(), Vector3(2.5F, 0, 0));

    // Made inside a frame, before that frame's tween phase: the phase leaves it alone.
    Transform* other = Make("Other")->transform();
    // The hook runs in later frames too. Without this flag each of them would make another tween
    // on the same transform.
    bool made = false;
    loop->AddHook(FramePhase::Routines, "make", [&] {
        if (!made) {
            made = true;
            Tweens::MoveLocal(other, {4, 0, 0}, 1.0F).SetEase(Ease::Linear);
        }
    });
    Frame(0.25);
    // The tween already existed when this frame's tween phase came, so a value of 1 here would
    // mean the phase had picked up a tween made in its own frame.
    EXPECT_EQ(other->localPosition(), Vector3(0, 0, 0));
    Frame(0.25);
    // One 0.25 s frame of a 1 s move to 4 gives 4 * 0.25 = 1; the frame that made the tween does
    // not count.
    EXPECT_EQ(other->localPosition(), Vector3(1, 0, 0));
}

// Zero length is no special path that finishes on the spot. The four kinds made here all stay
// active until an update, which gives the caller time to keep the handle and set it up.
TEST_F(TweenTimelineTest, TweensOfNoLengthCompleteAtTheNextUpdateNotInTheCallThatMakesThem) {
    Tweens::MoveLocal(node, {1, 0, 0}, 0.0F).OnComplete(Note("move"));
    Tweens::CreateSequence().OnComplete(Note("empty sequence"));
    Tweens::CreateSequence().AppendCallback(Note("callback at 0"));
    Tweens::DelayedCall(0.0F, Note("delayed call"));
    EXPECT_TRUE(journal.Take().empty());
    EXPECT_EQ(node->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(Tweens::ActiveCount(), 4);

    // A frame of 0 s is enough: completion needs an update, not elapsed time. The four finish in
    // the order they were made.
    Frame(0.0);
    EXPECT_EQ(journal.Take(), (Lines{"move", "empty sequence", "callback at 0", "delayed call"}));
    EXPECT_EQ(node->localPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(Tweens::ActiveCount(), 0) << "completed tweens are removed";
}

// Capturing late lets a step continue from wherever earlier steps or other code left its target. A
// capture at creation would make the node jump back when its step starts.
TEST_F(TweenTimelineTest, StartValuesAreReadWhenAStepBeginsNotWhenItIsMade) {
    Tweens::CreateSequence().AppendInterval(1.0F).Append(
        Tweens::MoveLocal(node, {10, 0, 0}, 1.0F).SetEase(Ease::Linear));
    Play(0.5);
    // Written during the interval, before the move has begun, so nothing overwrites it and the
    // move picks it up as its start.
    node->SetLocalPosition({5, 0, 0});
    Play(0.5);
    EXPECT_EQ(node->localPosition(), Vector3(5, 0, 0)) << "the step begins at 1 s from where the node is then";
    Play(0.5);
    // Halfway from the captured 5 to 10 is 7.5; with the 0 that held at creation it would have
    // been 5.
    EXPECT_EQ(node->localPosition(), Vector3(7.5F, 0, 0));

    // The same for a tween's own delay.
    Transform* other = Make("Other")->transform();
    Tweens::MoveLocal(other, {0, 10, 0}, 1.0F).SetEase(Ease::Linear).SetDelay(0.5F);
    Play(0.3);
    other->SetLocalPosition({0, 4, 0});
    Play(0.2);
    EXPECT_EQ(other->localPosition(), Vector3(0, 4, 0));
    Play(0.5);
    // The delay ends at 0.5 s with y at 4. Half of the 1 s move later, y is 4 + (10 - 4) * 0.5 =
    // 7.
    EXPECT_EQ(other->localPosition(), Vector3(0, 7, 0));
}

// Checks each placement twice: through the length the sequence reports, and through the moment B
// passes its middle. B takes 0.5 s, so that moment is its start time plus 0.25 s.
TEST_F(TweenTimelineTest, StepsLandWhereAppendJoinAndInsertPutThem) {
    Transform* a = Make("A")->transform();
    Transform* b = Make("B")->transform();
    struct Case {
        const char* title;
        // Kept as a function so that a sequence is made only when its case runs. Sequences made
        // while the table is filled would all be active together and fight over A and B.
        std::function<Sequence()> build;
        float duration;
        // The time at which B is half way (it moves 0 to 1 over 0.5 s).
        double bHalfWay;
    };
    // Gives a new tween per call, as a tween that is already a step of one sequence is refused by
    // Append.
    const auto moveA = [a] { return Tweens::MoveLocal(a, {1, 0, 0}, 1.0F).SetEase(Ease::Linear); };
    const auto moveB = [b] { return Tweens::MoveLocal(b, {1, 0, 0}, 0.5F).SetEase(Ease::Linear); };
    // Append goes to the end of the whole sequence, Join to the start of the step added last. So a
    // join after the 2 s interval puts B at 1 s and leaves the length at 3 s, while an append
    // after a 1 s step inserted at 2 s starts at 3 s. In the last case B runs from 0.3 s to 0.8 s,
    // within A's first second, so the length stays 1 s.
    const std::vector<Case> cases = {
        {"append after append", [&] { return Tweens::CreateSequence().Append(moveA()).Append(moveB()); }, 1.5F, 1.25},
        {"join joins the last step", [&] { return Tweens::CreateSequence().Append(moveA()).Join(moveB()); }, 1.0F,
         0.25},
        {"join after a callback joins at the callback's time",
         [&] { return Tweens::CreateSequence().Append(moveA()).AppendCallback([] {}).Join(moveB()); }, 1.5F, 1.25},
        {"join after an interval joins at the interval's start",
         [&] { return Tweens::CreateSequence().Append(moveA()).AppendInterval(2.0F).Join(moveB()); }, 3.0F, 1.25},
        {"join on an empty sequence starts at 0", [&] { return Tweens::CreateSequence().Join(moveB()); }, 0.5F, 0.25},
        {"insert at a time", [&] { return Tweens::CreateSequence().Append(moveA()).Insert(0.2F, moveB()); }, 1.0F,
         0.45},
        {"append lands after an insert that reaches further",
         [&] { return Tweens::CreateSequence().Insert(2.0F, moveA()).Append(moveB()); }, 3.5F, 3.25},
        {"a joined step's own delay shifts it",
         [&] { return Tweens::CreateSequence().Append(moveA()).Join(moveB().SetDelay(0.3F)); }, 1.0F, 0.55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Both start from 0 again, because the case before left them somewhere along their moves
        // and a step reads its start from the node.
        a->SetLocalPosition({});
        b->SetLocalPosition({});
        Sequence sequence = c.build();
        EXPECT_FLOAT_EQ(sequence.Duration(), c.duration);
        // The half way times are all multiples of the 0.05 s step, so the last frame lands on the
        // time to be checked.
        Play(c.bHalfWay, 0.05);
        EXPECT_NEAR(b->localPosition().x, 0.5F, 1e-4F);
        // Most cases stop before their sequence has ended. Left alive, it would go on writing A
        // and B during the next case.
        sequence.Kill();
    }
}

TEST_F(TweenTimelineTest, AnAppendedStepWaitsForInsertedOnesToEnd) {
    // A bump of 0.27 s with a 1 s count inserted at 0: the callback appended after them comes at 1 s.
    int count = 0;
    // The two scale steps end at 0.18 + 0.09 = 0.27 s and the inserted count at 1 s.
    // AppendCallback takes the later of the two ends, not the end of the last appended step.
    Tweens::CreateSequence()
        .Append(Tweens::Scale(node, 1.2F, 0.18F))
        .Append(Tweens::Scale(node, 1.0F, 0.09F))
        .Insert(0.0F,
                Tweens::To([&] { return count; }, [&](int value) { count = value; }, 100, 1.0F).SetEase(Ease::Linear))
        .AppendCallback(Note("finished"));
    Play(0.95, 0.05);
    EXPECT_TRUE(journal.Take().empty());
    // 0.95 s of a linear count to 100 over 1 s gives 95. The callback is still silent although
    // both scale steps ended long before.
    EXPECT_EQ(count, 95);
    Play(0.05, 0.05);
    EXPECT_EQ(journal.Take(), Lines{"finished"});
    EXPECT_EQ(count, 100);
}

// The steps are added out of order on purpose: time decides, and only steps at the same time, such
// as the two at 0.2 s, keep the order they were added in. The end of a nested tween takes its
// place among the callbacks, and the sequence's own completion comes last.
TEST_F(TweenTimelineTest, AFrameThatPassesSeveralStepsBringsThemAboutInTimeOrder) {
    Tweens::CreateSequence()
        .InsertCallback(0.3F, Note("callback at 0.3"))
        .Insert(0.0F, Tweens::Virtual(0, 1, 0.25F, [](float) {}).OnComplete(Note("tween ends at 0.25")))
        .InsertCallback(0.1F, Note("callback at 0.1"))
        .InsertCallback(0.2F, Note("callback at 0.2"))
        .InsertCallback(0.2F, Note("second callback at 0.2"))
        .OnComplete(Note("sequence"));
    // One frame longer than the whole sequence, so nothing but the sequence itself can put the
    // events in order.
    Frame(1.0);
    EXPECT_EQ(journal.Take(), (Lines{"callback at 0.1", "callback at 0.2", "second callback at 0.2",
                                     "tween ends at 0.25", "callback at 0.3", "sequence"}));
}

// When a callback and a move share a time, the order of adding decides whether the move sees what
// the callback wrote. Swapping two such lines in a sequence changes its result.
TEST_F(TweenTimelineTest, AStepThatBeginsAtACallbacksTimeStartsFromWhatTheCallbackLeft) {
    // Added callback first: it runs, then the move captures.
    Tweens::CreateSequence()
        .AppendCallback([this] {
            node->SetLocalPosition({3, 0, 0});
        })
        .Append(Tweens::MoveLocal(node, {13, 0, 0}, 1.0F).SetEase(Ease::Linear));
    Frame(0.5);
    // The move starts from the callback's 3, so halfway to 13 is 3 + 10 * 0.5 = 8.
    EXPECT_EQ(node->localPosition(), Vector3(8, 0, 0));

    // Added move first: it captures, then the callback runs; the move writes over it from then on.
    Transform* other = Make("Other")->transform();
    Tweens::CreateSequence()
        .Append(Tweens::MoveLocal(other, {10, 0, 0}, 1.0F).SetEase(Ease::Linear))
        .InsertCallback(0.0F, [other] {
            other->SetLocalPosition({3, 0, 0});
        });
    Frame(0.5);
    // The move had captured 0 before the callback wrote 3, so halfway is 5; a start of 3 would
    // give 6.5.
    EXPECT_EQ(other->localPosition(), Vector3(5, 0, 0));
}

// The start is captured once, in the first loop, and later loops reuse it. Repeated loops
// therefore look the same even if other code moves the target or a later step leaves it elsewhere.
TEST_F(TweenTimelineTest, RestartingLoopsGoBackToTheStartValuesOfTheFirstLoop) {
    Tweens::MoveLocal(node, {10, 0, 0}, 1.0F).SetEase(Ease::Linear).SetLoops(2).OnComplete(Note("done"));
    Play(0.9);
    EXPECT_EQ(node->localPosition(), Vector3(9, 0, 0));
    // Written just before the first loop ends. If the second loop captured again, halfway would be
    // 50 + (10 - 50) * 0.5 = 30 instead of 5.
    node->SetLocalPosition({50, 0, 0});
    Play(0.6);
    EXPECT_EQ(node->localPosition(), Vector3(5, 0, 0)) << "the start is not read again";
    EXPECT_TRUE(journal.Take().empty());
    // Completion belongs to the last loop: nothing was noted when the first ended at 1 s, and one
    // note comes at 2 s.
    Play(0.5);
    EXPECT_EQ(journal.Take(), Lines{"done"});

    // A sequence that breathes without end starts every loop from the scale it found when it was made.
    Transform* button = Make("Button")->transform();
    Sequence breathing = Tweens::CreateSequence()
                             .Append(Tweens::Scale(button, 1.2F, 0.5F).SetEase(Ease::Linear))
                             .Append(Tweens::Scale(button, 0.9F, 0.5F).SetEase(Ease::Linear))
                             .AppendCallback(Note("loop"))
                             .SetLoops(-1);
    Play(1.25, 0.05);
    // At 1.25 s the second loop is halfway through its first step, from 1 to 1.2, which is 1.1.
    // Starting from the 0.9 the first loop ended on would give 1.05.
    EXPECT_NEAR(button->localScale().x, 1.1F, 1e-4F);
    Play(1.0, 0.05);
    EXPECT_NEAR(button->localScale().x, 1.1F, 1e-4F);
    EXPECT_EQ(journal.Take(), (Lines{"loop", "loop"})) << "each loop runs its callbacks";
    // With -1 loops the sequence does not complete by itself, so it is still active after two full
    // loops.
    EXPECT_TRUE(breathing.IsActive());
}

// The way back counts as a loop of its own: two loops of 1 s are one trip there and back, and the
// tween completes at its start value.
TEST_F(TweenTimelineTest, YoyoLoopsPlayEverySecondLoopBackwards) {
    Tweens::MoveLocal(node, {10, 0, 0}, 1.0F)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(Note("done"));
    Play(0.5);
    EXPECT_EQ(node->localPosition(), Vector3(5, 0, 0));
    Play(0.75);
    // 1.25 s in, the second loop has run back a quarter of the way from 10, which gives 7.5.
    EXPECT_EQ(node->localPosition(), Vector3(7.5F, 0, 0));
    Play(0.75);
    EXPECT_EQ(node->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(journal.Take(), Lines{"done"});

    // A sequence's callbacks run again on the way back, in reverse order.
    Tweens::CreateSequence()
        .AppendInterval(1.0F)
        .InsertCallback(0.2F, Note("a"))
        .InsertCallback(0.8F, Note("b"))
        .SetLoops(2, LoopType::Yoyo);
    // The interval makes a loop 1 s long, so on the way back b comes at 2 - 0.8 = 1.2 s and a at 2
    // - 0.2 = 1.8 s.
    Play(2.0);
    EXPECT_EQ(journal.Take(), (Lines{"a", "b", "b", "a"}));
}

// The scale applies to the frames that pass while it is set, not to the whole length of a tween,
// so changing it midway causes no jump.
TEST_F(TweenTimelineTest, ScaledTimeMovesTweensAndUnscaledTimeIgnoresTheScale) {
    Transform* other = Make("Other")->transform();
    Tweens::MoveLocal(node, {10, 0, 0}, 1.0F).SetEase(Ease::Linear);
    Tweens::MoveLocal(other, {10, 0, 0}, 1.0F).SetEase(Ease::Linear).SetUnscaledTime();
    Frame(0.1);
    Time::SetTimeScale(0.0F);
    Frame(0.2);
    EXPECT_EQ(node->localPosition(), Vector3(1, 0, 0)) << "time scale 0 stops them";
    EXPECT_EQ(other->localPosition(), Vector3(3, 0, 0));
    Time::SetTimeScale(0.5F);
    Frame(0.2);
    // The 0.2 s frame counts as 0.1 s at scale 0.5 and takes the node from 1 to 2, while the
    // unscaled tween moves on by the full 2.
    EXPECT_EQ(node->localPosition(), Vector3(2, 0, 0));
    EXPECT_EQ(other->localPosition(), Vector3(5, 0, 0));
}

// Fixes the order within a frame: normal tweens, LateUpdate, late tweens. TweenPhase::Late is for
// targets that LateUpdate code writes as well, where a normal tween's value would be lost.
TEST_F(TweenTimelineTest, LateTweensWriteAfterLateUpdateAndNormalOnesBeforeIt) {
    Transform* other = Make("Other")->transform();
    Recorder* recorder = AddRecorder(object, "R");
    recorder->actions["LateUpdate"] = [this, other](Recorder&) {
        node->SetLocalPosition({100, 0, 0});
        other->SetLocalPosition({100, 0, 0});
    };
    Frame(0.1); // Start
    Tweens::MoveLocal(node, {10, 0, 0}, 1.0F).SetEase(Ease::Linear);
    Tweens::MoveLocal(other, {10, 0, 0}, 1.0F).SetEase(Ease::Linear).SetPhase(TweenPhase::Late);
    // In this one frame the normal tween's write is replaced by 100, and the late tween then goes
    // halfway from 100 to 10, which is 55.
    Frame(0.5);
    EXPECT_EQ(node->localPosition(), Vector3(100, 0, 0)) << "LateUpdate wrote after the normal tween";
    EXPECT_EQ(other->localPosition().x, 100.0F + (10.0F - 100.0F) * 0.5F)
        << "the late tween read its start after LateUpdate and wrote last";
}

// Unlike ordinary new tweens, which wait for a frame, these two calls change the target before
// they return.
TEST_F(TweenTimelineTest, GotoAndFromWriteAtOnce) {
    // A pulse whose play head is set a quarter cycle ahead when it is made.
    Sequence pulse = Tweens::CreateSequence()
                         .Append(Tweens::Scale(node, 1.6F, 0.8F).SetEase(Ease::Linear))
                         .Append(Tweens::Scale(node, 1.0F, 0.8F).SetEase(Ease::Linear))
                         .SetLoops(-1);
    pulse.Goto(0.4F);
    // 0.4 s is the middle of the first 0.8 s step, from 1 to 1.6, hence 1.3 with no frame run yet.
    EXPECT_NEAR(node->localScale().x, 1.3F, 1e-5F);
    // Goto() alone counts as movement and closes the sequence to further steps, so steps have to
    // be added before the play head is set.
    EXPECT_THROW(pulse.AppendInterval(1.0F), Runtime::InvalidOperationError) << "it has moved";
    Frame(0.4);
    EXPECT_NEAR(node->localScale().x, 1.6F, 1e-5F);
    Frame(0.4);
    // 1.2 s in, the second step is halfway down from 1.6 to 1, which is 1.3 again.
    EXPECT_NEAR(node->localScale().x, 1.3F, 1e-5F);

    // From 0 back to the present scale: the node jumps to 0 at once.
    Transform* item = Make("Item")->transform();
    item->SetLocalScale({2, 2, 2});
    // From() swaps the ends: the given 0 becomes the start and the scale of 2 found on the node
    // becomes the goal.
    Tweens::Scale(item, 0.0F, 0.2F).SetEase(Ease::Linear).From();
    EXPECT_EQ(item->localScale(), Vector3(0, 0, 0));
    Frame(0.1);
    EXPECT_EQ(item->localScale(), Vector3(1, 1, 1));
    Frame(0.1);
    EXPECT_EQ(item->localScale(), Vector3(2, 2, 2));
}

// Sets up one handle per state (moved, started, fresh, endless, nested) and then checks the error
// each state gives. Values out of range and null arguments have their own error types; a call that
// comes at the wrong time gives InvalidOperationError.
TEST_F(TweenTimelineTest, BadSettingsAndLateChangesAreRefused) {
    // 10 s long, so that after the 0.1 s frame these two are under way and not finished.
    Tween moved = Tweens::MoveLocal(node, {1, 0, 0}, 10.0F);
    Sequence started = Tweens::CreateSequence().AppendInterval(10.0F);
    // Has to come before the handles below are made: they must stay unmoved for their refusals to
    // have the intended cause.
    Frame(0.1);
    Tween fresh = Tweens::MoveLocal(node, {1, 0, 0}, 1.0F);
    Tween endless = Tweens::MoveLocal(node, {1, 0, 0}, 1.0F).SetLoops(-1);
    Sequence sequence = Tweens::CreateSequence();
    Tween nested = Tweens::MoveLocal(node, {1, 0, 0}, 1.0F);
    sequence.Append(nested);

    EXPECT_THROW(Tweens::MoveLocal(node, {}, -1.0F), Runtime::ArgumentOutOfRangeError);
    EXPECT_THROW(Tweens::MoveLocal(nullptr, {}, 1.0F), Runtime::ArgumentNullError);
    EXPECT_THROW(fresh.SetLoops(0), Runtime::ArgumentOutOfRangeError);
    // -1 stands for endless and is accepted above; other negative counts and 0 are not.
    EXPECT_THROW(fresh.SetLoops(-2), Runtime::ArgumentOutOfRangeError);
    EXPECT_THROW(fresh.SetDelay(-1.0F), Runtime::ArgumentOutOfRangeError);
    EXPECT_THROW(moved.SetEase(Ease::InSine), Runtime::InvalidOperationError);
    EXPECT_THROW(moved.OnComplete([] {}), Runtime::InvalidOperationError);
    // A delay of 1 s is a valid value; it is refused because the tween is already a step of a
    // sequence whose layout was worked out from it.
    EXPECT_THROW(nested.SetDelay(1.0F), Runtime::InvalidOperationError);
    EXPECT_THROW(started.AppendCallback([] {}), Runtime::InvalidOperationError);
    // A step must not have moved, must have an end, must not be part of a sequence already and
    // must not be the sequence itself. The four calls break one of these rules each.
    EXPECT_THROW(sequence.Append(moved), Runtime::InvalidOperationError);
    EXPECT_THROW(sequence.Append(endless), Runtime::InvalidOperationError);
    EXPECT_THROW(sequence.Append(nested), Runtime::InvalidOperationError);
    EXPECT_THROW(sequence.Append(sequence), Runtime::InvalidOperationError);
    EXPECT_THROW(sequence.SetEase(Ease::InSine), Runtime::InvalidOperationError);
    EXPECT_THROW(sequence.From(), Runtime::InvalidOperationError);
    // fresh would be a valid step, so the negative time is the only cause.
    EXPECT_THROW(sequence.Insert(-1.0F, fresh), Runtime::ArgumentOutOfRangeError);
    EXPECT_THROW(sequence.AppendCallback(nullptr), Runtime::ArgumentNullError);
    EXPECT_THROW(Tweens::MoveAdditive(node, {}, 1.0F).SetRelative(), Runtime::InvalidOperationError);
}

} // namespace
} // namespace Engine::Testing

namespace Engine::Testing {
namespace {

// A nested sequence keeps its own callbacks and completion, and they come again in each loop of
// the outer one. The outer loop is 0.5 s long, the length of the inner move, so two loops take 1
// s.
TEST_F(TweenTimelineTest, ASequenceInsideAnotherPlaysAsOneStepAndRestartsWithIt) {
    Sequence inner = Tweens::CreateSequence()
                         .AppendCallback(Note("inner start"))
                         .Append(Tweens::MoveLocal(node, {1, 0, 0}, 0.5F).SetEase(Ease::Linear))
                         .AppendCallback(Note("inner end"))
                         .OnComplete(Note("inner complete"));
    Tweens::CreateSequence()
        .AppendCallback(Note("outer start"))
        .Append(inner)
        .AppendCallback(Note("outer end"))
        .SetLoops(2)
        .OnComplete(Note("outer complete"));
    EXPECT_THROW(inner.AppendInterval(1.0F), Runtime::InvalidOperationError) << "it is part of another";
    Play(0.25);
    EXPECT_EQ(node->localPosition(), Vector3(0.5F, 0, 0));
    // Brings the time to 0.75 s, which is 0.25 s into the second loop. The node is at 0.5 again
    // because the move went back to its first start of 0.
    Play(0.5);
    EXPECT_EQ(node->localPosition(), Vector3(0.5F, 0, 0)) << "the second loop started the inner sequence again";
    Play(0.25);
    EXPECT_EQ(journal.Take(),
              (Lines{"outer start", "inner start", "inner end", "inner complete", "outer end", "outer start",
                     "inner start", "inner end", "inner complete", "outer end", "outer complete"}));
}

// The sequence runs on the clock it slows down: 0.3 s of scaled time at a scale of 0.3 takes 0.3 /
// 0.3 = 1 s of real time.
TEST_F(TweenTimelineTest, AWaitInATweenedTimeScaleLastsLongerInRealTime) {
    // Slow motion: the time scale down to 0.3, a 0.3 s pause, back to 1, on the scaled clock it changes.
    const auto scale = [](float to, float seconds) {
        // The getter is read when the step begins, so the second use starts from the 0.3 the first
        // one left, not from the scale at creation.
        return Tweens::To([] { return Time::timeScale(); }, [](float value) { Time::SetTimeScale(value); }, to, seconds)
            .SetEase(Ease::Linear);
    };
    double realPause = 0.0;
    bool pausing = false;
    Tweens::CreateSequence()
        .Append(scale(0.3F, 0.01F))
        .AppendCallback([&] { pausing = true; })
        .AppendInterval(0.3F)
        .AppendCallback([&] { pausing = false; })
        .Append(scale(1.0F, 0.01F));
    Tweens::DelayedCall(0.5F, Note("real half second"), true);
    // The cap of 200 frames, 2 s of real time, ends the test with a failure rather than a hang if
    // a tween does not complete.
    for (int frame = 0; frame < 200 && Tweens::ActiveCount() > 0; ++frame) {
        Frame(0.01);
        if (pausing) {
            realPause += 0.01;
        }
    }
    // The pause is counted in whole frames of 0.01 s, so the tolerance allows it to be off by
    // about three.
    EXPECT_NEAR(realPause, 1.0, 0.03);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0F);
    EXPECT_EQ(journal.Take(), Lines{"real half second"});
}

} // namespace
} // namespace Engine::Testing
