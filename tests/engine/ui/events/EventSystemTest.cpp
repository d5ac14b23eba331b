/*
 * Plays scripted touches and mouse moves against a small UI scene and checks which objects hear
 * which pointer events, and in what order. Probes attached to images write lines such as
 * "Button.Down" to one shared journal. A test first attaches probes or controls, then queues steps
 * on the input source, then calls RunScript to play them, and only after that reads the journal or
 * its own counters. Taking the journal also empties it, so each comparison covers just the steps
 * played since the last take.
 */
#include "tests/engine/ui/UiFixture.h"

#include <functional>

namespace Engine::Testing {
namespace {

// The scene pointers are public because the case lambdas, written inside a class derived from this
// one, reach them through an EventSystemTest reference, where protected access would not compile.
class EventSystemTest : public UiTest {
public:
    // The scene every case starts from: a full-screen back, a scroll view on it and a button inside that.
    Canvas* canvas = nullptr;
    Image* back = nullptr;
    Image* scroll = nullptr;
    Image* button = nullptr;

protected:
    // Also called by hand between table cases, so it must set every pointer anew and rely on
    // nothing left from an earlier scene.
    void SetUp() override {
        UiTest::SetUp();
        MakeEventSystem();
        canvas = MakeCanvas("Canvas");
        back = MakeImage("Back", canvas, {0, 0}, {540, 960});
        // The back has a probe in every test, so a touch that falls through the other images shows
        // up in the journal instead of passing unnoticed.
        AddProbe(back, "Back")->takesDrags = false;
        scroll = MakeImage("Scroll", canvas, {0, 0}, {400, 400});
        // Being a child of the scroll view, the button is covered by a canvas group put on the
        // scroll view, and a hit on it can be heard by a handler there.
        button = MakeImage("Button", scroll, {0, 0}, {200, 100});
    }
};

TEST_F(EventSystemTest, PressReleaseAndDragDecideWhoHearsWhat) {
    const Vector2 inside = ScreenPoint({0, 0});
    // The button reaches 50 up or down from the centre, the scroll view 200 and the back 480, so a
    // point 300 away hits the back alone.
    const Vector2 outside = ScreenPoint({0, 300});
    struct Case {
        const char* name;
        // Receives the fixture as an argument and reads its pointers when called, after SetUp has
        // renewed them.
        std::function<void(EventSystemTest&)> arrange;
        std::function<void(ScriptedInputSource&)> script;
        Lines expected;
    };
    // Expected lines are the whole journal, so an extra event fails a case as surely as a missing
    // one. Touch rows end with an Exit because a lifted finger leaves whatever it was over. The
    // mouse row differs: Down comes before the Exit and Enter of the same move, and it ends on
    // Back.Enter because the pointer stays there.
    const Case cases[] = {
        {"tap inside",
         [](EventSystemTest& t) { AddProbe(t.button, "Button")->takesDrags = false; },
         [&](ScriptedInputSource& s) { s.Tap(inside); },
         {"Button.Enter", "Button.Down", "Button.Up", "Button.Click", "Button.Exit"}},
        {"tap outside the button",
         [](EventSystemTest& t) { AddProbe(t.button, "Button")->takesDrags = false; },
         [&](ScriptedInputSource& s) { s.Tap(outside); },
         {"Back.Enter", "Back.Down", "Back.Up", "Back.Click", "Back.Exit"}},
        {"pressed inside, released outside: the press hears the release, nobody clicks",
         [](EventSystemTest& t) { AddProbe(t.button, "Button")->takesDrags = false; },
         [&](ScriptedInputSource& s) { s.Press(inside).Wait().MoveTo(outside).Wait().Release(); },
         {"Button.Enter", "Button.Down", "Button.Exit", "Back.Enter", "Button.Up", "Back.Exit"}},
        {"a scroll view above the button takes the drag: the button is released at the drag's start, no click",
         [](EventSystemTest& t) {
             // With the button declining drags, the drag goes to the nearest taker above it. The
             // 40 pixels come in two steps of 20: the first passes the threshold and gives
             // BeginDrag, Button.Up and a Drag, the second gives another Drag. The pointer is
             // still over the button at release, so the missing click is due to the drag alone.
             AddProbe(t.button, "Button")->takesDrags = false;
             AddProbe(t.scroll, "Scroll");
         },
         [&](ScriptedInputSource& s) { s.Press(inside).Drag(inside + Vector2(40, 0), 2).Wait().Release(); },
         {"Button.Enter", "Scroll.Enter", "Button.Down", "Scroll.BeginDrag", "Button.Up", "Scroll.Drag", "Scroll.Drag",
          "Scroll.EndDrag", "Button.Exit", "Scroll.Exit"}},
        {"a small move under the threshold is no drag and still clicks",
         [](EventSystemTest& t) {
             // Same probes as in the case before, but the move is 6 pixels, too short to begin a
             // drag, so the button keeps its press until the release and clicks.
             AddProbe(t.button, "Button")->takesDrags = false;
             AddProbe(t.scroll, "Scroll");
         },
         [&](ScriptedInputSource& s) { s.Press(inside).Drag(inside + Vector2(6, 0), 1).Wait().Release(); },
         {"Button.Enter", "Scroll.Enter", "Button.Down", "Button.Up", "Button.Click", "Button.Exit", "Scroll.Exit"}},
        {"the button takes its own drag: it clicks at release, before its end-drag",
         [](EventSystemTest& t) { AddProbe(t.button, "Button"); },
         [&](ScriptedInputSource& s) { s.Press(inside).Drag(inside + Vector2(40, 0), 2).Wait().Release(); },
         {"Button.Enter", "Button.Down", "Button.BeginDrag", "Button.Drag", "Button.Drag", "Button.Up", "Button.Click",
          "Button.EndDrag", "Button.Exit"}},
        {"a canvas group that blocks no raycasts lets the touch through",
         [](EventSystemTest& t) {
             AddProbe(t.button, "Button");
             // The group sits on the scroll view yet takes the button out of the raycast too,
             // which leaves the back as the first thing hit.
             t.scroll->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         },
         [&](ScriptedInputSource& s) { s.Tap(inside); },
         {"Back.Enter", "Back.Down", "Back.Up", "Back.Click", "Back.Exit"}},
        {"a canvas group at alpha 0 still blocks",
         [](EventSystemTest& t) {
             AddProbe(t.button, "Button")->takesDrags = false;
             // Being invisible does not take an object out of the raycast; only blocksRaycasts
             // does that for a group.
             t.scroll->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.0F;
         },
         [&](ScriptedInputSource& s) { s.Tap(inside); },
         {"Button.Enter", "Button.Down", "Button.Up", "Button.Click", "Button.Exit"}},
        {"raycast target off: the touch reaches what lies beneath",
         [](EventSystemTest& t) {
             AddProbe(t.button, "Button");
             t.button->raycastTarget = false;
             // Both images must be off. With the scroll view still a target it would take the hit,
             // and as it has no probe and the back is its sibling, not its parent, the journal
             // would stay empty.
             t.scroll->raycastTarget = false;
         },
         [&](ScriptedInputSource& s) { s.Tap(inside); },
         {"Back.Enter", "Back.Down", "Back.Up", "Back.Click", "Back.Exit"}},
        {"a handler on a parent hears what its child was hit by",
         [](EventSystemTest& t) { AddProbe(t.scroll, "Scroll")->takesDrags = false; },
         [&](ScriptedInputSource& s) { s.Tap(inside); },
         {"Scroll.Enter", "Scroll.Down", "Scroll.Up", "Scroll.Click", "Scroll.Exit"}},
        {"a disabled handler hears nothing and its object still hides what is beneath",
         [](EventSystemTest& t) { AddProbe(t.button, "Button")->SetEnabled(false); },
         [&](ScriptedInputSource& s) { s.Tap(inside); },
         {}},
        {"the mouse hovers, presses and clicks",
         [](EventSystemTest& t) { AddProbe(t.button, "Button")->takesDrags = false; },
         [&](ScriptedInputSource& s) { s.MouseMoveTo(outside).Wait().Click(inside).Wait().MouseMoveTo(outside); },
         {"Back.Enter", "Button.Down", "Back.Exit", "Button.Enter", "Button.Up", "Button.Click", "Button.Exit",
          "Back.Enter"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case on a fresh scene.
        TearDown();
        // The test framework has already run SetUp once, hence the TearDown before it; the scene
        // of the last case is left for the framework's own TearDown.
        SetUp();
        c.arrange(*this);
        c.script(*input);
        RunScript();
        EXPECT_EQ(journal.Take(), c.expected);
    }
}

TEST_F(EventSystemTest, TheHigherSortingOrderIsHitWhateverTheCreationOrder) {
    Canvas* top = MakeCanvas("Top", 5);
    // Created last but sorted lower. Both images cover the tapped point, so picking by creation
    // order would put "Below" lines in the journal.
    Canvas* below = MakeCanvas("Below", 1);
    AddProbe(MakeImage("TopImage", top, {0, 0}, {100, 100}), "Top")->takesDrags = false;
    AddProbe(MakeImage("BelowImage", below, {0, 0}, {100, 100}), "Below")->takesDrags = false;
    input->Tap(ScreenPoint({0, 0}));
    RunScript();
    EXPECT_EQ(journal.Take(), (Lines{"Top.Enter", "Top.Down", "Top.Up", "Top.Click", "Top.Exit"}));
}

TEST_F(EventSystemTest, EventDataCarriesPositionPressPositionAndDelta) {
    EventProbe* probe = AddProbe(button, "Button");
    const Vector2 start = ScreenPoint({0, 0});
    // Two steps of 15 make up the 30, so the last delta is 15 and not the whole distance. Nothing
    // releases the press, which is why dragging is still true when the probe is read.
    input->Press(start).Drag(start + Vector2(30, 0), 2);
    RunScript();
    EXPECT_EQ(probe->last.pressPosition, start);
    EXPECT_EQ(probe->last.position, start + Vector2(30, 0));
    EXPECT_EQ(probe->last.delta, Vector2(15, 0));
    EXPECT_TRUE(probe->last.dragging);
}

TEST_F(EventSystemTest, AButtonClicksOnceAndEveryEnabledComponentOnItHearsTheClick) {
    auto* control = button->gameObject()->AddComponent<Button>();
    EventProbe* sound = AddProbe(button, "Sound");
    sound->takesDrags = false;
    int clicks = 0;
    control->onClick.AddListener([&clicks] { ++clicks; });
    input->Tap(ScreenPoint({0, 0}));
    RunScript();
    EXPECT_EQ(clicks, 1);
    // Drops the lines of the first tap, so that the comparison below sees the second tap only.
    journal.Take();
    // Not interactable: the button takes no click, the sound beside it still hears it.
    control->SetInteractable(false);
    input->Tap(ScreenPoint({0, 0}));
    RunScript();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(journal.Take(), (Lines{"Sound.Enter", "Sound.Down", "Sound.Up", "Sound.Click", "Sound.Exit"}));
    // A canvas group that is not interactable stops the button too.
    control->SetInteractable(true);
    // The button's own flag was switched back on just before, so only the group on its parent can
    // be what holds the count at 1.
    scroll->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    input->Tap(ScreenPoint({0, 0}));
    RunScript();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AFailingListenerIsLoggedAndTheOthersStillRun) {
    // Keeps the listener's exception from being thrown on out of RunScript, and must outlive the
    // tap, so it is declared first.
    Guard::ScopedRethrow logOnly(false);
    auto* control = button->gameObject()->AddComponent<Button>();
    int clicks = 0;
    // Added ahead of the counting listener: if the call gave up at this exception, the count would
    // stay at 0.
    control->onClick.AddListener([] { throw Runtime::InvalidOperationError("broken listener"); });
    control->onClick.AddListener([&clicks] { ++clicks; });
    input->Tap(ScreenPoint({0, 0}));
    RunScript();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TriggerEntriesAreAddedAndClearedAtRunTime) {
    auto* trigger = button->gameObject()->AddComponent<EventTrigger>();
    Lines heard;
    trigger->AddEntry(EventTriggerType::PointerDown, [&heard](PointerEventData&) { heard.push_back("down"); });
    trigger->AddEntry(EventTriggerType::PointerUp, [&heard](PointerEventData&) { heard.push_back("up"); });
    // Without drag entries the relay leaves the drag to the scroll view above it.
    AddProbe(scroll, "Scroll");
    const Vector2 start = ScreenPoint({0, 0});
    // A single step of 40 gives one BeginDrag and one Drag. The relay still hears "up" exactly
    // once, although the scroll view has taken over the drag by the time of the release.
    input->Press(start).Drag(start + Vector2(40, 0), 1).Wait().Release();
    RunScript();
    EXPECT_EQ(heard, (Lines{"down", "up"}));
    EXPECT_EQ(journal.Take(),
              (Lines{"Scroll.Enter", "Scroll.BeginDrag", "Scroll.Drag", "Scroll.EndDrag", "Scroll.Exit"}));
    trigger->ClearEntries();
    input->Tap(start);
    RunScript();
    // The list is not cleared between the taps, so a size of 2 means the second tap added nothing.
    EXPECT_EQ(heard.size(), 2U);
}

TEST_F(EventSystemTest, OnlyTheCurrentEventSystemWorksAndAPressMovesTheSelection) {
    // SetUp has already made one event system, and that one stays current. If both handled the
    // tap, the click count below would be 2.
    EventSystem* second = MakeEventSystem();
    EXPECT_NE(EventSystem::current(), second);
    auto* control = button->gameObject()->AddComponent<Button>();
    int clicks = 0;
    control->onClick.AddListener([&clicks] { ++clicks; });
    input->Tap(ScreenPoint({0, 0}));
    RunScript();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), button->gameObject());
    // This press lands on the back, which is not selectable here, and so clears the selection the
    // button got from the first press.
    input->Tap(ScreenPoint({0, 300}));
    RunScript();
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);
    // Disabling the current system hands the role to the one that was waiting.
    EventSystem::current()->SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), second);
}

} // namespace
} // namespace Engine::Testing
