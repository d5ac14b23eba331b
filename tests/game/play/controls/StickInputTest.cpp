// The grind sticks under scripted touches on a canvas scaled to twice the pixel size (one canvas unit is two
// pixels): the invisible stick's push in screen widths, the visible stick's knob in its area's own units, the
// touch events, and the repository that shows the stick of the control mode in force.

#include "game/play/controls/InvisibleStickInput.h"
#include "game/play/controls/StickInputRepository.h"
#include "game/play/controls/VisibleStickInput.h"
#include "game/services/abtest/AbTestData.h"
#include "runtime/Errors.h"
#include "tests/game/play/controls/StickFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Brindle::Grinding::Input::InvisibleStickInput;
using Brindle::Grinding::Input::IStickInput;
using Brindle::Grinding::Input::StickInputRepository;
using Brindle::Grinding::Input::VisibleStickInput;
using Engine::Vector2;
using Gx::Services::AbTest::ControlMode;
using Gx::Services::Ua::InputMode;

// A stick that only records what the repository asks of it.
class FakeStick final : public Engine::Behaviour, public IStickInput {
public:
    BRINDLE_OBJECT(FakeStick)
    InputMode mode = InputMode::InvisibleStick;
    // Holds which of Show and Hide came last; it starts false, so only a Show can turn it true.
    bool shown = false;
    // Counts Show and Hide together, so a test can tell how often the repository applied the mode
    // to this stick.
    int calls = 0;
    // The touch answers are constants, since the tests with this stick look only at its mode,
    // shown and calls.
    bool IsTouching() const override { return false; }
    bool IsDragging() const override { return false; }
    float SidePower() const override { return 0.0F; }
    Vector2 Direction() const override { return {}; }
    InputMode Mode() const override { return mode; }
    void Show() override {
        shown = true;
        ++calls;
    }
    void Hide() override {
        shown = false;
        ++calls;
    }
};
BRINDLE_TYPE(FakeStick, "StickInputTests", "FakeStick", Bases<Engine::Behaviour>);

// SetUp builds the canvas but no stick; each test makes its own, so it can choose the control mode
// before or after the stick exists.
class StickInputTest : public Brindle::Testing::StickFixture {
protected:
    static constexpr float kScale = 2.0F;

    void SetUp() override {
        // The base goes first because it empties the repository and registers the A/B record that
        // SetControlMode writes to.
        StickFixture::SetUp();
        canvas = MakeCanvas("Gui");
        auto* scaler = canvas->gameObject()->AddComponent<Engine::CanvasScaler>();
        scaler->SetScaleFactor(kScale);
        MakeEventSystem();
    }

    // Writes the mode into the record, then has the repository refresh, in that order, so sticks
    // already registered are shown or hidden before this returns.
    void SetControlMode(ControlMode mode) {
        abTest->data->controlMode = mode;
        StickInputRepository::Instance().RefreshMode();
    }

    // A transparent zone over the left half of the screen, and the invisible stick listening to it.
    InvisibleStickInput* MakeInvisibleStick() {
        // With no offset or size of its own the zone is just its anchors: x from 0 to 270 of the
        // 540 pixels, over the full height. So (100, 500) is inside it and (450, 500) is not.
        Engine::RectTransform* zone =
            MakeRect("TouchZone", canvas, Vector2(0, 0), Vector2(0.5F, 1), Vector2(0, 0), Vector2(0, 0));
        zone->gameObject()->AddComponent<Engine::Image>()->SetColor(Engine::Color(1, 1, 1, 0));
        auto* relay = zone->gameObject()->AddComponent<Engine::EventTrigger>();
        // The object starts inactive, so that the stick has its trigger before it is first
        // enabled; activating it before the assignment would enable a stick with nothing to listen
        // to.
        Engine::GameObject* object = Make("InvisibleStick", canvas->gameObject(), false);
        auto* stick = object->AddComponent<InvisibleStickInput>();
        stick->touchZoneEventTrigger = relay;
        object->SetActive(true);
        return stick;
    }

    // A circular area 200 canvas units wide (radius 100 units, 200 pixels) at canvas (0, -100), i.e. screen
    // (270, 280), with its knob.
    VisibleStickInput* MakeVisibleStick() {
        Engine::GameObject* object = Make("VisibleStick", canvas->gameObject(), false);
        object->AddComponent<Engine::RectTransform>();
        Engine::RectTransform* area =
            MakeRect("Area", object->GetComponent<Engine::RectTransform>(), Vector2(0.5F, 0.5F), Vector2(0.5F, 0.5F),
                     Vector2(0, -100), Vector2(200, 200));
        area->gameObject()->AddComponent<Engine::Image>();
        auto* relay = area->gameObject()->AddComponent<Engine::EventTrigger>();
        knob = MakeRect("Knob", area, Vector2(0.5F, 0.5F), Vector2(0.5F, 0.5F), Vector2(0, 0), Vector2(60, 60));
        // The knob lies over the middle of the area, where the tests press. Taking no raycasts, it
        // lets the press reach the area, whose trigger the stick listens to.
        knob->gameObject()->AddComponent<Engine::Image>()->raycastTarget = false;
        auto* stick = object->AddComponent<VisibleStickInput>();
        stick->knobRoot = knob;
        stick->knobEventTrigger = relay;
        stick->knobContainer = area;
        object->SetActive(true);
        return stick;
    }

    // The knob's place relative to its area, in canvas units; (0, 0) is its rest position. Needs
    // MakeVisibleStick first, which sets the knob.
    Vector2 Knob() const {
        const Engine::Vector3 position = knob->transform()->localPosition();
        return {position.x, position.y};
    }

    Engine::Canvas* canvas = nullptr;
    Engine::RectTransform* knob = nullptr;
};

// [SECTION] The invisible stick

TEST_F(StickInputTest, TheInvisibleStickPushesByTheDragInScreenWidthsTimesTheSensitivity) {
    // The shipped sensitivity is 3: a third of the 540-pixel screen pushes fully.
    struct Case {
        const char* name;
        float multiplier;
        Vector2 drag;
        float power;
        Vector2 direction;
    };
    // Power is drag length / 540 x 3 x multiplier, held at 1. 27 pixels give 0.05 x 3 = 0.15;
    // (-108, -144) is 180 long and gives exactly 1; 200 pixels would give 1.11 and are held; (108,
    // 144) with multiplier 0.5 gives 0.5. The direction is the drag at unit length.
    const Case cases[] = {
        {"a twentieth of the width", 1, {27, 0}, 0.15F, {1, 0}},
        {"a tenth down", 1, {0, -54}, 0.3F, {0, -1}},
        {"a third on a slant is the full push", 1, {-108, -144}, 1, {-0.6F, -0.8F}},
        {"beyond a third stays full", 1, {200, 0}, 1, {1, 0}},
        {"the remote multiplier halves the sensitivity", 0.5F, {108, 144}, 0.5F, {0.6F, 0.8F}},
    };
    // One stick serves all the cases, so each must release its touch before the next press.
    InvisibleStickInput* stick = MakeInvisibleStick();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        abTest->data->controlSensitivityMultiplier = c.multiplier;
        // From here the drag of 200 ends at x = 300, past the zone's edge at 270, and the one of
        // -108 ends at x = -8, off the screen. The push must go on being measured in both.
        const Vector2 start(100, 500);
        input->Press(start).Wait().Drag(start + c.drag, 3);
        // The script ends with the finger still down, because the push can only be read during a
        // drag.
        RunScript();
        ASSERT_TRUE(stick->IsDragging());
        EXPECT_NEAR(stick->SidePower(), c.power, 1e-5F);
        EXPECT_NEAR(stick->Direction().x, c.direction.x, 1e-5F);
        EXPECT_NEAR(stick->Direction().y, c.direction.y, 1e-5F);
        input->Release();
        RunScript();
        EXPECT_FALSE(stick->IsTouching());
    }
    // The counters run on over the whole loop: one began and one ended for each of the five cases,
    // however many moves a drag has.
    EXPECT_EQ(touches.began, 5);
    EXPECT_EQ(touches.ended, 5);
}

TEST_F(StickInputTest, AFingerDownAndStillIsTouchingButNotDraggingAndReadingThePushFails) {
    InvisibleStickInput* stick = MakeInvisibleStick();
    input->Press(Vector2(100, 500));
    RunScript();
    EXPECT_TRUE(stick->IsTouching());
    EXPECT_FALSE(stick->IsDragging());
    // A push exists only once the finger has moved, so callers must check IsDragging, not just
    // IsTouching, before reading power or direction.
    EXPECT_THROW(stick->SidePower(), Runtime::InvalidOperationError);
    EXPECT_THROW(stick->Direction(), Runtime::InvalidOperationError);
    EXPECT_EQ(touches.began, 1);
    EXPECT_EQ(touches.ended, 0);
}

TEST_F(StickInputTest, TheInvisibleStickEndsOnAReleaseOutsideItsZoneAndIgnoresPressesOutsideIt) {
    InvisibleStickInput* stick = MakeInvisibleStick();
    // The finger crosses the zone's edge at x = 270 and lifts at 450; the touch belongs to the
    // stick from the press on, so its release must arrive all the same.
    input->Press(Vector2(100, 500)).Wait().Drag(Vector2(450, 500), 4).Wait().Release();
    RunScript();
    EXPECT_FALSE(stick->IsTouching());
    EXPECT_EQ(touches.ended, 1);

    input->Press(Vector2(450, 500));
    RunScript();
    EXPECT_FALSE(stick->IsTouching()) << "a press beside the zone is no touch of the stick";
    EXPECT_EQ(touches.began, 1);
}

// [SECTION] The visible stick

TEST_F(StickInputTest, TheVisibleKnobFollowsTheFingerInTheAreasUnitsAndStaysInsideIt) {
    // Offsets in pixels; the knob and the radius (100) in canvas units, two pixels each.
    struct Case {
        const char* name;
        Vector2 drag;
        float power;
        Vector2 knobAt;
    };
    // Half the pixel drag is the knob's offset, and its length / 100 is the power, held at 1.
    // (-120, 160) is 200 pixels, so 100 units and just the rim; (0, -260) would be 130 units and
    // is cut to 100; (30, 40) is 50 pixels, so 25 units and 0.25.
    const Case cases[] = {
        {"half the radius", {100, 0}, 0.5F, {50, 0}},
        {"on the rim", {-120, 160}, 1, {-60, 80}},
        {"beyond the rim the knob stays on it", {0, -260}, 1, {0, -100}},
        {"a quarter up and right", {30, 40}, 0.25F, {15, 20}},
    };
    // Set before the stick is made, as a visible stick registered under another mode would be
    // hidden and hear no press.
    SetControlMode(ControlMode::VisibleStick);
    VisibleStickInput* stick = MakeVisibleStick();
    const Vector2 centre(270, 280);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        input->Press(centre).Wait().Drag(centre + c.drag, 3);
        RunScript();
        ASSERT_TRUE(stick->IsDragging());
        EXPECT_NEAR(stick->SidePower(), c.power, 1e-4F);
        EXPECT_NEAR(stick->Direction().magnitude(), 1, 1e-5F);
        EXPECT_NEAR(Knob().x, c.knobAt.x, 1e-3F);
        EXPECT_NEAR(Knob().y, c.knobAt.y, 1e-3F);
        input->Release();
        RunScript();
        EXPECT_FALSE(stick->IsTouching());
        // Compared exactly: a release puts the knob back to its rest position at once, rather than
        // easing it there.
        EXPECT_EQ(Knob().x, 0);
        EXPECT_EQ(Knob().y, 0);
    }
    EXPECT_EQ(touches.began, 4);
    EXPECT_EQ(touches.ended, 4);
}

TEST_F(StickInputTest, AVisibleDragBackToThePressPointStopsThePushAndLeavesTheKnob) {
    SetControlMode(ControlMode::VisibleStick);
    VisibleStickInput* stick = MakeVisibleStick();
    const Vector2 centre(270, 280);
    // The press is at the area's centre, so the way back gives a zero offset whether it is
    // measured from the press or from the centre. A zero offset has no direction, hence touching
    // without dragging.
    input->Press(centre).Wait().Drag(centre + Vector2(100, 0), 3).Wait().Drag(centre, 3);
    RunScript();
    EXPECT_TRUE(stick->IsTouching());
    EXPECT_FALSE(stick->IsDragging());
    EXPECT_GT(Knob().x, 0) << "the zero offset leaves the knob where the last drag put it";
}

// [SECTION] The repository

TEST_F(StickInputTest, TheControlModeShowsItsStickAndHidesTheOther) {
    struct Case {
        ControlMode mode;
        InputMode shown;
    };
    // Only VisibleStick brings in the visible stick; every other mode, even the unknown value 99,
    // falls back to the invisible one. As VisibleStick comes second, the third case also proves
    // the switch back.
    const Case cases[] = {
        {ControlMode::InvisibleStick, InputMode::InvisibleStick},
        {ControlMode::VisibleStick, InputMode::VisibleStick},
        {ControlMode::AutoRotate, InputMode::InvisibleStick},
        {ControlMode::AutoRotateAndTilt, InputMode::InvisibleStick},
        {ControlMode::None, InputMode::InvisibleStick},
        {static_cast<ControlMode>(99), InputMode::InvisibleStick},
    };
    InvisibleStickInput* invisible = MakeInvisibleStick();
    VisibleStickInput* visible = MakeVisibleStick();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        SetControlMode(c.mode);
        const bool visibleShown = c.shown == InputMode::VisibleStick;
        EXPECT_EQ(StickInputRepository::Instance().ActiveInputMode(), c.shown);
        // The invisible stick may be off through its component or its object, but the visible one
        // must have its whole object inactive, which takes the area and knob off the screen too.
        EXPECT_EQ(invisible->isActiveAndEnabled(), !visibleShown);
        EXPECT_EQ(visible->gameObject()->activeSelf(), visibleShown);
        // Both branches are cast to the interface because the two stick classes share no pointer
        // type the conditional could choose by itself.
        EXPECT_EQ(StickInputRepository::Instance().Input(),
                  visibleShown ? static_cast<IStickInput*>(visible) : static_cast<IStickInput*>(invisible));
    }
}

TEST_F(StickInputTest, AFingerAlreadyDownStartsATouchWhenTheInvisibleStickComesIn) {
    SetControlMode(ControlMode::VisibleStick);
    InvisibleStickInput* stick = MakeInvisibleStick();
    EXPECT_FALSE(stick->isActiveAndEnabled());
    // This point is right of the zone, which ends at x = 270. The touch that begins below
    // therefore comes from a finger being down at all, not from a press on the zone.
    input->Press(Vector2(400, 800));
    RunScript();
    EXPECT_EQ(touches.began, 0) << "a hidden stick hears nothing";
    SetControlMode(ControlMode::InvisibleStick);
    // No script runs in between: the touch starts within the mode change itself, and likewise ends
    // within the next one while the finger is still down.
    EXPECT_TRUE(stick->IsTouching());
    EXPECT_EQ(touches.began, 1);
    SetControlMode(ControlMode::VisibleStick);
    EXPECT_FALSE(stick->IsTouching()) << "hiding ends the touch";
    EXPECT_EQ(touches.ended, 1);
}

TEST_F(StickInputTest, TheRepositoryHandsOutTheFirstLiveStickOfTheActiveKindWhileInputIsOn) {
    StickInputRepository& repository = StickInputRepository::Instance();
    auto* first = Make("First")->AddComponent<FakeStick>();
    auto* second = Make("Second")->AddComponent<FakeStick>();
    auto* visible = Make("Visible")->AddComponent<FakeStick>();
    visible->mode = InputMode::VisibleStick;
    EXPECT_EQ(repository.Input(), nullptr) << "nothing registered";

    repository.Add(*visible);
    EXPECT_EQ(repository.Input(), nullptr) << "no stick of the active kind";
    EXPECT_FALSE(visible->shown);
    repository.Add(*first);
    // Show goes to all sticks of the active kind, while Input hands out just one, the earliest
    // added.
    repository.Add(*second);
    EXPECT_EQ(repository.Input(), first);
    EXPECT_TRUE(first->shown);
    EXPECT_TRUE(second->shown);

    // Switching input off only withholds the stick; the registrations stay, so the second one is
    // still found afterwards.
    repository.SetInputActive(false);
    EXPECT_EQ(repository.Input(), nullptr);
    repository.SetInputActive(true);

    // Destroyed without a Remove, so the repository still holds an entry for it and must skip that
    // entry when looking for a stick.
    Engine::Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(repository.Input(), second) << "a dead stick is passed over";
    repository.Remove(*second);
    EXPECT_EQ(repository.Input(), nullptr);
}

TEST_F(StickInputTest, RegisteringTwiceAndRemovingAnUnknownKindFail) {
    StickInputRepository& repository = StickInputRepository::Instance();
    auto* stick = Make("Stick")->AddComponent<FakeStick>();
    repository.Add(*stick);
    EXPECT_THROW(repository.Add(*stick), Runtime::InvalidOperationError);

    auto* visible = Make("Visible")->AddComponent<FakeStick>();
    visible->mode = InputMode::VisibleStick;
    // No visible stick has been added yet, so the kind itself is unknown and Remove throws; after
    // the Add below the same kind is known, and a missing stick is simply ignored.
    EXPECT_THROW(repository.Remove(*visible), Runtime::KeyNotFoundError);
    repository.Add(*visible);
    auto* other = Make("Other")->AddComponent<FakeStick>();
    other->mode = InputMode::VisibleStick;
    EXPECT_NO_THROW(repository.Remove(*other)) << "a known kind without that stick removes nothing";
    // The three are the Add of stick, the Add of visible and the Remove of other; the Add and the
    // Remove that threw refreshed nothing.
    EXPECT_EQ(stick->calls, 3) << "every Add and Remove refreshes the mode";
}

} // namespace
