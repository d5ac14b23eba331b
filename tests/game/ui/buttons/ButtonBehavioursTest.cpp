// The buttons' small behaviours on a live UI: the press, release and idle scale (with one breathing loop however
// often it is re-evaluated, and the breathing that follows the interactable flag), the click haptic and the
// player's switch, the animation bool written only on change, the two looks of an available button, the
// network-following look, the price button, and the spinner that turns per frame.

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/math/Quaternion.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/tween/Tweens.h"
#include "framework/runtime/SingletonRegistry.h"
#include "game/services/DataHub.h"
#include "game/services/ServicesHub.h"
#include "game/ui/buttons/Buttons.h"
#include "platform/haptics/HapticPlayer.h"
#include "tests/game/ui/buttons/OfferFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace OfferTests {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using Platform::HapticPlayer;
using Platform::HapticType;
using State = ButtonScaleBehaviour::ButtonScaleState;

// The size goes to x and y while z stays 1, so a step scales the flat button evenly without
// touching its depth. Every call makes a separate asset, so two steps of the same size can still
// be changed on their own.
std::shared_ptr<ScaleData> Step(float size, float duration) {
    auto data = Engine::ScriptableObject::CreateInstance<ScaleData>();
    data->scale = Vector3(size, size, 1.0F);
    data->duration = duration;
    return data;
}

// The scale behaviours and looks reuse the offer fixture for its UI, network and hub; the offer it builds is
// left alone.
class ButtonBehavioursTest : public OfferTest {
protected:
    // A scaled button, made once the fixture's own skip button has faded in, so that its tweens are the only ones.
    ButtonScaleBehaviour* MakeScaled(bool idle) {
        // Run(0.2) is 12 frames. With less, the skip button's fade could still be among the active
        // tweens, and the checks below that count exactly one or zero would be wrong.
        Run(0.2);
        Engine::Canvas* canvas = MakeCanvas("ScaledCanvas", 1);
        Engine::GameObject* object = MakeImage("Scaled", canvas, Vector2(0, 300), Vector2(200, 100))->gameObject();
        // A component added to an active object wakes inside AddComponent, before its fields are
        // filled. Keeping the object inactive until the end lets the scale behaviour wake with its
        // button and its four steps in place.
        object->SetActive(false);
        scaledButton = object->AddComponent<Engine::Button>();
        auto* scale = object->AddComponent<ButtonScaleBehaviour>();
        scale->pointerDownScaleData = Step(0.9F, 0.1F);
        scale->pointerUpScaleData = Step(1.0F, 0.1F);
        // The two idle steps take half a second each between 1.0 and 1.1, so one breath lasts a
        // second. The timings in the tests below follow from these numbers.
        scale->scaleUpIdleData = Step(1.1F, 0.5F);
        scale->scaleDownIdleData = Step(1.0F, 0.5F);
        scale->enableIdleAnimation = idle;
        object->SetActive(true);
        return scale;
    }
    // Reading x alone is enough, because Step gives x and y the same size.
    float Size(const Engine::Component* component) const { return component->transform()->localScale().x; }

    // Set by MakeScaled and null until then. The scene object owns the button; this is a plain
    // reference for tests that flip its interactable flag.
    Engine::Button* scaledButton = nullptr;
};

TEST_F(ButtonBehavioursTest, APressScalesDownAndTheReleaseScalesBackThenTheBreathingResumes) {
    ButtonScaleBehaviour* scale = MakeScaled(true);
    EXPECT_EQ(scale->CurrentState(), State::AnimatingIdle);
    // Run(0.25) is 15 frames, half of the 0.5 s step up from 1.0 to 1.1, which gives 1.05.
    Run(0.25);
    EXPECT_NEAR(Size(scale), 1.05F, 0.01F) << "half way up the first breath";

    // The point is the centre at which MakeScaled placed the image. The press is picked up when
    // the next frame runs, so a Frame must come before the state is read.
    input->Press(ScreenPoint(Vector2(0, 300)));
    Frame();
    EXPECT_EQ(scale->CurrentState(), State::AnimatingPointerDown);
    // Twice the 0.1 s of the press step, so the scale has settled at 0.9. The state is then None
    // rather than idle, because the finger is still down and the breathing waits for the release.
    Run(0.2);
    EXPECT_NEAR(Size(scale), 0.9F, 1e-4F);
    EXPECT_EQ(scale->CurrentState(), State::None);

    input->Release();
    Frame();
    EXPECT_EQ(scale->CurrentState(), State::AnimatingPointerUp);
    Run(0.1);
    EXPECT_EQ(scale->CurrentState(), State::AnimatingIdle) << "the release's end starts the breathing";
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 1);
    // The breath began somewhere inside the previous run, so its exact phase is not known here.
    // The check therefore asks just for a clear rise above 1.0 and not for 1.05.
    Run(0.25);
    EXPECT_GT(Size(scale), 1.02F);
}

TEST_F(ButtonBehavioursTest, OnlyOneBreathingLoopRunsHoweverOftenTheButtonIsReenabledOrItsFlagsFlip) {
    ButtonScaleBehaviour* scale = MakeScaled(true);
    // Breathing goes on while not interactable: each flip of the flag re-evaluates the idle.
    scale->disableIfNotInteractable = false;
    // A round goes through three ways of re-evaluating the idle: the enabled flag, the idle block
    // and the interactable flag. The last one is false, true, false over the rounds, so the loop
    // ends on a non-interactable button that must still breathe.
    for (int round = 0; round < 3; ++round) {
        // The qualified name picks the component's own enabled flag from the base class; the
        // behaviour's switch SetIsEnabled is tried in the next test.
        scale->Behaviour::SetEnabled(false);
        scale->Behaviour::SetEnabled(true);
        scale->SetIsIdleBlocked(true);
        scale->SetIsIdleBlocked(false);
        scaledButton->SetInteractable(round % 2 != 0);
        Frame();
    }
    EXPECT_EQ(scale->CurrentState(), State::AnimatingIdle);
    // A loop left behind by any of the restarts above would show up here as a second tween.
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 1);
    // One loop breathes on its own path: at the top after half a second, at rest after one.
    Run(0.5);
    // The last restart may lie about a frame back. A frame moves the breath by 0.1 / 30 on
    // average, about 0.003, which the tolerance of 0.01 covers.
    EXPECT_NEAR(Size(scale), 1.1F, 0.01F);
    Run(0.5);
    EXPECT_NEAR(Size(scale), 1.0F, 0.01F);
}

TEST_F(ButtonBehavioursTest, TheBreathingStopsInTheFrameAfterTheButtonTurnsNonInteractableAndResumesAfterIt) {
    ButtonScaleBehaviour* scale = MakeScaled(true);
    // disableIfNotInteractable keeps its default here, unlike in the previous test, so the flag
    // does stop the breathing.
    scaledButton->SetInteractable(false);
    EXPECT_EQ(scale->CurrentState(), State::AnimatingIdle) << "the flag is read once per frame";
    Frame();
    EXPECT_EQ(scale->CurrentState(), State::None);
    // The count shows that the loop itself has ended, not just that the state was set to None
    // while a tween goes on scaling.
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
    EXPECT_FALSE(scale->InteractionActive());

    scaledButton->SetInteractable(true);
    Frame();
    EXPECT_EQ(scale->CurrentState(), State::AnimatingIdle);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 1);

    scale->SetIsEnabled(false);
    EXPECT_EQ(scale->CurrentState(), State::None) << "switching the behaviour off stops it at once";
    input->Press(ScreenPoint(Vector2(0, 300)));
    Frame();
    EXPECT_EQ(scale->CurrentState(), State::None) << "and a press does not scale it";
}

TEST_F(ButtonBehavioursTest, WithoutAButtonTheScaleBehaviourSwitchesItselfOff) {
    // The object is active and has no button, so the behaviour wakes and gives up within
    // AddComponent. That is why the result can be read without running a frame.
    auto* scale = Make("Plain")->AddComponent<ButtonScaleBehaviour>();
    EXPECT_FALSE(scale->enabled());
    EXPECT_FALSE(scale->InteractionActive());
}

TEST_F(ButtonBehavioursTest, AClickPlaysTheHapticKindUnlessHapticsAreSwitchedOffAndNotWhileDisabled) {
    Engine::Canvas* canvas = MakeCanvas("HapticCanvas", 1);
    Engine::GameObject* object = MakeImage("Haptic", canvas, Vector2(0, -300), Vector2(200, 100))->gameObject();
    // The button sits on a child while the vibration sits on the parent and is never handed the
    // button, so it has to find it below itself. The child is made first, since the vibration
    // wakes as soon as it is added.
    auto* click = Make("Inner", object)->AddComponent<Engine::Button>();
    auto* vibration = object->AddComponent<ButtonVibration>();
    vibration->hapticType = HapticType::MediumImpact;
    auto vibrations = Gx::Services::ServicesHub::Instance().VibrationService();
    struct Case {
        bool disabledInSettings;
        bool componentEnabled;
        std::vector<HapticType> played;
    };
    const Case cases[] = {
        {false, true, {HapticType::MediumImpact}},
        {true, true, {}},
        {false, false, {}},
    };
    // One component serves all three cases, so each case sets both switches and inherits nothing
    // from the one before.
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.disabledInSettings) + std::to_string(test.componentEnabled));
        vibrations->SetIsVibrationDisabled(test.disabledInSettings);
        vibration->Behaviour::SetEnabled(test.componentEnabled);
        // Clearing the delay of this haptic kind and letting two seconds pass keeps the previous
        // case's click from holding back this one. An empty result then comes from the switches.
        vibrations->ResetVibrationDelay(HapticType::MediumImpact);
        Run(2.0);
        // The played list is shared by the whole process and has to be emptied before the click
        // that is measured.
        HapticPlayer::ClearPlayed();
        click->onClick.Invoke(click);
        std::vector<HapticType> played;
        for (const auto& record : HapticPlayer::Played()) {
            played.push_back(record.type);
        }
        // Comparing the whole list also catches a haptic that is played twice for one click.
        EXPECT_EQ(played, test.played);
    }
}

TEST_F(ButtonBehavioursTest, TheAnimationBoolWritesOnlyAChangedValueAndCanStartTrue) {
    auto controller = Engine::ScriptableObject::CreateInstance<Engine::AnimatorController>();
    Engine::AnimatorParameter on;
    on.name = "On";
    on.type = Engine::AnimatorParameterType::Bool;
    controller->parameters.push_back(on);
    Engine::AnimatorState idle;
    idle.name = "Idle";
    controller->states.push_back(idle);
    // The fields are filled after AddComponent has already woken the component on an active
    // object. TrueOnStart still counts, because the value is written when the first frame starts
    // the component, hence the Frame before the first checks.
    const auto make = [&controller](const std::string& name, bool trueOnStart) {
        Engine::GameObject* object = Make(name);
        object->AddComponent<Engine::Animator>()->SetController(controller);
        auto* flag = object->AddComponent<AnimationBool>();
        flag->triggerName = "On";
        flag->TrueOnStart = trueOnStart;
        return std::make_pair(object->GetComponent<Engine::Animator>(), flag);
    };
    auto [plainAnimator, plain] = make("Plain", false);
    auto [startAnimator, starting] = make("Starting", true);
    Frame();
    EXPECT_FALSE(plainAnimator->GetBool("On"));
    EXPECT_TRUE(startAnimator->GetBool("On"));

    // Something else moves the parameter: a Set with the value last written leaves it as it is.
    plainAnimator->SetBool("On", true);
    // The component's last value is false, so this Set writes nothing and the true put in from
    // outside survives.
    plain->Set(false);
    EXPECT_TRUE(plainAnimator->GetBool("On"));
    // Here the value changes from false to true and is written. The animator is then moved to
    // false behind the component's back, and the repeated Set(true) leaves it there.
    plain->Set(true);
    plainAnimator->SetBool("On", false);
    plain->Set(true);
    EXPECT_FALSE(plainAnimator->GetBool("On"));
    // Going through false makes the following true a change again, so it reaches the animator.
    // This is how a caller can force a value that something else has overwritten.
    plain->Set(false);
    plain->Set(true);
    EXPECT_TRUE(plainAnimator->GetBool("On"));
}

TEST_F(ButtonBehavioursTest, AnAvailableButtonSwitchesItsLooksRestartsItsAnimationAndOnlyItsLiveButtonClicks) {
    const auto gui = Brindle::Data::DataHub::Instance().Gui();
    ASSERT_NE(gui, nullptr);
    Engine::GameObject* object = Make("Available", nullptr, false);
    auto* live = Make("Live", object)->AddComponent<Engine::Button>();
    auto* animator = live->gameObject()->AddComponent<Engine::Animator>();
    // The bouncing controller gives the animator a running animation, without which the restart
    // checked further down could not be told from standing still.
    gui->SetButtonBounceActive(animator, true);
    auto* dead = Make("Dead", object)->AddComponent<Engine::Button>();
    auto* liveLabel = Make("LiveLabel", object)->AddComponent<Engine::Text>();
    auto* deadLabel = Make("DeadLabel", object)->AddComponent<Engine::Text>();
    auto* button = object->AddComponent<Gx::Gui::AvailableButton>();
    button->availableButton = live;
    button->nonAvailableButton = dead;
    button->availableLabel = liveLabel;
    button->nonAvailableLabel = deadLabel;
    object->SetActive(true);
    int clicks = 0;
    button->OnClick().Add([&clicks] { ++clicks; });

    EXPECT_FALSE(live->gameObject()->activeSelf()) << "unavailable from the start";
    EXPECT_TRUE(dead->gameObject()->activeSelf());
    button->SetAvailable(true);
    EXPECT_TRUE(live->gameObject()->activeSelf());
    EXPECT_FALSE(dead->gameObject()->activeSelf());
    // The check that time has moved past 0.3 comes first, so that the 0 read afterwards proves a
    // restart.
    Run(0.5);
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.3F);
    // Available is already true, yet the call is not skipped: repeating it restarts the animation.
    // No frame runs before the next check, so the time is compared with exactly 0.
    button->SetAvailable(true);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0F) << "back to its default state";

    button->SetText("120");
    EXPECT_EQ(liveLabel->text, "120");
    EXPECT_EQ(deadLabel->text, "120");
    // Both click events are raised by hand, which works on the hidden button too. One count from
    // two clicks means that the non-available button is not connected to OnClick.
    live->onClick.Invoke(live);
    dead->onClick.Invoke(dead);
    EXPECT_EQ(clicks, 1);
    button->Behaviour::SetEnabled(false);
    live->onClick.Invoke(live);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonBehavioursTest, TheAdsButtonFollowsTheNetworkWhileEnabledAndItsDownloadingLook) {
    Engine::GameObject* object = Make("Ads", nullptr, false);
    auto* ads = Make("AdsButton", object)->AddComponent<Engine::Button>();
    Engine::GameObject* normal = Make("Normal", object);
    Engine::GameObject* downloading = Make("Downloading", object);
    Engine::GameObject* online = Make("Online", object);
    Engine::GameObject* offline = Make("Offline", object);
    auto* checker = object->AddComponent<Gx::Gui::AdsButtonInternetChecker>();
    checker->adsButton = ads;
    checker->adsVisualButtonContainer = normal;
    checker->downloadingAdsVisualButtonContainer = downloading;
    checker->availableInternetIcon = online;
    checker->unavailableInternetIcon = offline;
    // Set before the object is activated, so that the checker finds no network at the moment it
    // wakes.
    SetNetwork(NetworkStatus::NotReachable);
    object->SetActive(true);
    // Three digits: online icon, offline icon, button interactable. "101" is the reachable look
    // and "010" the unreachable one.
    const auto look = [&] {
        return std::to_string(online->activeSelf()) + std::to_string(offline->activeSelf()) +
               std::to_string(ads->interactable());
    };
    EXPECT_EQ(look(), "010") << "set when it wakes";
    // The first status differs from the one set above and each later one from its predecessor, so
    // every step is a real change. Mobile data and Wi-Fi give the same look, and no frame is
    // needed for it to follow.
    for (const auto& [status, expected] :
         std::vector<std::pair<NetworkStatus, std::string>>{{NetworkStatus::ReachableViaWwan, "101"},
                                                            {NetworkStatus::NotReachable, "010"},
                                                            {NetworkStatus::ReachableViaWiFi, "101"}}) {
        SetNetwork(status);
        EXPECT_EQ(look(), expected) << static_cast<int>(status);
    }
    checker->Behaviour::SetEnabled(false);
    SetNetwork(NetworkStatus::NotReachable);
    EXPECT_EQ(look(), "101") << "a disabled checker does not follow";

    // The call works although the checker is disabled, since it is made directly and not through
    // the network event. It swaps the two containers and locks the button; ending the download
    // swaps them back and unlocks it, here with the network still at NotReachable.
    checker->SetDownloadingVideoState(true);
    EXPECT_FALSE(normal->activeSelf());
    EXPECT_TRUE(downloading->activeSelf());
    EXPECT_FALSE(ads->interactable());
    checker->SetDownloadingVideoState(false);
    EXPECT_TRUE(normal->activeSelf());
    EXPECT_FALSE(downloading->activeSelf());
    EXPECT_TRUE(ads->interactable());
}

TEST_F(ButtonBehavioursTest, ThePriceButtonWritesEveryLabelSwitchesItsLookAndPassesItsClick) {
    Engine::GameObject* object = Make("Price");
    auto* pay = Make("Pay", object)->AddComponent<Engine::Button>();
    auto* buy = object->AddComponent<Gx::Gui::BuyTicketsButton>();
    buy->payButton = pay;
    // Two labels, so that a counter written to the first one alone would fail.
    for (const char* name : {"Label0", "Label1"}) {
        buy->counterLabels.emplace_back(Make(name, object)->AddComponent<Engine::Text>());
    }
    buy->activeVisual = Make("Active", object);
    buy->inactiveVisual = Make("Inactive", object);
    buy->SetCounter("1.5K");
    for (const auto& label : buy->counterLabels) {
        EXPECT_EQ(label->text, "1.5K");
    }
    buy->SetVisual(false);
    EXPECT_FALSE(buy->activeVisual->activeSelf());
    EXPECT_TRUE(buy->inactiveVisual->activeSelf());
    buy->SetVisual(true);
    EXPECT_TRUE(buy->activeVisual->activeSelf());
    EXPECT_FALSE(buy->inactiveVisual->activeSelf());
    int clicks = 0;
    // The callback is kept in a variable because the same object has to be given to both
    // AddListener and RemoveListener for the removal to find it.
    const Gx::Gui::BuyTicketsButton::ClickCallback count([&clicks] { ++clicks; });
    buy->AddListener(count);
    pay->onClick.Invoke(pay);
    buy->RemoveListener(count);
    pay->onClick.Invoke(pay);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonBehavioursTest, TheSpinnerTurnsByItsSpeedEveryFrameWhateverTheFrameRate) {
    struct Case {
        double frameSeconds;
        double seconds;
        float degrees;
    };
    // Speed 6: a full turn a second at 60 frames a second, half a turn at 30.
    const Case cases[] = {{1.0 / 60.0, 0.25, 90.0F}, {1.0 / 30.0, 0.5, 90.0F}, {1.0 / 30.0, 0.3, 54.0F}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.frameSeconds * test.seconds);
        Engine::GameObject* object = Make("Spinner");
        auto* spinner = object->AddComponent<Spinner>();
        spinner->speed = 6.0F;
        // The starting rotation is read after this frame, so whatever the first frame does is left
        // out of the measured angle.
        Frame(test.frameSeconds); // its first frame starts it
        const Engine::Quaternion start = object->transform()->localRotation();
        // Adding 0.5 rounds to the nearest frame count; a quotient that falls just short of 15
        // would otherwise be cut to 14 and lose 6 degrees.
        for (int frame = 0; frame < static_cast<int>(test.seconds / test.frameSeconds + 0.5); ++frame) {
            Frame(test.frameSeconds);
        }
        // Angle returns the smaller angle between two rotations, without a sign and at most 180
        // degrees. The expected turns must stay below that, and the direction is not checked.
        EXPECT_NEAR(Engine::Quaternion::Angle(start, object->transform()->localRotation()), test.degrees, 0.05F);
        EXPECT_NEAR(object->transform()->localEulerAngles().x, 0.0F, 1e-3F) << "about its forward axis only";
        spinner->Hide();
        EXPECT_FALSE(object->activeSelf());
        spinner->Show();
        EXPECT_TRUE(object->activeSelf());
        // Removed at once so that the next case starts with a single spinner.
        Engine::Object::DestroyImmediate(object);
    }
}

} // namespace
} // namespace OfferTests
