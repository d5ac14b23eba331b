/*
 * Pins down the order in which behaviours get their calls: waking and enabling, Start, the
 * per-frame passes, disabling, destruction and the application events. The tests build a tree, act
 * on it or run frames, then compare the whole journal, so a call that is missing, extra or out of
 * place fails. Taking the journal also empties it, so a Take whose result is dropped marks where
 * the part under test begins. The Noting classes near the end write to the same journal but
 * replace only some calls, to show which passes reach which class.
 */
#include "EngineFixture.h"

#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace Engine::Testing {
namespace {

class LifecycleTest : public EngineTest {};

struct BuildCase {
    const char* title;
    // Builds a tree; returns the object whose SetActive(true) completes the build (nullptr: none needed).
    std::function<GameObject*()> build;
    // The journal lines expected by the time build returns, and below them those that
    // SetActive(true) adds; the latter stay empty when build returns nullptr.
    Lines whileBuilding;
    Lines onActivation;
};

TEST_F(LifecycleTest, TreesWakeAndEnableDepthFirstOneBehaviourAtATime) {
    const std::vector<BuildCase> cases = {
        {"built active: each behaviour wakes and enables inside AddComponent",
         [] {
             GameObject* root = Make("R");
             root->AddComponent<Recorder>();
             GameObject* child = Make("C", root);
             child->AddComponent<Recorder>();
             // Added to the root after the child has its Recorder. On an active tree the order of
             // adding decides, so R2 wakes last.
             AddRecorder(root, "R2");
             return nullptr;
         },
         {"R.Awake", "R.OnEnable", "C.Awake", "C.OnEnable", "R2.Awake", "R2.OnEnable"},
         {}},
        {"built inactive, then activated: root first, each behaviour's Awake then OnEnable",
         [] {
             GameObject* root = Make("R", nullptr, false);
             root->AddComponent<Recorder>();
             // Here R2 wakes before C, because an object's own behaviours come before its children
             // whatever the order of adding.
             AddRecorder(root, "R2");
             GameObject* child = Make("C", root);
             child->AddComponent<Recorder>();
             GameObject* grandchild = Make("G", child);
             grandchild->AddComponent<Recorder>();
             // D follows G in the expected lines: the whole subtree of C is finished before the
             // next child of R.
             Make("D", root)->AddComponent<Recorder>();
             return root;
         },
         {},
         {"R.Awake", "R.OnEnable", "R2.Awake", "R2.OnEnable", "C.Awake", "C.OnEnable", "G.Awake", "G.OnEnable",
          "D.Awake", "D.OnEnable"}},
        {"an inactive child stays asleep while its parent activates",
         [] {
             GameObject* root = Make("R", nullptr, false);
             root->AddComponent<Recorder>();
             // C is switched off itself, so activating the parent does not make it active in the
             // hierarchy.
             Make("C", root, false)->AddComponent<Recorder>();
             return root;
         },
         {},
         {"R.Awake", "R.OnEnable"}},
        {"a disabled behaviour wakes but does not enable",
         [] {
             GameObject* root = Make("R", nullptr, false);
             // Disabled while the object is still inactive, hence before Awake has run.
             root->AddComponent<Recorder>()->SetEnabled(false);
             return root;
         },
         {},
         {"R.Awake"}},
    };
    for (const BuildCase& c : cases) {
        SCOPED_TRACE(c.title);
        GameObject* activate = c.build();
        EXPECT_EQ(journal.Take(), c.whileBuilding);
        if (activate != nullptr) {
            activate->SetActive(true);
        }
        EXPECT_EQ(journal.Take(), c.onActivation);
        // The cases share one loop, so each leaves the scene empty for the next; the Take below
        // drops the lines this destruction writes.
        for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects()) {
            Object::DestroyImmediate(root);
        }
        journal.Take();
    }
}

TEST_F(LifecycleTest, StartComesOnceBeforeTheFirstUpdateAndFramesCallInEnableOrder) {
    GameObject* a = Make("A");
    a->AddComponent<Recorder>();
    Make("B")->AddComponent<Recorder>();
    journal.Take();

    Frame();
    // A pass finishes for every behaviour before the next pass begins: both Starts, then both
    // Updates, then both LateUpdates. FixedUpdate is not listed because recordFixedUpdate is off.
    EXPECT_EQ(journal.Take(), (Lines{"A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));

    // Re-enabling moves a behaviour to the end of the call order and does not start it again.
    a->GetComponent<Recorder>()->SetEnabled(false);
    a->GetComponent<Recorder>()->SetEnabled(true);
    Frame();
    EXPECT_EQ(journal.Take(),
              (Lines{"A.OnDisable", "A.OnEnable", "B.Update", "A.Update", "B.LateUpdate", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoFrameCallsAndStartsWhenFirstEnabledAtTheStartPhase) {
    GameObject* a = Make("A");
    auto* recorder = a->AddComponent<Recorder>();
    // Awake and OnEnable already ran inside AddComponent, but no frame has passed, so Start is
    // still owed.
    recorder->SetEnabled(false);
    journal.Take();
    Frame();
    Frame();
    EXPECT_EQ(journal.Take(), Lines{});

    recorder->SetEnabled(true);
    // Disabled again before any frame: it must not start while disabled.
    recorder->SetEnabled(false);
    // A frame in which the owed Start must be held back, since the behaviour is disabled again.
    Frame();
    recorder->SetEnabled(true);
    Frame();
    // The first OnEnable and OnDisable come from the quick switch on and off, the frame between
    // adds nothing, and the second OnEnable is followed by Start in the next frame.
    EXPECT_EQ(journal.Take(),
              (Lines{"A.OnEnable", "A.OnDisable", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));

    // An object made inactive keeps its behaviours from being called, and activating gives no new Start.
    a->SetActive(false);
    Frame();
    a->SetActive(true);
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"A.OnDisable", "A.OnEnable", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateWakesAtOnceAndStartsNextFrame) {
    GameObject* a = Make("A");
    GameObject* b = Make("B");
    auto* recorder = a->AddComponent<Recorder>();
    // Uses up A's Start, so the next frame shows only what happens during Update.
    Frame();
    journal.Take();
    recorder->actions["Update"] = [b](Recorder& self) {
        // Without this each later Update would add two more Recorders to B.
        self.actions.erase("Update");
        b->AddComponent<Recorder>();
        AddRecorder(b, "B2");
    };
    Frame();
    // The new behaviours wake inside A's Update but get neither Start nor LateUpdate in the same
    // frame.
    EXPECT_EQ(journal.Take(), (Lines{"A.Update", "B.Awake", "B.OnEnable", "B2.Awake", "B2.OnEnable", "A.LateUpdate"}));
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"B.Start", "B2.Start", "A.Update", "B.Update", "B2.Update", "A.LateUpdate",
                                     "B.LateUpdate", "B2.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivationInsideOnEnableDisablesAtOnceAndLeavesTheRestAsleep) {
    // Inactive, so that the action is set before the first OnEnable.
    GameObject* x = Make("X", nullptr, false);
    auto* first = AddRecorder(x, "X1");
    first->actions["OnEnable"] = [](Recorder& self) {
        self.actions.erase("OnEnable");
        // Runs OnDisable at once, nested inside the SetActive(true) that is still walking the
        // tree; that walk must then notice the change and stop before X2 and C.
        self.gameObject()->SetActive(false);
    };
    AddRecorder(x, "X2");
    Make("C", x)->AddComponent<Recorder>();

    x->SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"X1.Awake", "X1.OnEnable", "X1.OnDisable"}));
    EXPECT_FALSE(x->activeSelf());
    // Index 1 is X2, which has not woken yet.
    EXPECT_FALSE(x->GetComponents<Recorder>()[1]->isActiveAndEnabled());

    x->SetActive(true);
    // X1 woke in the first attempt, so it only enables again; X2 and C get their first Awake now.
    EXPECT_EQ(journal.Take(), (Lines{"X1.OnEnable", "X2.Awake", "X2.OnEnable", "C.Awake", "C.OnEnable"}));
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"X1.Start", "X2.Start", "C.Start", "X1.Update", "X2.Update", "C.Update",
                                     "X1.LateUpdate", "X2.LateUpdate", "C.LateUpdate"}));
}

TEST_F(LifecycleTest, ChildDeactivatingItsParentWhileEnablingDisablesWhatWasEnabled) {
    GameObject* root = Make("R", nullptr, false);
    root->AddComponent<Recorder>();
    GameObject* child = Make("C", root);
    child->AddComponent<Recorder>()->actions["OnEnable"] = [root](Recorder& self) {
        self.actions.erase("OnEnable");
        // Switches the root off while the root's own activation has got as far as C.
        root->SetActive(false);
    };
    Make("D", root)->AddComponent<Recorder>();

    root->SetActive(true);
    // R and C were enabled by then and are disabled in that same order. D was not reached, so it
    // neither wakes nor gets an OnDisable.
    EXPECT_EQ(journal.Take(), (Lines{"R.Awake", "R.OnEnable", "C.Awake", "C.OnEnable", "R.OnDisable", "C.OnDisable"}));
    Frame();
    EXPECT_EQ(journal.Take(), Lines{});
}

TEST_F(LifecycleTest, MovingUnderAnInactiveParentDisablesAndMovingBackEnables) {
    GameObject* shelf = Make("Shelf", nullptr, false);
    GameObject* a = Make("A");
    a->AddComponent<Recorder>();
    journal.Take();

    a->transform()->SetParent(shelf->transform());
    // The object's own flag does not change with the move; only its state in the hierarchy does.
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(a->activeInHierarchy());
    a->transform()->SetParent(nullptr);
    EXPECT_EQ(journal.Take(), (Lines{"A.OnDisable", "A.OnEnable"}));

    // An object first woken by moving out from under an inactive parent.
    GameObject* b = Make("B", shelf);
    // B is already under the inactive shelf when the Recorder is added, so nothing runs yet.
    b->AddComponent<Recorder>();
    EXPECT_EQ(journal.Take(), Lines{});
    b->transform()->SetParent(nullptr);
    EXPECT_EQ(journal.Take(), (Lines{"B.Awake", "B.OnEnable"}));
}

TEST_F(LifecycleTest, AwakeThatDisablesItsBehaviourSkipsOnEnable) {
    GameObject* a = Make("A", nullptr, false);
    auto* recorder = a->AddComponent<Recorder>();
    recorder->actions["Awake"] = [](Recorder& self) { self.SetEnabled(false); };
    a->SetActive(true);
    Frame();
    // No OnDisable either, because the behaviour was never enabled, and the frame gives it no
    // Start or Update.
    EXPECT_EQ(journal.Take(), Lines{"A.Awake"});
}

TEST_F(LifecycleTest, ApplicationCallsReachEveryBehaviourOfAnActiveObjectInWakingOrderThenTheHooks) {
    Recorder* a = AddRecorder(Make("A"), "A");
    Make("B")->AddComponent<Recorder>()->SetEnabled(false); // disabled, but its object is active
    Make("C", nullptr, false)->AddComponent<Recorder>();    // never woke
    // D's own flag is on, but its parent is inactive, so it never wakes and must hear nothing.
    Make("D", Make("Parent", nullptr, false))->AddComponent<Recorder>();
    GameObject* e = Make("E");
    e->AddComponent<Recorder>();
    e->SetActive(false); // woke, then its object went inactive
    // Re-enabling moves A behind B in the frame calls, not in the application calls.
    a->SetEnabled(false);
    a->SetEnabled(true);
    for (ApplicationEvent event : {ApplicationEvent::Pause, ApplicationEvent::Focus, ApplicationEvent::Quit}) {
        // The hook writes the event as a number; the expected lines fix Pause as 0, Focus as 1 and
        // Quit as 2.
        loop->AddApplicationHook(event, "hook", [this, event](bool value) {
            journal.lines.push_back("hook " + std::to_string(static_cast<int>(event)) + (value ? " true" : " false"));
        });
    }
    journal.Take();

    loop->SendApplicationPause(true);
    loop->SendApplicationFocus(false);
    loop->SendApplicationQuit();
    // Quit is delivered once per loop: the second call adds no lines.
    loop->SendApplicationQuit();
    // B is called although disabled, E is not because its object is inactive, and A stays ahead of
    // B although it was enabled again later. The hooks come after the behaviours of each event.
    EXPECT_EQ(journal.Take(), (Lines{"A.Pause(true)", "B.Pause(true)", "hook 0 true", "A.Focus(false)",
                                     "B.Focus(false)", "hook 1 false", "A.Quit", "B.Quit", "hook 2 true"}));

    // A destroyed behaviour hears nothing more.
    Object::DestroyImmediate(a);
    journal.Take();
    loop->SendApplicationPause(false);
    EXPECT_EQ(journal.Take(), (Lines{"B.Pause(false)", "hook 0 false"}));
}

TEST_F(LifecycleTest, TheQuitSequencePausesUnlessPausedThenQuitsOnce) {
    struct Case {
        const char* title;
        // Brings the loop into the state from which the quit sequence is sent.
        std::function<void(Loop&)> before;
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"running", [](Loop&) {}, {"A.Pause(true)", "pause hook true", "A.Quit", "quit hook"}},
        {"resumed after a pause",
         [](Loop& l) {
             l.SendApplicationPause(true);
             l.SendApplicationPause(false);
         },
         {"A.Pause(true)", "pause hook true", "A.Quit", "quit hook"}},
        {"already paused", [](Loop& l) { l.SendApplicationPause(true); }, {"A.Quit", "quit hook"}},
        {"quit already sent", [](Loop& l) { l.SendApplicationQuit(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Ends the old loop before the new one is built. Assigning alone would construct the new
        // Loop while the old one still exists.
        loop.reset();
        loop = std::make_unique<Loop>(clock);
        AddRecorder(Make("A"), "A");
        loop->AddApplicationHook(ApplicationEvent::Pause, "pause", [this](bool paused) {
            journal.lines.push_back(paused ? "pause hook true" : "pause hook false");
        });
        loop->AddApplicationHook(ApplicationEvent::Quit, "quit",
                                 [this](bool) { journal.lines.emplace_back("quit hook"); });
        c.before(*loop);
        // Drops the end of the previous loop, A's waking and whatever before has sent.
        journal.Take();
        loop->SendQuitSequence();
        // Sent twice in every case, so the expected lines also show that the repeat adds nothing.
        loop->SendQuitSequence();
        EXPECT_EQ(journal.Take(), c.expected);
    }
}

TEST_F(LifecycleTest, LoopEndDestroysEverythingWithItsCalls) {
    GameObject* a = Make("A");
    a->AddComponent<Recorder>();
    Object::DontDestroyOnLoad(a);
    Make("B")->AddComponent<Recorder>();
    Make("Sleeper", nullptr, false)->AddComponent<Recorder>();
    journal.Take();
    loop.reset();
    // B goes first although A is older: the active scene is torn down before the persistent one.
    // Sleeper never woke, so it gets neither OnDisable nor OnDestroy.
    EXPECT_EQ(journal.Take(), (Lines{"B.OnDisable", "B.OnDestroy", "A.OnDisable", "A.OnDestroy"}));
}

// Behaviours that replace only some of the per-frame calls, as most game classes do; each call writes
// "<object>.<call>" into the journal.
class Noting : public Behaviour {
protected:
    // Unlike Recorder's Note, this does not check the journal for null, so these classes may make
    // their calls only between the fixture's SetUp and TearDown.
    void Note(const char* call) { Recorder::journal->lines.push_back(gameObject()->name() + "." + call); }
};

class UpdateOnly : public Noting {
public:
    BRINDLE_OBJECT(UpdateOnly)
    std::function<void()> then;

protected:
    void Update() override {
        Note("Update");
        // Lets a test act in the middle of the Update pass. It is called in place, not through a
        // copy, so it must not replace itself while it runs.
        if (then) {
            then();
        }
    }
};

class LateOnly : public Noting {
public:
    BRINDLE_OBJECT(LateOnly)

protected:
    void LateUpdate() override { Note("LateUpdate"); }
};

class FixedOnly : public Noting {
public:
    BRINDLE_OBJECT(FixedOnly)

protected:
    void FixedUpdate() override { Note("FixedUpdate"); }
};

// The override is private in a class in between: the leaf declares nothing, yet it updates.
class PrivateUpdate : public Noting {
public:
    BRINDLE_OBJECT(PrivateUpdate)

private:
    // Access is checked against the class a call is made through, so a virtual call through
    // Behaviour still lands here.
    void Update() override { Note("Update"); }
};

class PrivateUpdateLeaf : public PrivateUpdate {
public:
    BRINDLE_OBJECT(PrivateUpdateLeaf)
};

// Adds LateUpdate to a class that has Update.
class UpdateAndLate : public UpdateOnly {
public:
    BRINDLE_OBJECT(UpdateAndLate)

protected:
    // Puts the class in two passes, with Update inherited from UpdateOnly.
    void LateUpdate() override { Note("LateUpdate"); }
};

// Makes the base's Update public without replacing it.
class ExposedUpdate : public Noting {
public:
    BRINDLE_OBJECT(ExposedUpdate)
    using Behaviour::Update;

protected:
    // The using line above changes only the access, so ExposedUpdate::Update still names
    // Behaviour's own function. The class therefore belongs in the LateUpdate pass and not in the
    // Update pass.
    void LateUpdate() override { Note("LateUpdate"); }
};

TEST_F(LifecycleTest, EachFramePassReachesTheClassesThatReplaceItsCallInEnableOrder) {
    // One fixed step per frame, exactly.
    Time::SetFixedDeltaTime(0.015625F);
    auto* a = Make("A")->AddComponent<UpdateOnly>();
    Make("B")->AddComponent<LateOnly>();
    Make("C")->AddComponent<FixedOnly>();
    Make("D")->AddComponent<PrivateUpdateLeaf>();
    auto* e = Make("E")->AddComponent<UpdateAndLate>();
    auto* f = Make("F")->AddComponent<ExposedUpdate>();
    // The first frame has no time to step.
    Frame(0.015625);
    journal.Take();

    struct FrameCase {
        const char* title;
        std::function<void()> before;
        Lines calls;
    };
    // The cases build on one another: the call order, disabled behaviours and a's then carry over
    // from one to the next.
    const std::vector<FrameCase> cases = {
        {"every replaced call, each pass in enable order",
         [] {},
         {"C.FixedUpdate", "A.Update", "D.Update", "E.Update", "B.LateUpdate", "E.LateUpdate", "F.LateUpdate"}},
        {"re-enabling moves a behaviour to the end of each of its passes",
         [a, e] {
             // Both leave before either returns, so the enable order becomes B, C, D, F, A, E.
             // Update then runs D, A, E and LateUpdate runs B, F, E.
             a->SetEnabled(false);
             e->SetEnabled(false);
             a->SetEnabled(true);
             e->SetEnabled(true);
         },
         {"C.FixedUpdate", "D.Update", "A.Update", "E.Update", "B.LateUpdate", "F.LateUpdate", "E.LateUpdate"}},
        {"one disabled during Update gets none of the frame's later calls",
         [a, f] { a->then = [f] { f->SetEnabled(false); }; },
         {"C.FixedUpdate", "D.Update", "A.Update", "E.Update", "B.LateUpdate", "E.LateUpdate"}},
        {"one deactivated with its object leaves every pass",
         [a, e] {
             // Stops A from acting on F again. F stays disabled from the case before, which is why
             // B is the only LateUpdate left once E is inactive.
             a->then = nullptr;
             e->gameObject()->SetActive(false);
         },
         {"C.FixedUpdate", "D.Update", "A.Update", "B.LateUpdate"}},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.title);
        c.before();
        Frame(0.015625);
        EXPECT_EQ(journal.Take(), c.calls);
    }
}

} // namespace
} // namespace Engine::Testing
