// How tweens end: killed with or without completing, by handle, id or target, when what they touch is destroyed,
// and from inside their own callbacks.

#include "TweenFixture.h"

#include "engine/assets/Material.h"
#include "engine/core/Object.h"
#include "engine/tween/detail/TweenManager.h"

#include <stdexcept>

namespace Engine::Testing {
namespace {

// Tweens are started, run for a while on the fixture's manual clock and then ended in different
// ways. Each outcome is read from up to three places: the values left on the transforms, the
// handles or keys that still report a live tween, and the journal that callbacks made by Note
// write into. Taking the journal also empties it, so a later check sees only the lines added
// since. Build makes the sequence that the first test kills once and completes once.
class TweenLifeTest : public TweenTest {
protected:
    // A sequence with a move, a callback, a step whose delay has not run out yet, another callback.
    Sequence Build(Transform* delayed) {
        // Each step and callback writes its own line, so the journal shows both what ran and in
        // which order. After 0.5 s only the first move has begun.
        return Tweens::CreateSequence()
            .Append(Tweens::MoveLocal(node, {10, 0, 0}, 1.0F).SetEase(Ease::Linear).OnComplete(Note("move")))
            .AppendCallback(Note("callback 1"))
            .Append(Tweens::MoveLocal(delayed, {0, 5, 0}, 1.0F).SetDelay(0.5F).OnComplete(Note("delayed move")))
            .AppendCallback(Note("callback 2"))
            .OnComplete(Note("sequence"));
    }
};

TEST_F(TweenLifeTest, KillingLeavesValuesWhereTheyAreAndCompletingPlaysTheRestAtOnce) {
    Transform* delayed = Make("Delayed")->transform();
    Sequence killed = Build(delayed);
    Play(0.5);
    killed.Kill();
    EXPECT_FALSE(killed.IsActive());
    // The extra second proves the kill: a live tween would carry the node on from 5 to 10 and
    // write its lines.
    Play(1.0);
    EXPECT_EQ(node->localPosition(), Vector3(5, 0, 0));
    EXPECT_TRUE(journal.Take().empty());

    // Both nodes are put back for the second run. The delayed one starts at y = 1, and must still
    // reach its absolute end of 5.
    node->SetLocalPosition({});
    delayed->SetLocalPosition({0, 1, 0});
    Sequence completed = Build(delayed);
    Play(0.5);
    completed.Complete();
    EXPECT_FALSE(completed.IsActive());
    EXPECT_EQ(node->localPosition(), Vector3(10, 0, 0));
    EXPECT_EQ(delayed->localPosition(), Vector3(0, 5, 0)) << "the step that had not begun captured, then ended";
    EXPECT_EQ(journal.Take(), (Lines{"move", "callback 1", "delayed move", "callback 2", "sequence"}));
}

TEST_F(TweenLifeTest, CompletingAnEndlessTweenStopsItWhereItIs) {
    Tweens::MoveLocal(node, {10, 0, 0}, 1.0F)
        .SetEase(Ease::Linear)
        .SetLoops(-1)
        .SetTarget(object)
        .OnComplete(Note("complete"));
    // Each loop starts again from 0, so 1.3 s is 0.3 into the second pass: x = 3.
    Play(1.3);
    // Asked to complete, a tween without a last loop has no end value to jump to. It is stopped
    // and counted, but OnComplete does not run. The key is the GameObject because SetTarget
    // replaced the transform.
    EXPECT_EQ(Tweens::Kill(object, true), 1);
    EXPECT_NEAR(node->localPosition().x, 3.0F, 1e-4F);
    EXPECT_TRUE(journal.Take().empty());
    EXPECT_FALSE(Tweens::IsTweening(object));
}

TEST_F(TweenLifeTest, KillByKeyMatchesTheIdOrTheTargetOfTopLevelTweens) {
    // Only the address serves as the key, so an empty local struct is enough.
    struct Owner {
    } owner;
    Transform* other = Make("Other")->transform();
    Tweens::MoveLocal(node, {1, 0, 0}, 1.0F).SetId(&owner);
    Tweens::MoveLocal(other, {1, 0, 0}, 1.0F);
    // This tween has two keys, its target node and its id other, and killing by either one ends
    // it.
    Tween byOther = Tweens::MoveLocal(node, {2, 0, 0}, 1.0F).SetId(other);
    // The step animates other, but it belongs to the sequence, which has no such key itself; so
    // the sequence must survive the kill below.
    Sequence holder = Tweens::CreateSequence().Append(Tweens::MoveLocal(other, {5, 0, 0}, 1.0F));
    EXPECT_TRUE(Tweens::IsTweening(&owner));
    EXPECT_TRUE(Tweens::IsTweening(node)) << "the animated transform is the target";
    EXPECT_FALSE(Tweens::IsTweening(nullptr));

    EXPECT_EQ(Tweens::Kill(other), 2) << "the tween animating it and the one whose id it is, not the step inside";
    EXPECT_FALSE(byOther.IsActive());
    EXPECT_TRUE(holder.IsActive());
    // The first move is still there to be counted, because its target and its id both differ from
    // other.
    EXPECT_EQ(Tweens::Kill(&owner), 1);
    EXPECT_FALSE(Tweens::IsTweening(&owner));
    EXPECT_EQ(Tweens::Kill(nullptr), 0) << "no key kills nothing";

    // A shared pointer and a raw pointer to the same object are the same key.
    const auto shared = std::make_shared<int>(7);
    Tweens::DelayedCall(1.0F, [] {}).SetId(shared);
    EXPECT_TRUE(Tweens::IsTweening(shared.get()));
    EXPECT_EQ(Tweens::Kill(shared.get()), 1);
}

TEST_F(TweenLifeTest, ATweenWhoseTargetOrIdIsDestroyedDiesQuietly) {
    GameObject* victim = Make("Victim");
    GameObject* owner = Make("Owner");
    Tween move = Tweens::MoveLocal(victim->transform(), {1, 0, 0}, 1.0F).OnComplete(Note("move"));
    // This shake works through functions alone, so its id is the only object whose destruction can
    // end it.
    Tween shake = Tweens::Shake([] { return Vector3(); }, [](const Vector3&) {}, 1.0F, {1, 1, 1})
                      .SetId(owner)
                      .OnComplete(Note("shake"));
    // Inside a sequence only the step stops; the sequence goes on.
    GameObject* stepVictim = Make("StepVictim");
    // The step would last 0.5 s and loses its target at 0.2 s. The callback after it must still
    // come.
    Tweens::CreateSequence()
        .Append(Tweens::MoveLocal(stepVictim->transform(), {1, 0, 0}, 0.5F))
        .AppendCallback(Note("after the step"));
    Play(0.2);
    // All three go between two frames, so the next frame meets tweens whose objects are already
    // gone.
    Object::DestroyImmediate(victim);
    Object::DestroyImmediate(owner);
    Object::DestroyImmediate(stepVictim);
    Play(1.0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(shake.IsActive());
    EXPECT_EQ(journal.Take(), Lines{"after the step"});

    // A material held by nothing else ends its colour tween.
    auto material = std::make_shared<Material>("Standard");
    // The tween must not own the material: if it did, the reset below would leave the material
    // alive and the fade running.
    Tween fade = Tweens::MaterialFade(material, "_Color", 0.0F, 1.0F);
    material.reset();
    Frame(0.1);
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(TweenLifeTest, ATweenThatCompletesRemovesOnlyItselfNotTheOthersOfItsId) {
    // A camera move and a longer wait share the rig's id: the move's end leaves the wait running.
    Tweens::CreateSequence().Append(Tweens::MoveLocal(node, {1, 0, 0}, 0.5F)).SetId(node).OnComplete(Note("move"));
    // The interval ends at 4 s. After the first second only the move is over; the 3 s played later
    // bring the wait to its end.
    Tweens::CreateSequence().AppendInterval(4.0F).AppendCallback(Note("wait over")).SetId(node);
    Play(1.0);
    EXPECT_EQ(journal.Take(), Lines{"move"});
    EXPECT_TRUE(Tweens::IsTweening(node));
    Play(3.0);
    EXPECT_EQ(journal.Take(), Lines{"wait over"});
    EXPECT_FALSE(Tweens::IsTweening(node));
}

TEST_F(TweenLifeTest, ACallbackMayKillItsOwnSequenceAndMakeANewOneWithTheSameId) {
    struct Owner {
    } owner;
    Tweens::CreateSequence()
        .SetId(&owner)
        .AppendCallback([&] {
            // The sequence is killed while it is being updated. It must stop right there: the next
            // callback, the move and OnComplete are all skipped, though they were due in or after
            // this same frame.
            Tweens::Kill(&owner);
            // Made after the kill, so the shared id does not take the new sequence along.
            Tweens::CreateSequence().SetId(&owner).AppendCallback(Note("new sequence"));
        })
        .AppendCallback(Note("old step at the same time"))
        .Append(Tweens::MoveLocal(node, {10, 0, 0}, 1.0F))
        .OnComplete(Note("old sequence"));
    Frame(0.5);
    // The new sequence waits for the next frame, although its callback has no delay.
    EXPECT_TRUE(journal.Take().empty());
    // Had the old sequence gone on, this frame of 0.5 s would have moved the node.
    EXPECT_EQ(node->localPosition(), Vector3(0, 0, 0));
    Frame(0.5);
    EXPECT_EQ(journal.Take(), Lines{"new sequence"});

    // A callback that completes its own sequence: the rest runs once, in order.
    Tweens::CreateSequence()
        .SetId(&owner)
        .AppendCallback([&] { Tweens::Kill(&owner, true); })
        .AppendInterval(1.0F)
        .AppendCallback(Note("later callback"))
        .OnComplete(Note("completed"));
    Frame(0.1);
    // Only 0.2 s have passed, less than the interval of 1 s, so the lines come from completing and
    // not from time. The second frame shows that nothing runs twice.
    Frame(0.1);
    EXPECT_EQ(journal.Take(), (Lines{"later callback", "completed"}));
}

TEST_F(TweenLifeTest, CompletingByKeyAlsoCompletesTheMatchingTweensThatCompletingMakes) {
    Component* button = node;
    // The release motion's completion starts the endless idle breathing on the same button.
    Tweens::Scale(node, 1.1F, 0.2F).SetTarget(button).OnComplete([&] {
        journal.lines.emplace_back("release done, idle starts");
        Tweens::Scale(node, 1.2F, 0.5F).SetTarget(button).SetLoops(-1).OnComplete(Note("idle completed"));
    });
    // Stops half way through the release motion of 0.2 s, so that it is the kill that completes
    // it.
    Frame(0.1);
    // The count includes the idle loop, which did not exist when Kill was called. That loop is
    // endless, so it is stopped without its completion callback.
    EXPECT_EQ(Tweens::Kill(button, true), 2);
    EXPECT_FALSE(Tweens::IsTweening(button)) << "the idle loop made by the completion was stopped as well";
    EXPECT_EQ(journal.Take(), Lines{"release done, idle starts"});

    // A completion that always makes another such tween is cut off after a bounded number of rounds.
    std::function<void()> again;
    // The function is a std::function declared beforehand because a lambda cannot name itself. It
    // is captured by reference, so it has to outlive the tweens that call it.
    int made = 0;
    again = [&] {
        ++made;
        Tweens::DelayedCall(1.0F, again).SetId(button);
    };
    Tweens::DelayedCall(1.0F, again).SetId(button);
    Tweens::Kill(button, true);
    // Each round completes one tween, which makes the next. When the rounds run out, the last one
    // made is removed as well and a single warning is logged.
    EXPECT_EQ(made, Detail::TweenManager::kCompleteRounds);
    EXPECT_FALSE(Tweens::IsTweening(button));
    EXPECT_EQ(log->Messages(LogType::Warning).size(), 1U);
}

TEST_F(TweenLifeTest, AnErrorInACallbackIsLoggedAndTheFrameGoesOn) {
    // With rethrowing off in this scope, the exception can be looked for in the log.
    const Guard::ScopedRethrow quiet(false);
    Transform* other = Make("Other")->transform();
    Tweens::DelayedCall(0.1F, [] { throw std::runtime_error("broken callback"); }).SetTarget(object);
    Tweens::MoveLocal(other, {10, 0, 0}, 1.0F).SetEase(Ease::Linear);
    Play(0.2);
    // Two frames of 0.1 s move the node by 2 of 10, so the throwing callback cost the other tween
    // no time.
    EXPECT_EQ(other->localPosition(), Vector3(2, 0, 0));
    const auto errors = log->Messages(LogType::Exception);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].find("broken callback"), std::string::npos);
}

TEST_F(TweenLifeTest, HandlesOfEndedTweensDoNothingEvenWhenTheirTweenWasReused) {
    Tween first = Tweens::MoveLocal(node, {1, 0, 0}, 1.0F);
    first.Kill();
    Tween second = Tweens::MoveLocal(node, {2, 0, 0}, 1.0F).SetEase(Ease::Linear);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    EXPECT_FALSE(first == second);
    first.Kill();
    // If the old handle reached the new tween, the ease would change to InBack, which is about
    // -0.088 at half time, and x would be about -0.18 instead of 1. The id would also make the
    // GameObject a key.
    first.SetEase(Ease::InBack).SetId(object);
    EXPECT_TRUE(second.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(object));
    Frame(0.5);
    EXPECT_EQ(node->localPosition(), Vector3(1, 0, 0));

    // Small tweens made and completed every frame leave nothing behind.
    second.Kill();
    for (int frame = 0; frame < 30; ++frame) {
        for (int i = 0; i < 20; ++i) {
            Tweens::Scale(node, 1.0F, 0.05F);
        }
        // The count is 20 in each round, not 20 more: one frame of 0.1 s outlasts the 0.05 s
        // tweens, and all of them are gone before the next batch.
        EXPECT_EQ(Tweens::ActiveCount(), 20);
        Frame(0.1);
    }
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenLifeTest, TheLoopsEndDropsItsTweensWithoutCallbacks) {
    Tween left = Tweens::DelayedCall(1.0F, Note("never"));
    // The tweens live only as long as the loop. Afterwards asking and killing still work and find
    // nothing, while making a tween throws, since nothing would run it.
    loop.reset();
    EXPECT_FALSE(left.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    int anything = 0;
    EXPECT_EQ(Tweens::Kill(&anything), 0);
    EXPECT_THROW(Tweens::CreateSequence(), Runtime::InvalidOperationError);
    EXPECT_TRUE(journal.Take().empty());
}

} // namespace
} // namespace Engine::Testing
