/*
 * Grinds the bat of level 1 under each control mode and checks the controls on it, its measured
 * progress and the rules that end a grind. BuildLevel prepares the remote mode, then the stick,
 * then the level, and last subscribes to the finish and loading events, whose handlers fill
 * finishes and loaded. From there a test either moves the stick and runs frames, as in
 * SweepUntilFinished, or raises grind events itself to reach one rule directly. The fixture lives
 * through all cases of a test, so the loops clear the records and dispose of the level themselves.
 */
#include "engine/core/math/Mathf.h"
#include "engine/render/MeshRenderer.h"
#include "game/play/controls/AutoAttackAngle.h"
#include "game/play/controls/AutoRotation.h"
#include "game/play/controls/StickGrindableMover.h"
#include "game/play/controls/StickRoller.h"
#include "game/play/grinding/GrindControlMode.h"
#include "game/play/grinding/GrindableRoot.h"
#include "game/play/grinding/GrindingController.h"
#include "game/play/grinding/grinders/Grinder.h"
#include "game/play/grinding/limit/GrindLimitBlink.h"
#include "game/play/grinding/limit/GrindLimitLineHelper.h"
#include "game/play/grinding/progress/GrindProgress.h"
#include "game/services/DataHub.h"
#include "game/services/ServicesHub.h"
#include "game/services/abtest/ControlModeExtension.h"
#include "runtime/EnumInfo.h"
#include "tests/game/play/LevelFixture.h"
#include "tests/game/play/controls/AbTestRecord.h"
#include "tests/game/play/controls/FakeStick.h"

#include <cmath>
#include <memory>
#include <vector>

namespace Brindle::Grinding {
namespace {

using Gx::Services::AbTest::ControlMode;
using Progress::GrindProgress;
using Services::Events::GameEvent;
using Services::Events::GrindFinishEventInfo;

// Level 1 of the shipped content (a default level: the bat on the purple grinder) in a given control mode, with a
// stick the test moves, and the grind's finish events recorded.
class GrindControlsTest : public Testing::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        abTest = Testing::AbTestServiceOfRecord::Register();
    }
    // The override is static and would carry over into the next test if it were not cleared. The
    // locator is emptied last, after the level service has been released, so the A/B service is
    // still registered while the level goes down.
    void TearDown() override {
        GrindControlMode::SetOverride(std::nullopt);
        LevelFixture::TearDown();
        Modules::General::Services::ResetForTests();
    }

    // The remote record's control mode: the controls and the stick registry follow it.
    void BuildLevel(ControlMode mode) {
        // The mode has to be in the record before the level is built, since the controls are
        // chosen from it.
        abTest->data->controlMode = mode;
        // The stick of the mode's kind: the other kind is hidden and hands the controls nothing.
        if (stick != nullptr) {
            // Destroying the old stick at once runs its OnDestroy, which takes it out of the stick
            // registry before the new one is added.
            Engine::Object::DestroyImmediate(stick->gameObject());
        }
        // The object is made inactive so that the stick does not wake yet. Its mode must be set
        // first, because Awake registers it and the registry files it by kind; SetActive then
        // wakes it.
        auto* stickObject = Make("Stick", nullptr, false);
        stick = stickObject->AddComponent<Testing::FakeStick>();
        stick->mode = Gx::Services::AbTest::ControlModeExtension::GetInputMode(mode);
        stickObject->SetActive(true);
        level = Build("a1", 1);
        // The ASSERT macros work only in functions that return nothing, so BuildLevel hands its
        // results over in fields.
        ASSERT_NE(level, nullptr);
        grinding = Level::LevelControllerExtension::GetGrindingController(*level);
        ASSERT_NE(grinding, nullptr);
        ASSERT_NE(grinding->Grinder(), nullptr);
        root = grinding->ActiveGrindable();
        ASSERT_NE(root, nullptr);
        auto& events = Gx::Services::ServicesHub::Instance().GameEventService()->GetGrindEvents();
        // Every call adds both handlers to the same shared event service. They are bound to the
        // level as their owner, and the later cases, which expect exactly one finish, rely on the
        // handlers of disposed levels staying silent.
        events.GrindFinished.Add(GameEvent<const GrindFinishEventInfo&>::Handler(
                                     [this](const GrindFinishEventInfo& info) { finishes.push_back(info); }),
                                 Engine::Ref<Engine::Object>(level));
        events.GrindableLoadedInCannon.Add(GameEvent<>::Handler([this] { ++loaded; }),
                                           Engine::Ref<Engine::Object>(level));
    }

    // Holds the finger down and circles the stick at full power, one turn a second, until the grind finishes or
    // the frames run out; answers the frames it took.
    int SweepUntilFinished(int frames) {
        stick->touching = true;
        stick->power = 1.0F;
        for (int frame = 0; frame < frames; ++frame) {
            // Six degrees a frame make a full circle in 60 frames: frame 0 points to (1, 0), and
            // frame 15, at 90 degrees, to about (0, 1).
            const float angle = static_cast<float>(frame) * 6.0F * Engine::Mathf::Deg2Rad;
            stick->direction = {std::cos(angle), std::sin(angle)};
            Frame();
            // The list must be empty before the sweep starts, or the sweep would stop after its
            // first frame. The stick is still touching when the method returns.
            if (!finishes.empty()) {
                return frame + 1;
            }
        }
        return frames;
    }

    std::shared_ptr<Testing::AbTestServiceOfRecord> abTest;
    Testing::FakeStick* stick = nullptr;
    Level::LevelController* level = nullptr;
    GrindingController* grinding = nullptr;
    GrindableRoot* root = nullptr;
    std::vector<GrindFinishEventInfo> finishes;
    int loaded = 0;
};

// The four modes differ in two independent ways: who tilts the grindable, and whether it turns by
// itself. AutoRotate is the mixed case, with the stick controls and the rotation together.
TEST_F(GrindControlsTest, EveryControlModeGrindsTheBatToItsFinishAndMeasuresItsProgressFromTheParts) {
    struct Case {
        ControlMode mode;
        bool stickControls; // mover and roller, else the automatic tilt
        bool autoRotation;
    };
    for (const Case c :
         {Case{ControlMode::InvisibleStick, true, false}, Case{ControlMode::VisibleStick, true, false},
          Case{ControlMode::AutoRotate, true, true}, Case{ControlMode::AutoRotateAndTilt, false, true}}) {
        SCOPED_TRACE(Runtime::EnumName(c.mode));
        finishes.clear();
        loaded = 0;
        BuildLevel(c.mode);
        EXPECT_EQ(root->GetComponent<Controls::StickGrindableMover>() != nullptr, c.stickControls);
        EXPECT_EQ(root->GetComponent<Controls::StickRoller>() != nullptr, c.stickControls);
        EXPECT_EQ(root->GetComponent<Controls::AutoAttackAngle>() != nullptr, !c.stickControls);
        EXPECT_EQ(root->AutoRotationRoot()->GetComponent<AutoRotation>() != nullptr, c.autoRotation);

        const auto data = Data::DataHub::Instance().Grindables()->Get(root->Type());
        // Both parts are measured before any frame has run; these values are the base for all
        // losses computed below.
        const float cutAtStart = GrindProgress::MeasurePart(root->MeshFilterToCut());
        const float saveAtStart = GrindProgress::MeasurePart(root->MeshFilterToSave());
        // The grindable comes in from out of view; nothing is ground before the finger goes down.
        for (int i = 0; i < 20; ++i) {
            Frame();
        }
        EXPECT_NEAR(GrindProgress::MeasurePart(root->MeshFilterToCut()), cutAtStart, 1e-6F);
        // At 6 degrees a frame, 900 frames allow fifteen turns of the stick. If the grind is not
        // over by then, the next assertion fails on an empty list.
        SweepUntilFinished(900);
        ASSERT_EQ(finishes.size(), 1U);

        // The finish carries the grindable's progress, which is what the parts lost against the record's volumes.
        const GrindProgress& progress = *GrindableRootExtension::GetProgress(*root);
        EXPECT_FLOAT_EQ(finishes[0].CorrectProgress, progress.CorrectProgress());
        EXPECT_FLOAT_EQ(finishes[0].IncorrectProgress, progress.IncorrectProgress());
        const float saveLost = saveAtStart - GrindProgress::MeasurePart(root->MeshFilterToSave());
        // The record holds two volumes for the part to save, one for the stick controls and one
        // for the automatic tilt. The same loss therefore gives a different progress in the two
        // kinds of mode.
        const float volumeToSave = c.stickControls ? data->ManualVolumeToSave() : data->AutoRotateAndTiltVolumeToSave();
        // Progress is the lost measure divided by the record's volume and held between 0 and 1: a
        // loss of 0.3 against a volume of 0.6 gives 0.5, and a loss of 0.9 gives 1.
        EXPECT_NEAR(progress.IncorrectProgress(), Engine::Mathf::Clamp01(saveLost / volumeToSave), 1e-4F);
        const float cutLost = cutAtStart - GrindProgress::MeasurePart(root->MeshFilterToCut());
        // Only an upper bound is checked here: correct progress may stay below the share that was
        // cut away, but must not exceed it.
        EXPECT_LE(progress.CorrectProgress(), cutLost / data->VolumeToCut() + 1e-4F);
        if (c.stickControls) {
            // The stick controls finish when the total reaches 1.
            EXPECT_GE(progress.CorrectProgress() + progress.IncorrectProgress(), 1.0F - 1e-6F);
            // An angle below 0 means that no tilt has been reported, which is the state in which
            // the total may end the grind.
            EXPECT_LT(grinding->AutoAttackAngle(), 0.0F);
        } else {
            // The automatic tilt finishes at its limit angle.
            EXPECT_GE(grinding->AutoAttackAngle(), data->AutoAttackAngleLimit());
        }

        // After the finish nothing grinds on, the limit goes off and the part to save no longer blinks.
        const float cutAtFinish = GrindProgress::MeasurePart(root->MeshFilterToCut());
        EXPECT_FALSE(grinding->Grinder()->enabled());
        EXPECT_EQ(root->GrindLimitBlink(), nullptr);
        for (auto* renderer : root->GetComponentsInChildren<Engine::MeshRenderer>()) {
            for (const auto& material : renderer->sharedMaterials()) {
                EXPECT_FALSE(material->IsKeywordEnabled(Limit::GrindLimitLineHelper::LimitZone));
            }
        }
        // The show-off at the demo anchor takes 1.05 s; then the grindable goes into the cannon in 1.16 s.
        for (int i = 0; i < 70 + 72; ++i) {
            Frame();
        }
        // At 60 frames a second the two moves need about 63 and 70 frames, so the 142 frames run
        // past both. The cut part must have lost nothing on the way, and the finish must not have
        // been raised again.
        EXPECT_NEAR(GrindProgress::MeasurePart(root->MeshFilterToCut()), cutAtFinish, 1e-6F);
        EXPECT_EQ(loaded, 1);
        EXPECT_EQ(finishes.size(), 1U);
        stick->touching = false;
        levelService->DisposeActiveLevel();
        Frame();
    }
}

// The components are checked right after each override with no frame between, so the swap has to
// take effect within the call.
TEST_F(GrindControlsTest, ChangingTheControlModeWhileGrindingSwapsTheControlsUntilTheGrindFinishes) {
    BuildLevel(ControlMode::InvisibleStick);
    GrindControlMode::SetOverride(ControlMode::AutoRotateAndTilt);
    EXPECT_EQ(root->GetComponent<Controls::StickRoller>(), nullptr);
    EXPECT_NE(root->GetComponent<Controls::AutoAttackAngle>(), nullptr);
    EXPECT_NE(root->AutoRotationRoot()->GetComponent<AutoRotation>(), nullptr);
    GrindControlMode::SetOverride(ControlMode::AutoRotate);
    EXPECT_NE(root->GetComponent<Controls::StickRoller>(), nullptr);
    EXPECT_EQ(root->GetComponent<Controls::AutoAttackAngle>(), nullptr);
    SweepUntilFinished(900);
    ASSERT_EQ(finishes.size(), 1U);
    // The grind is over, so this change must leave the controls of AutoRotate in place.
    GrindControlMode::SetOverride(ControlMode::AutoRotateAndTilt);
    EXPECT_NE(root->GetComponent<Controls::StickRoller>(), nullptr);
    EXPECT_EQ(root->GetComponent<Controls::AutoAttackAngle>(), nullptr);
}

// The rules are set off by raising the events directly, without moving the stick or running
// frames, so each case tests one rule apart from the actual cutting.
TEST_F(GrindControlsTest, TheFinishRulesFollowTheTiltTheProgressAndTheLiftedFinger) {
    auto& events = Gx::Services::ServicesHub::Instance().GameEventService()->GetGrindEvents();
    // Level 1 grinds the bat: its record's tilt at which the automatic tilt ends the grind.
    const float limit = Data::DataHub::Instance().Grindables()->Get(GrindableType::Bat)->AutoAttackAngleLimit();
    // The lifted-finger cases report tilts of 35 and 34. With a limit above 36 neither can end the
    // grind by the tilt rule, so a finish there comes from lifting the finger.
    ASSERT_GT(limit, 36.0F);
    struct Case {
        const char* name;
        std::function<void()> act;
        bool finishes;
    };
    const std::vector<Case> cases{
        {"a total of 1 with no tilt reported", [&] { events.ChangeProgress(1.0F); }, true},
        {"a total below 1", [&] { events.ChangeProgress(0.99F); }, false},
        {"a total of 1 after the tilt began",
         [&] {
             // Once a tilt has been reported, the total no longer decides: 1.2 would end the grind
             // on its own, but does not after an angle of 5.
             events.ChangeGrindAutoAttackAngle(5.0F);
             events.ChangeProgress(1.2F);
         },
         false},
        {"the tilt at its limit", [&] { events.ChangeGrindAutoAttackAngle(limit); }, true},
        {"the tilt a degree short of its limit", [&] { events.ChangeGrindAutoAttackAngle(limit - 1.0F); }, false},
        {"the finger lifted at the tolerance angle",
         [&] {
             // The tolerance is reached at exactly 35, as this case finishes and the one with 34
             // does not.
             events.ChangeGrindAutoAttackAngle(35.0F);
             events.EndTouch();
         },
         true},
        {"the finger lifted below it with no progress",
         [&] {
             events.ChangeGrindAutoAttackAngle(34.0F);
             events.EndTouch();
         },
         false},
        {"a second total after the finish",
         [&] {
             // The first total ends the grind; the second is higher still but must not add another
             // finish to the list.
             events.ChangeProgress(1.0F);
             events.ChangeProgress(1.5F);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        finishes.clear();
        BuildLevel(ControlMode::InvisibleStick);
        // The events may be raised only after BuildLevel, which creates the level that reacts to
        // them and adds the handler that records the finish.
        c.act();
        // No frame has run since the events, so the finish must be raised within the event call
        // itself.
        EXPECT_EQ(finishes.size(), c.finishes ? 1U : 0U);
        levelService->DisposeActiveLevel();
        Frame();
    }
}

TEST_F(GrindControlsTest, ReleasingAndRestoringTheActiveGrindableRefusesWhatIsNotThere) {
    BuildLevel(ControlMode::InvisibleStick);
    // Releasing hands the root back and leaves it alive, so the same root can be made active again
    // at the end of the test.
    EXPECT_EQ(grinding->ReleaseActiveGrindable(), root);
    EXPECT_EQ(grinding->ActiveGrindable(), nullptr);
    try {
        grinding->ReleaseActiveGrindable();
        ADD_FAILURE() << "no error";
    } catch (const Runtime::InvalidOperationError&) {
    }
    try {
        grinding->SetActiveGrindable(nullptr);
        ADD_FAILURE() << "no error";
    } catch (const Runtime::ArgumentNullError& error) {
        // The error is caught by hand because its parameter name is checked too, which
        // EXPECT_THROW alone would not do.
        EXPECT_EQ(error.ParamName(), "grindableRoot");
    }
    // A rule that fires with nothing active finishes nothing.
    Gx::Services::ServicesHub::Instance().GameEventService()->GetGrindEvents().ChangeProgress(1.0F);
    // A total of 1 would normally end the grind, so the empty list shows that the rule does
    // nothing without an active grindable.
    EXPECT_TRUE(finishes.empty());
    grinding->SetActiveGrindable(root);
    EXPECT_EQ(grinding->ActiveGrindable(), root);
}

} // namespace
} // namespace Brindle::Grinding
