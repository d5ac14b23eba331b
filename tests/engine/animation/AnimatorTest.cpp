// An animator playing a controller: triggers and conditions to states, clips to poses, events at clip times,
// state behaviours, Update(0), Rebind, swapped controllers and the frame's order.

#include "AnimatorFixture.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace Engine::Testing {
namespace {

using AnimationTypes::EventSink;

TEST_F(AnimatorTest, ATriggerLeadsToAStateWhoseClipPosesAndCallsItsEventsAtTheirTimes) {
    // Only the parameters of type Trigger are listed, in the order the file gives them; the Int
    // "Level" and the Bool "Open" are left out.
    EXPECT_EQ(Controller("Animations/Screen")->TriggerNames(), (std::vector<std::string>{"Show", "Hide", "Loop"}));
    animator->SetController(Controller("Animations/Screen"));
    Frame(0.1);
    EXPECT_EQ(State(), "Hidden");
    EXPECT_TRUE(journal.Take().empty());

    animator->SetTrigger("Show");
    // Setting a trigger only marks it; the transition is taken by the next move. A move of zero
    // length is enough for that, and it also writes the pose at time 0, where both Panel curves
    // are 0.
    animator->Update(0.0F);
    EXPECT_EQ(State(), "Showing");
    EXPECT_EQ(panel->transform()->localScale().x, 0.0F) << "Update(0) shows the first pose at once";
    EXPECT_EQ(gauge->alpha, 0.0F);
    EXPECT_EQ(journal.Take(), (Lines{"FirstState enters Showing", "SecondState enters Showing"}))
        << "and calls no event";

    // The scale and alpha curves rise by 1 per second and position.y by 2, so 0.25 s gives 0.25,
    // 0.25 and 0.5.
    Frame(0.25);
    EXPECT_EQ(journal.Take(), Lines{"event Started"}) << "the event at 0 comes with the first move";
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 0.25F);
    EXPECT_FLOAT_EQ(gauge->alpha, 0.25F);
    EXPECT_FLOAT_EQ(screen->transform()->localPosition().y, 0.5F);
    Frame(0.5);
    EXPECT_EQ(journal.Take(), Lines{"event Halfway"});
    // The clip's time goes from 0.75 to 1.25, past its end at 1, so the end event is called
    // although no move stops exactly there.
    Frame(0.5);
    EXPECT_EQ(journal.Take(), Lines{"event OnShow"});
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 1.0F) << "a clip that does not loop holds its last pose";
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo();
    // The normalized time is not held at 1 as the pose is: 1.25 s of a 1 s clip reads 1.25.
    EXPECT_FLOAT_EQ(info.normalizedTime, 1.25F);
    EXPECT_FLOAT_EQ(info.length, 1.0F);
    EXPECT_EQ(info.nameHash, Animator::StringToHash("Showing"));
    Frame(1.0);
    EXPECT_TRUE(journal.Take().empty()) << "each event once per pass";
}

TEST_F(AnimatorTest, ALeftStateNeverCallsItsLaterEventsAndALongMoveCallsEveryEventItPasses) {
    animator->SetController(Controller("Animations/Screen"));
    // Shown and hidden in the same frame: the hide wins and the show's end never comes.
    animator->SetTrigger("Show");
    animator->Update(0.0F);
    animator->SetTrigger("Hide");
    // No time has passed since Showing was entered, so even its event at 0 is not called before
    // the state is left. The journal also fixes the order: the old state's behaviours leave before
    // the new one's enters.
    animator->Update(0.0F);
    EXPECT_EQ(State(), "Hiding");
    EXPECT_EQ(journal.Take(),
              (Lines{"FirstState enters Showing", "SecondState enters Showing", "FirstState leaves Showing",
                     "SecondState leaves Showing", "ThirdState enters Hiding"}));
    // 0.6 s runs past the 0.5 s clip and calls its end event, but the exit transition is not taken
    // in this move. ThirdState's leaving is noted in the next frame.
    Frame(0.6);
    EXPECT_EQ(journal.Take(), Lines{"event OnHide"});
    Frame(0.1);
    EXPECT_EQ(State(), "Hidden") << "the exit time led back";
    EXPECT_EQ(journal.Take(), Lines{"ThirdState leaves Hiding"});

    animator->SetTrigger("Show");
    // One frame enters the state and passes the whole clip. The events come in the order of their
    // times, not in the order of the file, which lists the one at 1 first. The fixture raises the
    // maximum delta time to 100 so that a step of 5 s is not cut short.
    Frame(5.0);
    EXPECT_EQ(journal.Take(), (Lines{"FirstState enters Showing", "SecondState enters Showing", "event Started",
                                     "event Halfway", "event OnShow"}));
}

TEST_F(AnimatorTest, ConditionsCombineAndLoopingClipsCallTheirEventsEveryLoop) {
    animator->SetController(Controller("Animations/Screen"));
    animator->SetTrigger("Loop");
    // "Level" starts at 1 and the transition needs more than 5. A trigger is used up only when its
    // transition is taken, so this failed test leaves "Loop" set for the next frame.
    Frame(0.1);
    EXPECT_EQ(State(), "Hidden") << "the trigger alone is not enough; it stays set";
    animator->SetInteger("Level", 6);
    // The clip is 0.2 s long with its event at 0.1, so the calls fall at 0.1, 0.3, 0.5 and so on.
    // 0.45 s passes two of them, and the next 0.2 s, up to 0.65, passes one more.
    Frame(0.45);
    EXPECT_EQ(State(), "Looping");
    EXPECT_EQ(journal.Take(), (Lines{"event Tick", "event Tick"}));
    Frame(0.2);
    EXPECT_EQ(journal.Take(), Lines{"event Tick"});
    // The loops are counted in the whole part: 0.65 / 0.2 = 3.25, three full passes and a quarter
    // of the fourth.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 3.25F, 1e-5F);
    EXPECT_EQ(animator->GetInteger("Level"), 6);

    // A bool that stays set leads into its state once, not again at every move.
    animator->SetBool("Open", true);
    Frame(0.25);
    Frame(0.25);
    EXPECT_EQ(State(), "Opened");
    // Two moves of 0.25 s add up to 0.5. Had the second move entered the state again, its time
    // would have started over and read 0.25.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5F);
    EXPECT_TRUE(animator->GetBool("Open"));
}

TEST_F(AnimatorTest, TriggersStaySetUntilUsedAndRebindClearsThem) {
    animator->SetController(Controller("Animations/Screen"));
    // A parameter can be reached by its name or by the hash of its name; this test sets "Show" by
    // hash and "Hide" by name.
    const std::int32_t show = Animator::StringToHash("Show");
    animator->SetTrigger(show);
    animator->Update(0.0F);
    animator->SetTrigger(show);
    Frame(0.5);
    EXPECT_EQ(State(), "Showing");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5F)
        << "the second trigger, set after the first was used, started the state again";
    // Drops the notes of the entries and events so far, so that the next check sees only what
    // Rebind itself causes.
    journal.Take();

    animator->SetInteger("Level", 9);
    animator->SetTrigger("Hide");
    // Rebind goes back to the default state at once, without a move. It lets the left state's
    // behaviours note their exit, returns "Level" from 9 to its default 1 and drops the waiting
    // "Hide".
    animator->Rebind();
    EXPECT_EQ(State(), "Hidden");
    EXPECT_EQ(animator->GetInteger("Level"), 1);
    EXPECT_EQ(journal.Take(), (Lines{"FirstState leaves Showing", "SecondState leaves Showing"}));
    // A "Hide" that was still set would lead to Hiding here, since its transition starts from any
    // state.
    Frame(0.5);
    EXPECT_EQ(State(), "Hidden") << "the trigger set before the rebind is gone";

    // A parameter the controller does not have is ignored, with a warning.
    animator->SetInteger("Index", 3);
    EXPECT_EQ(animator->GetInteger("Index"), 0);
    EXPECT_EQ(log->Messages(LogType::Warning).size(), 1U);
}

TEST_F(AnimatorTest, ASwappedControllerStartsFromItsDefaultStateAlsoOnAnInactiveObject) {
    // This controller names no default state, so its first state is taken. Its track has no path
    // and therefore moves the animator's own object.
    Resources::AddFile("Animations/Bounce.json", R"({"dataAsset": "AnimatorController", "fields": {
        "parameters": [{"name": "Level", "type": "Int", "defaultInt": 4}],
        "states": [{"name": "Bouncing", "clip": {"length": 1, "loop": true,
                    "tracks": [{"property": "scale.y", "curve": [[0, 1], [0.5, 2], [1, 1]]}]}}]}})");
    animator->SetController(Controller("Animations/Screen"));
    animator->SetTrigger("Show");
    animator->Update(0.0F);
    journal.Take();

    screen->SetActive(false);
    // The swap takes effect during the call, although no frame moves an inactive object: the old
    // state's behaviours leave, and the parameters take the new controller's defaults.
    animator->SetController(Controller("Animations/Bounce"));
    EXPECT_EQ(State(), "Bouncing");
    EXPECT_EQ(animator->GetInteger("Level"), 4);
    EXPECT_EQ(journal.Take(), (Lines{"FirstState leaves Showing", "SecondState leaves Showing"}));
    screen->SetActive(true);
    // The new clip starts at 0 once the object is active, so 0.5 s lands on the key where scale.y
    // is 2.
    Frame(0.5);
    EXPECT_FLOAT_EQ(screen->transform()->localScale().y, 2.0F);

    // Changing the field is taken at the animator's next use.
    animator->controller = Controller("Animations/Screen");
    EXPECT_EQ(State(), "Hidden") << "read before it is taken: the default state";
    EXPECT_EQ(animator->GetInteger("Level"), 1);
    Frame(0.1);
    EXPECT_EQ(State(), "Hidden");
}

TEST_F(AnimatorTest, ADisabledAnimatorKeepsItsPoseAndGoesOnWhenEnabledAgain) {
    animator->SetController(Controller("Animations/Screen"));
    animator->SetTrigger("Show");
    Frame(0.25);
    animator->SetEnabled(false);
    Frame(0.5);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 0.25F);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.25F);
    animator->SetEnabled(true);
    // The 0.5 s spent disabled are not caught up: 0.25 + 0.25 gives 0.5, where counting them would
    // give 1.
    Frame(0.25);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 0.5F);

    // Scaled time: half the scale, half the speed; none, no motion.
    Time::SetTimeScale(0.5F);
    // 0.5 s at half scale moves the clip by 0.25, from 0.5 to 0.75.
    Frame(0.5);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 0.75F);
    Time::SetTimeScale(0.0F);
    Frame(0.5);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 0.75F);
}

TEST_F(AnimatorTest, ClipsWriteAfterNormalTweensAndBeforeLateOnes) {
    animator->SetController(Controller("Animations/Screen"));
    animator->SetTrigger("Show");
    animator->Update(0.0F);
    // Both tweens write to a property the clip also writes, so the values after the frame show who
    // wrote last. At 0.5 s the clip sets y to 1, whatever the move towards 10 had written before
    // it.
    Tweens::MoveLocal(screen->transform(), {0, 10, 0}, 1.0F);
    // The late tween takes its start value when it first runs, after the clip has set the scale to
    // 0.5: 0.5 + 4.5 * 0.5 = 2.75. Starting from the 0 that the scale has at this line would give
    // 2.5 instead.
    Tweens::Scale(panel->transform(), 5.0F, 1.0F).SetPhase(TweenPhase::Late).SetEase(Ease::Linear);
    Frame(0.5);
    EXPECT_FLOAT_EQ(screen->transform()->localPosition().y, 1.0F) << "the clip wrote after the normal tween";
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 0.5F + (5.0F - 0.5F) * 0.5F)
        << "the late tween started from the clip's pose and wrote last";
}

TEST_F(AnimatorTest, EventsReachEveryComponentWithAHandlerAndAHandlerMayDestroyTheAnimator) {
    // The screen now has two receivers. LoudSink has no event registration of its own, so the
    // second "event Started" can only come through EventSink's.
    screen->AddComponent<AnimationTypes::LoudSink>();
    animator->SetController(Controller("Animations/Screen"));
    animator->SetTrigger("Show");
    Frame(0.1);
    EXPECT_EQ(journal.Take(),
              (Lines{"FirstState enters Showing", "SecondState enters Showing", "event Started", "event Started"}))
        << "the derived component found its base's handler";

    // A state with an event nobody handles: a warning.
    Resources::AddFile("Animations/Stray.json", R"({"dataAsset": "AnimatorController", "fields": {
        "states": [{"name": "Only", "clip": {"length": 1, "events": [{"time": 0.2, "function": "Nobody"},
                                                                      {"time": 0.4, "function": "Halfway"}]}}]}})");
    GameObject* stray = Make("Stray");
    stray->AddComponent<EventSink>();
    Animator* strayAnimator = stray->AddComponent<Animator>();
    strayAnimator->SetController(Controller("Animations/Stray"));
    // Cleared so that the count below holds only this frame's warnings. 0.3 s passes the event at
    // 0.2 but not the one at 0.4.
    log->Clear();
    Frame(0.3);
    ASSERT_EQ(log->Messages(LogType::Warning).size(), 1U);
    EXPECT_NE(log->Messages(LogType::Warning)[0].find("'Nobody'"), std::string::npos);
    journal.Take();

    // A handler that destroys the object: the move stops there, and the later event passed is not called.
    Resources::AddFile("Animations/Twice.json", R"({"dataAsset": "AnimatorController", "fields": {
        "states": [{"name": "Only", "clip": {"length": 1, "events": [{"time": 0.5, "function": "Halfway"},
                                                                      {"time": 0.6, "function": "Tick"}]}}]}})");
    GameObject* doomed = Make("Doomed");
    doomed->AddComponent<EventSink>();
    doomed->AddComponent<AnimationTypes::Doomer>();
    Animator* doomedAnimator = doomed->AddComponent<Animator>();
    doomedAnimator->SetController(Controller("Animations/Twice"));
    // The Ref turns false once its object is destroyed. The raw pointer would be left dangling, so
    // it must not be used after the Update below.
    const Ref<Animator> handle(doomedAnimator);
    // 0.7 s passes both events in one move. EventSink and Doomer both receive the one at 0.5, in
    // the order they were added; the Tick at 0.6 would be noted by EventSink if the move went on.
    doomedAnimator->Update(0.7F);
    EXPECT_FALSE(handle);
    EXPECT_EQ(journal.Take(), (Lines{"event Halfway", "doomed"}));
    Frame(0.1);
}

TEST_F(AnimatorTest, TimeLeftInAStateIsItsShareLeftTimesItsClipLength) {
    Resources::AddFile("Animations/Flight.json", R"({"dataAsset": "AnimatorController", "fields": {
        "states": [{"name": "Fly", "clip": {"length": 10,
                    "tracks": [{"path": "Panel", "property": "position.z", "curve": [[0, 0, 1, 1], [10, 10, 1, 1]]}]}}]}})");
    animator->SetController(Controller("Animations/Flight"));
    // 8 s of a 10 s clip is a normalized time of 0.8, so (1 - 0.8) * 10 leaves 2 s.
    Frame(8.0);
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo();
    EXPECT_NEAR((1.0F - info.normalizedTime) * info.length, 2.0F, 1e-4F);
    EXPECT_NEAR(panel->transform()->localPosition().z, 8.0F, 1e-4F);
    // An index the animator does not have throws instead of returning an empty info.
    EXPECT_THROW(animator->GetCurrentAnimatorStateInfo(1), Runtime::ArgumentOutOfRangeError);
}

TEST_F(AnimatorTest, ATemplateCarriesAnAnimatorWithItsControllerAsset) {
    // The asset is named by its path without the extension, as in the calls to Controller. The
    // child must be called "Panel" because the clip's tracks look it up by that name below the
    // animator's object.
    Resources::AddFile("Prefabs/Animated.json", R"({"template": {"name": "Animated",
        "components": [{"type": "Tests.EventSink"},
                       {"type": "Engine.Animator", "fields": {"controller": {"asset": "Animations/Screen"}}}],
        "children": [{"name": "Panel", "components": [{"type": "Tests.Gauge"}]}]}})");
    GameObject* made = Instantiate(Resources::LoadOrThrow<Template>("Prefabs/Animated"));
    Animator* clone = made->GetComponent<Animator>();
    ASSERT_NE(clone, nullptr);
    // The pointers are compared: the clone shares the loaded controller with everyone who loads
    // that path and gets no copy of its own.
    EXPECT_EQ(clone->controller, Controller("Animations/Screen"));
    clone->SetTrigger("Show");
    Frame(0.5);
    EXPECT_FLOAT_EQ(made->transform()->Find("Panel")->localScale().x, 0.5F);
}

TEST_F(AnimatorTest, ControllersThatBreakTheRulesAreRefusedWithTheProblem) {
    struct Case {
        const char* title;
        const char* fields;
        const char* problem;
    };
    // Each entry breaks one rule and gives the exact text of the problem, without the prefix and
    // full stop that the check adds. A parameter without a type counts as a Trigger, which is why
    // the comparison case reports one.
    const std::vector<Case> cases = {
        {"no state", R"({})", "it has no states"},
        {"a state twice", R"({"states": [{"name": "A"}, {"name": "A"}]})", "the state 'A' is given twice"},
        {"an unknown default", R"({"states": [{"name": "A"}], "defaultState": "B"})",
         "the default state names the state 'B', which does not exist"},
        {"an unknown destination", R"({"states": [{"name": "A", "transitions": [{"destination": "B",
            "hasExitTime": true}]}]})",
         "a transition of the state 'A' names the state 'B', which does not exist"},
        {"a transition without condition or exit time", R"({"states": [{"name": "A"}],
            "anyStateTransitions": [{"destination": "A"}]})",
         "a transition from any state to 'A' has neither a condition nor an exit time"},
        {"an unknown parameter", R"({"states": [{"name": "A"}],
            "anyStateTransitions": [{"destination": "A", "conditions": [{"parameter": "Go"}]}]})",
         "a transition from any state to 'A' tests the parameter 'Go', which does not exist"},
        {"a comparison of a trigger", R"({"parameters": [{"name": "Go"}], "states": [{"name": "A"}],
            "anyStateTransitions": [{"destination": "A", "conditions": [{"parameter": "Go", "mode": "Greater"}]}]})",
         "a transition from any state to 'A' tests the Trigger 'Go' with Greater"},
        {"an unknown behaviour", R"({"states": [{"name": "A", "behaviours": ["Tests.Nothing"]}]})",
         "the state 'A' names the state behaviour 'Tests.Nothing', which is not a registered type"},
        {"an event outside the clip", R"({"states": [{"name": "A", "clip": {"length": 1,
            "events": [{"time": 2, "function": "Late"}]}}]})",
         "the state 'A' has the event 'Late' outside its clip"},
        {"an unknown transform channel", R"({"states": [{"name": "A", "clip": {"length": 1,
            "tracks": [{"property": "scale.w", "curve": [[0, 1]]}]}}]})",
         "the state 'A' has a track of 'scale.w', which is no transform channel (scale.x, .y or .z)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Resources::AddFile("Animations/Bad.json",
                           std::string(R"({"dataAsset": "AnimatorController", "fields": )") + c.fields + "}");
        // Every case reuses the same path. The previous case's asset has to leave the cache first,
        // or the load below would return it instead of reading the new text. This works because
        // "bad" lives only for one pass of the loop.
        Resources::UnloadUnusedAssets();
        const auto bad = Controller("Animations/Bad");
        try {
            // Loading accepts the broken content; the rules are checked when the controller is
            // given to an animator, so only this call may throw.
            animator->SetController(bad);
            ADD_FAILURE() << "no error";
        } catch (const Runtime::FormatError& error) {
            EXPECT_EQ(std::string(error.what()), std::string("AnimatorController 'Bad': ") + c.problem + ".");
        }
        // After a refusal the animator is in no state, so the name is empty, and a frame must
        // still run without an error.
        EXPECT_EQ(State(), "");
        Frame(0.1);
    }
}

} // namespace
} // namespace Engine::Testing
