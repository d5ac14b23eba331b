// The shooting-gallery screen's parts over the hub's services: the power arrow for a table of powers, the boss
// shots counter and its delayed number, the keys row with flights that overlap, and the screen's press, reload
// and camera-mode button. (The first-run cannon unlock reads the hub's one shop, whose catalogue lives for the
// whole run, so it is not checked here, where other screens may have unlocked a cannon before.)

#include "engine/particles/ParticleSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/play/shooting/CannonPower.h"
#include "game/play/targets/TargetDef.h"
#include "game/services/ServicesHub.h"
#include "game/ui/screens/shooting/CannonPowerBar.h"
#include "game/ui/screens/shooting/CannonShotsCounter.h"
#include "game/ui/screens/shooting/KeyContainer.h"
#include "game/ui/screens/shooting/KeysProgressController.h"
#include "game/ui/screens/shooting/ShootingGalleryScreen.h"
#include "runtime/Errors.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Brindle::Cameras::ShootingGalleryCameraMode;
using Brindle::Gui::CannonPowerBar;
using Brindle::Gui::CannonShotsCounter;
using Brindle::Gui::KeyContainer;
using Brindle::Gui::KeysProgressController;
using Brindle::Gui::ShootingGalleryScreen;
using Brindle::ShootingGallery::Cannon::Angle::CannonPower;
using Gx::Services::ServicesHub;

// Wakes single parts of the shooting screen and checks how they follow a source function or the
// hub's events frame by frame. The power bar and the shots counter poll their sources, while the
// keys row and the screen react to shoot events and then animate on their own. Objects are built
// inactive and switched on once their references and sources are set, since the parts read them on
// waking. KeysRowTest and ScreenTest add their own objects on top of the in-memory store set up
// here, which keeps keys earned in a test out of the store used before.
class ShootingGalleryPartsTest : public Engine::Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        previous = Engine::PlayerPrefs::SetStore(Engine::PrefsStore::InMemory());
    }
    void TearDown() override {
        // The objects go first, so that nothing they still write while being torn down lands in
        // the restored store.
        UiTest::TearDown();
        Engine::PlayerPrefs::SetStore(previous);
    }
    void Seconds(double seconds) {
        for (long frame = 0; frame < std::lround(seconds * 60.0); ++frame) {
            Frame();
        }
    }
    static int Keys() { return ServicesHub::Instance().CurrencyService()->GetKeys(); }
    static void EarnKeys(int amount) { ServicesHub::Instance().CurrencyService()->EarnKeys(amount); }

    std::shared_ptr<Engine::PrefsStore> previous;
};

TEST_F(ShootingGalleryPartsTest, ThePowerArrowStandsAtThePowerCountedFromTheBottomOfTheBar) {
    Engine::Canvas* canvas = MakeCanvas("Canvas");
    Engine::Image* bar = MakeImage("Bar", canvas, Engine::Vector2(0, 0), Engine::Vector2(60, 400));
    Engine::Image* arrow = MakeImage("Arrow", bar, Engine::Vector2(0, 0), Engine::Vector2(80, 20));
    // The x anchor is 0.3 and not the usual middle, so a bar that wrote the whole anchor instead
    // of its y part would be noticed.
    arrow->rectTransform()->SetAnchorMin(Engine::Vector2(0.3F, 0.5F));
    arrow->rectTransform()->SetAnchorMax(Engine::Vector2(0.3F, 0.5F));
    auto* power = Make("Level")->AddComponent<CannonPower>();
    Engine::GameObject* object = Make("PowerBar", bar->gameObject(), false);
    auto* powerBar = object->AddComponent<CannonPowerBar>();
    powerBar->arrowRoot = arrow->rectTransform();
    powerBar->SetPowerSource([power] { return power; });
    object->SetActive(true);

    struct Case {
        float power;
        float height;
    };
    // Powers outside 0 to 1 end at the nearer limit: 1.4 stands at 1 and -0.3 at 0. NaN needs care
    // of its own, as every ordering comparison with it is false and a plain clamp can let it
    // through; here it has to give 0.
    const Case cases[] = {{1.0F, 1.0F}, {0.0F, 0.0F},  {0.25F, 0.25F},       {0.8F, 0.8F},
                          {1.4F, 1.0F}, {-0.3F, 0.0F}, {std::nanf(""), 0.0F}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.power);
        power->SetPower(test.power);
        Frame();
        EXPECT_FLOAT_EQ(arrow->rectTransform()->anchorMin().y, test.height);
        EXPECT_FLOAT_EQ(arrow->rectTransform()->anchorMax().y, test.height);
        EXPECT_FLOAT_EQ(arrow->rectTransform()->anchorMin().x, 0.3F) << "the arrow keeps its place across the bar";
    }
    // On the bar, power 1 puts the arrow above where power 0 puts it.
    power->SetPower(0.0F);
    Frame();
    // The anchor runs over the bar's height of 400, so powers 0 and 1 should lie about 400 apart;
    // asking for more than 300 proves the direction and leaves slack.
    const float low = arrow->transform()->position().y;
    power->SetPower(1.0F);
    Frame();
    EXPECT_GT(arrow->transform()->position().y, low + 300.0F);

    // A null power must be neither followed nor taken as 0: the arrow keeps the 1.0 of the last
    // frame.
    powerBar->SetPowerSource([] { return nullptr; });
    Frame();
    EXPECT_FLOAT_EQ(arrow->rectTransform()->anchorMin().y, 1.0F) << "without a power the arrow stays where it was";
}

TEST_F(ShootingGalleryPartsTest, TheShotsCounterBumpsToEachNewCountShowsTheNumberAtTheBumpsTopAndHidesAtZero) {
    std::optional<int> count = 3;
    Engine::GameObject* object = Make("ShotsCounter", nullptr, false);
    // A scale of 2 shows that the bump is added to the object's own scale and ends there, where a
    // counter that assumed 1 would shrink it.
    object->transform()->SetLocalScale(Engine::Vector3(2.0F, 2.0F, 2.0F));
    auto* label = Make("Label", object)->AddComponent<Engine::Text>();
    auto* counter = object->AddComponent<CannonShotsCounter>();
    counter->amountLabel = label;
    // Set before activation, because the first count is written to the label as the counter wakes,
    // without a bump.
    counter->SetCountSource([&count] { return count; });
    object->SetActive(true);
    EXPECT_EQ(label->text, "3") << "the first count shows at once";
    Frame();
    EXPECT_EQ(object->transform()->localScale(), Engine::Vector3(2.0F, 2.0F, 2.0F));

    count = 2;
    Frame();
    EXPECT_EQ(label->text, "3") << "the number changes at the top of the bump, not before it grows";
    EXPECT_EQ(counter->SavedAmount(), 2) << "taken at once, so the bump is not restarted every frame";
    float widest = 0.0F;
    // Twenty frames are a third of a second, enough for the whole bump. The scale is sampled in
    // every frame because its peak is brief.
    for (int frame = 0; frame < 20; ++frame) {
        Frame();
        widest = std::max(widest, object->transform()->localScale().x);
    }
    EXPECT_EQ(label->text, "2");
    // In numbers, the widest scale has to lie above 2.1008 and no higher than 2.28: well clear of
    // the resting 2, yet never past the full bump.
    EXPECT_GT(widest, 2.0F + 0.28F * 0.4F * 0.9F) << "it bumped";
    EXPECT_LE(widest, 2.0F + 0.28F + 1e-4F);
    EXPECT_NEAR(object->transform()->localScale().x, 2.0F, 1e-4F) << "and came back to its own scale";
    EXPECT_NEAR(object->transform()->localScale().z, 2.0F, 1e-4F);

    // Zero takes effect in the frame that reads it, with no bump first. The object is switched off
    // but not destroyed, unlike the counter that gets no count at all.
    count = 0;
    Frame();
    EXPECT_FALSE(object->activeSelf()) << "no grindable left to launch: the counter hides";
}

TEST_F(ShootingGalleryPartsTest, OnALevelWithoutACountTheShotsCounterRemovesItself) {
    Engine::GameObject* object = Make("ShotsCounter", nullptr, false);
    auto* counter = object->AddComponent<CannonShotsCounter>();
    counter->SetCountSource([] { return std::optional<int>(); });
    // The counter destroys its object, after which the raw pointers are dead; the reference turns
    // null instead. An empty optional means that the level has no count, which is not the same as
    // a count of 0.
    const Engine::Ref<Engine::GameObject> kept(object);
    object->SetActive(true);
    Frame();
    EXPECT_EQ(kept.Get(), nullptr);
}

// A keys row with three icons, woken after they are all entered in uiKeys. The icons are created
// active, so the dark row seen at the start of a test is the row's own doing. Keys are earned
// through the currency service and their arrival is set off by destroying a key box.
class KeysRowTest : public ShootingGalleryPartsTest {
protected:
    void SetUp() override {
        ShootingGalleryPartsTest::SetUp();
        Engine::GameObject* object = Make("KeysRow", nullptr, false);
        row = object->AddComponent<KeysProgressController>();
        for (int index = 0; index < 3; ++index) {
            Engine::Transform* icon = Make("Key" + std::to_string(index), object)->transform();
            icons.push_back(icon);
            row->uiKeys.emplace_back(icon);
        }
        object->SetActive(true);
    }
    // Reads each icon's own switch, left to right, whatever the state of its parents.
    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (const Engine::Transform* icon : icons) {
            lit.push_back(icon->gameObject()->activeSelf());
        }
        return lit;
    }
    // A key box of the row with its key (and effect) on it.
    Brindle::ShootingGallery::Targets::TargetDef* KeyBox(const std::string& name, bool withContainer) {
        Engine::GameObject* box = Make(name);
        auto* target = box->AddComponent<Brindle::ShootingGallery::Targets::TargetDef>();
        target->Initialize(0, Brindle::ShootingGallery::Targets::TargetType::Surprise_KeyBox, 0.0F, 0, false,
                           std::nullopt);
        // Without the container the target still has the key box type but no key to fly, which is
        // the error case of the last row test.
        if (withContainer) {
            auto* container = box->AddComponent<KeyContainer>();
            container->key = Make(name + "Key", box)->transform();
            container->keyVfx = Make(name + "Vfx", box)->AddComponent<Engine::ParticleSystem>();
        }
        return target;
    }
    static void Destroyed(Brindle::ShootingGallery::Targets::TargetDef* target) {
        // Handlers run inside this call, so an exception thrown by the row comes straight back to
        // the test.
        ServicesHub::Instance().GameEventService()->GetShootEvents().DestroyTarget({target, std::nullopt});
    }

    KeysProgressController* row = nullptr;
    std::vector<Engine::Transform*> icons;
};

TEST_F(KeysRowTest, TwoKeysWonInQuickSuccessionEachFlyTheirOwnWayAndLand) {
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(row->CurrentIcon(), nullptr);
    auto* first = KeyBox("First", true);
    auto* second = KeyBox("Second", true);
    // The row removes a key when it lands, so each key is watched through a reference that turns
    // null at that moment.
    const Engine::Ref<Engine::Transform> firstKey(first->GetComponent<KeyContainer>()->Key());
    const Engine::Ref<Engine::Transform> secondKey(second->GetComponent<KeyContainer>()->Key());
    const Engine::Vector3 secondStart = secondKey->position();

    EarnKeys(1); // the result service counts each key before the row hears of it
    Destroyed(first);
    Seconds(0.3);
    EarnKeys(1);
    Destroyed(second);
    // The first key has now flown 0.7 s and the second 0.4 s. Their heights differ, which would
    // not hold if the second flight had taken over or restarted the first.
    Seconds(0.4);
    EXPECT_GT(firstKey->position().y, 3.0F) << "the first key rose";
    EXPECT_GT(secondKey->position().y, 0.5F) << "the second rises on its own";
    EXPECT_LT(secondKey->position().y, 3.0F);

    // The first key has had 2.1 s and is gone, the second 1.8 s and is not, so a flight lasts
    // between the two. After 0.4 s more the second stands at 2.2 s and has landed as well.
    Seconds(1.4); // 2.1 s after the first target went
    EXPECT_EQ(firstKey.Get(), nullptr) << "the first key landed and was removed";
    ASSERT_NE(secondKey.Get(), nullptr) << "the second is still on its way";
    EXPECT_GT(secondKey->position().y, secondStart.y + 3.0F);
    // Two icons are lit although one key has landed: the row goes by the number of keys owned,
    // which is already 2, and not by the arrivals.
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, false}));

    Seconds(0.4);
    EXPECT_EQ(secondKey.Get(), nullptr) << "the second key landed too";
    EXPECT_EQ(row->CurrentIcon(), icons[1]);
    Seconds(1.2);
    EXPECT_NEAR(icons[1]->localScale().x, 1.0F, 1e-4F) << "the bounce ends at the row's scale";
}

TEST_F(KeysRowTest, ArrivalsLightTheRowUpToItsLastIconAndAKeyBoxWithoutItsKeyIsAnError) {
    // Five keys would point at a fifth icon, so the index has to stop at the last of the three.
    EarnKeys(5);
    EXPECT_EQ(row->CurrentIcon(), icons[2]) << "more keys than icons: the last icon";
    auto* box = KeyBox("Box", true);
    Destroyed(box);
    float widest = 0.0F;
    // 150 frames are 2.5 s, which covers the flight and the top of the bounce that follows it. No
    // frame need fall exactly on the peak, hence the tolerance of 0.02 around 1.1.
    for (int frame = 0; frame < 150; ++frame) {
        Frame();
        widest = std::max(widest, icons[2]->localScale().x);
    }
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true}));
    EXPECT_NEAR(widest, 1.1F, 0.02F) << "the last icon bounced to the row's scale times 1.1";

    auto* plain = Make("Plain")->AddComponent<Brindle::ShootingGallery::Targets::TargetDef>();
    plain->Initialize(1, Brindle::ShootingGallery::Targets::TargetType::None, 10.0F, 5, false, std::nullopt);
    EXPECT_NO_THROW(Destroyed(plain)) << "a target without a key flies nothing";
    // A key box that has lost its key is refused loudly, while the plain target above is passed
    // over: the target's type decides which of the two applies.
    EXPECT_THROW(Destroyed(KeyBox("Bare", false)), Runtime::InvalidOperationError);
}

// The screen with its controls and a shooter that merely counts. The press area hangs under the
// canvas beside the screen and not below it, so switching the screen off leaves the area active.
class ScreenTest : public ShootingGalleryPartsTest {
protected:
    void SetUp() override {
        ShootingGalleryPartsTest::SetUp();
        Engine::Canvas* canvas = MakeCanvas("Canvas");
        Engine::GameObject* root = Make("Screen", canvas->gameObject(), false);
        area = MakeImage("CannonArea", canvas, Engine::Vector2(0, 0), Engine::Vector2(400, 400))
                   ->gameObject()
                   ->AddComponent<Engine::EventTrigger>();
        Engine::GameObject* cameraObject = Make("CameraButton", root);
        camera = cameraObject->AddComponent<Engine::Button>();
        label = Make("Label", cameraObject)->AddComponent<Engine::Text>();
        Engine::GameObject* barObject = Make("AngleBar", root);
        bar = barObject->AddComponent<Engine::CanvasGroup>();
        // Created inactive, so that finding it active later shows that the screen switched it on.
        panel = Make("BossExtraTryPanel", root, false);
        screen = root->AddComponent<ShootingGalleryScreen>();
        screen->cannonEventTrigger = area;
        screen->cameraButton = camera;
        screen->cannonAngleBarCanvasGroup = bar;
        screen->bossExtraTryPanel = panel;
        screen->SetCannonShooter([this] { ++shots; });
        root->SetActive(true);
    }
    // Hands the press to the trigger directly, without an event system or a hit test, so the
    // trigger's own enabled state and the screen's handlers are what can stop it.
    void Press() {
        Engine::PointerEventData data;
        area->OnPointerDown(data);
    }
    static void Loaded() { ServicesHub::Instance().GameEventService()->GetShootEvents().LoadCannon(); }

    Engine::EventTrigger* area = nullptr;
    Engine::Button* camera = nullptr;
    Engine::Text* label = nullptr;
    Engine::CanvasGroup* bar = nullptr;
    Engine::GameObject* panel = nullptr;
    ShootingGalleryScreen* screen = nullptr;
    int shots = 0;
};

TEST_F(ScreenTest, APressFiresOnceAndTheNextLoadArmsTheControlsAgain) {
    EXPECT_TRUE(panel->activeSelf()) << "the extra-try panel's holder is active and listening";
    EXPECT_FALSE(camera->gameObject()->activeSelf()) << "the camera button stays hidden";
    EXPECT_EQ(screen->CameraMode(), ShootingGalleryCameraMode::FollowBack) << "no level mode: FollowBack";
    EXPECT_EQ(label->text, "1");
    // The angle bar fades in after waking and out after a shot; 1.1 s outlasts either fade.
    Seconds(1.1);
    EXPECT_NEAR(bar->alpha, 1.0F, 1e-4F);

    // No frame runs between the two presses. The first has to disarm the area at once, or a quick
    // double tap would fire twice.
    Press();
    Press();
    EXPECT_EQ(shots, 1) << "further presses do nothing until the cannon is loaded again";
    EXPECT_FALSE(area->enabled());
    Seconds(1.1);
    EXPECT_NEAR(bar->alpha, 0.0F, 1e-4F) << "the angle bar faded out";
    EXPECT_EQ(bar->transform()->localScale(), Engine::Vector3::one);

    Loaded();
    EXPECT_TRUE(area->enabled());
    Press();
    EXPECT_EQ(shots, 2);

    // The cannon is loaded again before the screen is switched off, so the missing shot is due to
    // the disabled screen and not to a press already spent.
    Loaded();
    screen->gameObject()->SetActive(false);
    Press();
    EXPECT_EQ(shots, 2) << "a disabled screen does not fire";
}

TEST_F(ScreenTest, TheCameraButtonWalksTheModesAndAModeOutsideThemIsAnError) {
    struct Case {
        int mode;
        int next;
    };
    // The modes run from 1 to 31 and each step adds one, except that 31 goes back to 1. The cases
    // take both ends and a few values between them.
    for (const Case test : {Case{1, 2}, Case{2, 3}, Case{16, 17}, Case{30, 31}, Case{31, 1}}) {
        EXPECT_EQ(ShootingGalleryScreen::NextCameraMode(static_cast<ShootingGalleryCameraMode>(test.mode)),
                  static_cast<ShootingGalleryCameraMode>(test.next))
            << test.mode;
    }
    camera->onClick.Invoke(camera);
    EXPECT_EQ(screen->CameraMode(), ShootingGalleryCameraMode::StayNearCannon);
    EXPECT_EQ(label->text, "2");
    // These are the nearest values outside the range on both sides, and a negative one. The mode
    // has to be checked before the label is written, or the label would show a mode that was
    // refused.
    for (const int mode : {0, 32, -1}) {
        EXPECT_THROW(screen->ApplyCameraMode(static_cast<ShootingGalleryCameraMode>(mode)),
                     Runtime::InvalidOperationError)
            << mode;
    }
    EXPECT_EQ(label->text, "2") << "a refused mode leaves the label";
}

} // namespace
