/*
 * Gives each offer test its own engine, network, advertising manager and finished offer, and
 * undoes the process-wide changes afterwards. SetUp clears the statics first and then builds
 * upwards, ending with the offer. A test scripts the provider through Video, calls RegisterManager
 * when the offer should find the manager, and drives the offer with Click and Run. What the offer
 * reports is collected in answers, skips and popups for the test to compare.
 */
#pragma once
// The offer buttons' fixture: a running engine with the UI kit, the network reachable, the advertising manager
// registered in the service locator over the advertising room's scripted provider (its rewarded module's
// readiness and show script set by each test), GUI roots and the shipped content for the no-internet pop-up, and
// one CancellableRewardVideoButton built as a screen's template builds it: the video button, the video icon,
// the waiting indicator (hidden), the countdown label and the skip button with its canvas group.

#include "bridge/JavaVmAttachment.h"
#include "bridge/ReachabilityHandler.h"
#include "engine/assets/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/runtime/Services.h"
#include "framework/runtime/SingletonRegistry.h"
#include "framework/runtime/ThreadDispatcher.h"
#include "game/services/screens/IGuiRoots.h"
#include "game/services/screens/PopupBase.h"
#include "game/ui/buttons/CancellableRewardVideoButton.h"
#include "game/ui/sound/SoundManager.h"
#include "monetization/ads/AdvertisingManager.h"
#include "monetization/mediation/QxMoPubManager.h"
#include "monetization/mediation/QxMoPubSettings.h"
#include "platform/java/JavaVm.h"
#include "platform/java/tarnkit/QxNetworkReachabilityPlugin.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/game/services/ShippedResources.h"
#include "tests/game/services/screens/TestGuiRoots.h"
#include "tests/monetization/ads/AdsFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace OfferTests {

using Gx::Gui::CancellableRewardVideoButton;
using Modules::General::Abstraction::AdActionResultType;
using Modules::Networking::NetworkStatus;

// SetUp creates the manager without registering it, so a test can also play the time before the
// manager is there. A derived fixture may put another manager in its place before registering.
class OfferTest : public Engine::Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        InternalSingleton::SingletonRegistryBase::ResetAll();
        // The player's settings go to memory for the length of the test. The store returned here
        // is the one in use before and must be put back in TearDown.
        previousStore = Engine::PlayerPrefs::SetStore(Engine::PrefsStore::InMemory());
        // Has to run before the Java side and the reachability handler are prepared below, because
        // it resets both.
        ResetStatics();
        Brindle::Testing::UseShippedResources();
        Modules::General::ThreadDispatcher::Initialize();
        Modules::General::JavaVmAttachment::Install();
        Platform::Java::JavaVm::Current()
            .ClassOf<Platform::Java::Tarnkit::QxNetworkReachabilityPlugin>()
            ->SetNetworkStatus(2);
        // Called for its effect: the handler is created here, after the plug-in has been given its
        // network status.
        Modules::Networking::ReachabilityHandler::Instance();

        Engine::GameObject* rootsObject = Make("Roots");
        roots = rootsObject->AddComponent<Brindle::Testing::TestGuiRoots>();
        roots->gui = Make("GuiRoot", rootsObject)->transform();
        roots->late = Make("LateGuiRoot", rootsObject)->transform();
        Gx::Services::GuiRoots::SetCurrent(roots);
        Make("SoundManager")->AddComponent<Modules::Sound::SoundManager>();
        // The event is static and the lambda holds this fixture, so TearDown has to clear the
        // event before the fixture is gone.
        Gx::Gui::PopupBase::OnShowPopup().Add(
            [this](Gx::Gui::PopupType type) { popups.push_back(Runtime::EnumName(type)); });

        manager = std::make_shared<Modules::Advertising::AdvertisingManager>();
        manager->Initialize({provider}, info, {abData, rewards}, {});

        MakeEventSystem();
        offer = MakeOffer();
    }
    // The static event and the current roots are cleared first, since they point into this fixture
    // and its scene. The scene is then destroyed while the manager is still alive, and the statics
    // go last.
    void TearDown() override {
        Gx::Gui::PopupBase::ResetStaticEventsForTests();
        Gx::Services::GuiRoots::SetCurrent(nullptr);
        UiTest::TearDown();
        manager.reset();
        ResetStatics();
        Modules::General::ThreadDispatcher::SetJavaVm(nullptr);
        Engine::PlayerPrefs::SetStore(previousStore);
        Engine::Resources::Reset();
        InternalSingleton::SingletonRegistryBase::ResetAll();
    }
    // Runs at both ends of a test, so that neither leftovers from an earlier test nor this test's
    // own state carry over.
    static void ResetStatics() {
        Modules::General::Services::ResetForTests();
        Modules::Advertising::AdvertisingManager::ResetForTests();
        Modules::Networking::ReachabilityHandler::ResetForTests();
        Modules::MoPub::QxMoPubManager::ResetForTests();
        Modules::MoPub::QxMoPubSettings::ResetForTests();
        Platform::Java::JavaVm::Current().ResetForTests();
    }

    // The manager registers, as the start-up queue's advertising step does.
    void RegisterManager() {
        // The offer finds the manager through the service locator, under its interface. Until this
        // is called, a click on the offer has no effect.
        Modules::General::Services::CreateServiceSingleton<Modules::General::Abstraction::IAdvertisingManager,
                                                           Modules::Advertising::AdvertisingManager>(manager);
    }

    CancellableRewardVideoButton* MakeOffer() {
        Engine::Canvas* canvas = MakeCanvas("Canvas");
        // Made inactive, so that the offer and its skip button wake at the end with their
        // references filled in.
        Engine::GameObject* object = Make("Offer", canvas->gameObject(), false);
        reward = MakeImage("Reward", canvas, Engine::Vector2(0, 0), Engine::Vector2(200, 100))
                     ->gameObject()
                     ->AddComponent<Engine::Button>();
        // MakeImage places the button under the canvas, so it is moved under the offer here. False
        // keeps its local position and scale as they were.
        reward->transform()->SetParent(object->transform(), false);
        video = Make("Video", object);
        loader = Make("Loader", object, false);
        label = Make("Counter", object)->AddComponent<Engine::Text>();
        // The tests expect this text again after a reset, and the countdown runs down from it.
        label->text = "9";
        Engine::GameObject* skipObject = Make("Skip", object);
        skipGroup = skipObject->AddComponent<Engine::CanvasGroup>();
        skipClick = skipObject->AddComponent<Engine::Button>();
        skip = skipObject->AddComponent<Gx::Gui::NoThanksButton>();
        skip->noThanksCanvasGroup = skipGroup;
        skip->noThanksButton = skipClick;
        auto* button = object->AddComponent<CancellableRewardVideoButton>();
        button->rewardButton = reward;
        button->videoImageComponent = video;
        button->advertisingLoaderComponent = loader;
        button->counter = label;
        button->skipButton = skip;
        object->SetActive(true);
        button->OnRewardedVideoButtonShow().Add(
            [this](CancellableRewardVideoButton& /*button*/, AdActionResultType result) {
                answers.push_back(Runtime::EnumName(result));
            });
        button->OnSkipButtonClick().Add([this] { ++skips; });
        // The placement given here is the one that turns up in the provider's recorded calls, as
        // in ShowVideo(result_tickets).
        button->Initialize("result_tickets");
        return button;
    }

    // Raises the event directly, past the pointer input and the interactable flag.
    void Click() { reward->onClick.Invoke(reward); }
    // Runs frames of 1/60 s for about `seconds` of game time.
    void Run(double seconds) {
        // The 0.5 rounds to the nearest frame, so Run(0.1) is 6 frames even if the product falls
        // slightly short of 6.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0 + 0.5); ++frame) {
            Frame();
        }
    }
    static void SetNetwork(NetworkStatus status) {
        Modules::Networking::ReachabilityHandler::Instance().SetNetworkStatus(status);
    }
    // The rewarded module's readiness and what it does when asked to show.
    void Video(bool ready, std::optional<AdsTests::ShowScript> script = std::nullopt) {
        // Both values are overwritten on each call: Video(false) also drops a script left by an
        // earlier call.
        provider->video->record.ready = ready;
        provider->video->record.script = script;
    }
    std::size_t Shows() const { return provider->video->record.calls.size(); }
    // The countdown as the player sees it: its text, or "-" while the label is switched off.
    std::string Countdown() const { return label->gameObject()->activeSelf() ? label->text : "-"; }

    // Held from SetUp to TearDown, which hands it back to PlayerPrefs.
    std::shared_ptr<Engine::PrefsStore> previousStore;
    // Shared with the manager, so a change to its record takes effect on the next click or frame
    // without building the manager again.
    std::shared_ptr<AdsTests::FakeAdProvider> provider = std::make_shared<AdsTests::FakeAdProvider>();
    std::shared_ptr<AdsTests::FakePlayerInfo> info = std::make_shared<AdsTests::FakePlayerInfo>();
    std::shared_ptr<Modules::Advertising::DefaultAdvertisingTestData> abData =
        std::make_shared<Modules::Advertising::DefaultAdvertisingTestData>();
    std::shared_ptr<AdsTests::FakeRewardData> rewards = std::make_shared<AdsTests::FakeRewardData>();
    std::shared_ptr<Modules::Advertising::AdvertisingManager> manager;
    // This pointer and the other raw ones below belong to the scene and are no longer valid once
    // UiTest::TearDown has run.
    Brindle::Testing::TestGuiRoots* roots = nullptr;
    CancellableRewardVideoButton* offer = nullptr;
    Engine::Button* reward = nullptr;
    Engine::GameObject* video = nullptr;
    Engine::GameObject* loader = nullptr;
    Engine::Text* label = nullptr;
    Engine::CanvasGroup* skipGroup = nullptr;
    Engine::Button* skipClick = nullptr;
    Gx::Gui::NoThanksButton* skip = nullptr;
    // Filled with the names of the results, in order of arrival, and never cleared by the fixture.
    // A test that loops over cases clears it itself.
    std::vector<std::string> answers;
    std::vector<std::string> popups;
    int skips = 0;
};

} // namespace OfferTests
