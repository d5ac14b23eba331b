// The grinding screen's parts, built in code over the hub's services: the two progress bars following a grindable's
// progress, the screen's bar fades and tap hint, and the boss intro card on the boss levels of the shipped level list.

#include "game/ui/screens/grinding/GrindingScreen.h"
#include "engine/assets/Resources.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/play/LevelController.h"
#include "game/play/modes/BossTitles.h"
#include "game/services/PrefsKeys.h"
#include "game/services/ServicesHub.h"
#include "game/services/shop/ShopServiceExtension.h"
#include "game/services/shop/Skins.h"
#include "game/ui/screens/grinding/BossIntroPanel.h"
#include "game/ui/screens/grinding/GrindingProgressBar.h"
#include "game/ui/widgets/ProgressBar.h"
#include "runtime/Errors.h"
#include "tests/game/play/LevelFixture.h"
#include "tests/game/services/FreshServicesHub.h"
#include "tests/game/services/ShippedResources.h"
#include "tests/game/ui/widgets/ProgressBarFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace {

using Brindle::Gui::BossIntroPanel;
using Brindle::Gui::GrindingProgressBar;
using Brindle::Gui::GrindingScreen;
using GxUiSystem::ProgressBar;

// Builds the grinding parts from bare objects, wakes them over a renewed services hub and drives
// them with grind and boss events and simulated frames. MakeScreen and MakeBossIntro assemble
// their objects inactive, fill in the references and activate them last, so a component wakes with
// its parts in place. Input reaches the parts by three ways: the stored current level, the source
// functions handed to them and the hub's events. Those events reach whatever is listening, so a
// test that needs a second screen or card destroys the first one before it raises the next event.
class GrindingScreenTest : public Brindle::Testing::ProgressBarFixture {
protected:
    void SetUp() override {
        ProgressBarFixture::SetUp();
        Brindle::Testing::UseShippedResources();
        // The empty store goes in before the hub is renewed, so whatever the new services read
        // from PlayerPrefs comes from it and not from the store of an earlier test.
        previous = Engine::PlayerPrefs::SetStore(Engine::PrefsStore::InMemory());
        // The hub's services keep what earlier tests did to them (the shop its unlocks): a new player's hub.
        Brindle::Testing::RenewServicesHub();
    }
    void TearDown() override {
        // The level is disposed of and its host taken away while the test's objects still exist.
        // The old store goes back after the second renewal, so the test's services are gone by the
        // time it is in use again.
        levelService()->DisposeActiveLevel();
        levelService()->SetLevelHost(nullptr);
        EngineTest::TearDown();
        Brindle::Testing::RenewServicesHub();
        Engine::PlayerPrefs::SetStore(previous);
        Engine::Resources::Reset();
    }

    static std::shared_ptr<Brindle::Level::ILevelService> levelService() {
        return Gx::Services::ServicesHub::Instance().LevelService();
    }
    static Brindle::Services::Events::GrindEvents& grindEvents() {
        return Gx::Services::ServicesHub::Instance().GameEventService()->GetGrindEvents();
    }
    // Counts in whole frames of a sixtieth of a second, rounded: 0.05 is 3 frames, 0.15 is 9 and
    // 0.25 is 15.
    void Seconds(double seconds) {
        for (long frame = 0; frame < std::lround(seconds * 60.0); ++frame) {
            Frame();
        }
    }

    // The screen with its bar group, hint and (empty) boss intro object, woken for the stored level.
    GrindingScreen* MakeScreen(int currentLevel, GrindingScreen::ActiveGrindableSource source = {}) {
        Engine::PlayerPrefs::SetInt(std::string(Gx::Constants::PrefsKeys::CurrentLevel), currentLevel);
        Engine::GameObject* root = Make("Gui_Screens_Grinding", canvas->gameObject(), false);
        barGroup = Make("ProgressBar", root)->AddComponent<Engine::CanvasGroup>();
        // The bar starts invisible and the hint at one half, a value the screen would not choose
        // itself, so a later alpha of 1 on the hint must have been set by the screen.
        barGroup->alpha = 0.0F;
        hint = Make("TapToPlay", root)->AddComponent<Engine::CanvasGroup>();
        hint->alpha = 0.5F;
        // Left inactive on purpose: switching it on is the screen's work, and the first level's
        // test checks that it happened.
        Engine::GameObject* intro = Make("BossIntro", root, false);
        auto* screen = root->AddComponent<GrindingScreen>();
        screen->progressBarCanvasGroup = barGroup;
        screen->tapToPlayPanel = hint;
        screen->bossIntroPanel = intro;
        screen->SetActiveGrindableSource(std::move(source));
        root->SetActive(true);
        return screen;
    }

    // The card with its parts under a boss intro object, woken and listening.
    BossIntroPanel* MakeBossIntro() {
        Engine::GameObject* root = Make("BossIntro", canvas->gameObject(), false);
        Engine::GameObject* card = Make("Card", root);
        auto* panel = root->AddComponent<BossIntroPanel>();
        panel->canvasGroup = card->AddComponent<Engine::CanvasGroup>();
        panel->titleLabel = Make("Title", card)->AddComponent<Engine::Text>();
        // The title starts 160 units below its resting place, so that its slide to y = 0 can be
        // measured.
        panel->titleLabel->transform()->SetLocalPosition(Engine::Vector3(0, -160, 0));
        panel->alertSignAnchor = Make("AlertSign", card)->AddComponent<Engine::RectTransform>();
        panel->alertTextAnchor = Make("AlertText", card)->AddComponent<Engine::RectTransform>();
        Engine::GameObject* image = Make("BossImage", card);
        image->AddComponent<Engine::RectTransform>();
        panel->bossImage = image->AddComponent<Engine::Image>();
        panel->backParticleSystem = Make("Back", card)->AddComponent<Engine::ParticleSystem>();
        // With playOnAwake off, a playing effect can only have been started by the panel.
        panel->backParticleSystem->playOnAwake = false;
        root->SetActive(true);
        return panel;
    }

    // Builds the shipped level list's level of that number as the active level.
    void EnterLevel(int number) {
        // CreateLevel takes no arguments: it works from the stored number and the host, so both
        // have to be set before it.
        Engine::PlayerPrefs::SetInt(std::string(Gx::Constants::PrefsKeys::CurrentLevel), number);
        levelService()->SetLevelHost(std::make_shared<Brindle::Testing::ControllerHost>(Make("GameRoot")->transform()));
        levelService()->CreateLevel();
    }

    // The store that was in use before the test, kept to be handed back in TearDown.
    std::shared_ptr<Engine::PrefsStore> previous;
    Engine::CanvasGroup* barGroup = nullptr;
    Engine::CanvasGroup* hint = nullptr;
};

// [SECTION] The grind progress bars

TEST_F(GrindingScreenTest, TheBarsFollowTheGrindablesProgressWithShortTweensAndKeepStillWithoutOne) {
    Engine::GameObject* object = Make("Bars", canvas->gameObject(), false);
    auto* bars = object->AddComponent<GrindingProgressBar>();
    bars->positiveProgressBar = MakeBar("Positive");
    bars->negativeProgressBar = MakeBar("Negative");
    // Set while the component still sleeps, so that the 0 read after activation shows that waking
    // empties the bar.
    bars->positiveProgressBar->SetProgress(0.7F);
    object->SetActive(true);
    EXPECT_EQ(bars->positiveProgressBar->Progress(), 0) << "both bars start empty";

    std::optional<GrindingProgressBar::Values> values;
    // The lambda holds values by reference: assigning to it moves the grindable's progress, and an
    // empty optional stands for no grindable.
    bars->SetProgressSource([&values] { return values; });
    Frame();
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0) << "no grindable: the bars stay";

    // A bar is tweened when its value differs from the one last remembered for it. Here 0 to 0.30
    // starts the positive bar, while 0 to 0 leaves the negative one alone.
    values = GrindingProgressBar::Values{0.30F, 0.0F};
    Frame();
    EXPECT_TRUE(Engine::Tweens::IsTweening(bars->positiveProgressBar.Get()));
    EXPECT_FALSE(Engine::Tweens::IsTweening(bars->negativeProgressBar.Get())) << "0 is what that bar remembers";
    Seconds(0.2);
    EXPECT_FLOAT_EQ(bars->positiveProgressBar->Progress(), 0.30F);

    // A step of one hundredth is small on purpose: no change may be dropped for being too slight.
    values = GrindingProgressBar::Values{0.31F, 0.05F};
    Frame();
    EXPECT_TRUE(Engine::Tweens::IsTweening(bars->positiveProgressBar.Get())) << "0.30 to 0.31 starts a tween";
    EXPECT_TRUE(Engine::Tweens::IsTweening(bars->negativeProgressBar.Get()));
    // Three more frames end inside the tween of a tenth of a second, and the six frames after the
    // halfway reading carry it past its end.
    Seconds(0.05);
    const float halfway = bars->positiveProgressBar->Progress();
    EXPECT_GT(halfway, 0.30F);
    EXPECT_LT(halfway, 0.31F) << "a tenth of a second, not at once";
    Seconds(0.1);
    EXPECT_FALSE(Engine::Tweens::IsTweening(bars->positiveProgressBar.Get()));
    Frame();
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0) << "the same values in the next frame start none";
    EXPECT_FLOAT_EQ(bars->positiveProgressBar->Progress(), 0.31F);
    EXPECT_FLOAT_EQ(bars->negativeProgressBar->Progress(), 0.05F);

    values.reset();
    // 0.9 is not the 0.31 the component last saw, so had it still compared or written anything
    // without a source value, the bar would move away from it.
    bars->positiveProgressBar->SetProgress(0.9F);
    Frame();
    EXPECT_FLOAT_EQ(bars->positiveProgressBar->Progress(), 0.9F) << "a frame without a grindable touches nothing";
}

// [SECTION] The screen

TEST_F(GrindingScreenTest, TheHintShowsOnTheFirstLevelOnlyAndGoesAtTheFirstTouch) {
    GrindingScreen* first = MakeScreen(1);
    EXPECT_TRUE(hint->gameObject()->activeSelf());
    EXPECT_EQ(hint->alpha, 1);
    EXPECT_TRUE(first->bossIntroPanel->activeSelf()) << "the intro's object listens from the start";

    grindEvents().BeginTouch();
    // Six frames leave the hint partly faded. Nine more bring the time to 0.25 s, past the end of
    // the fade, where the whole object is switched off and not just left transparent.
    Seconds(0.1);
    EXPECT_TRUE(hint->gameObject()->activeSelf()) << "fading";
    EXPECT_GT(hint->alpha, 0);
    Seconds(0.15);
    EXPECT_FALSE(hint->gameObject()->activeSelf());
    // The first screen goes before the next is made, because MakeScreen points hint and barGroup
    // at the new screen's objects.
    Engine::Object::DestroyImmediate(first->gameObject());

    MakeScreen(2);
    EXPECT_FALSE(hint->gameObject()->activeSelf()) << "level 2 never shows it";
}

TEST_F(GrindingScreenTest, TheProgressBarFadesWithTheGrindEvents) {
    MakeScreen(2);
    auto& events = grindEvents();
    events.CreateGrindable();
    // After 6 frames the 0.2 s fade is halfway, hence an alpha strictly between 0 and 1; after 15
    // frames it is over.
    Seconds(0.1);
    EXPECT_GT(barGroup->alpha, 0);
    EXPECT_LT(barGroup->alpha, 1) << "over 0.2 s";
    Seconds(0.15);
    EXPECT_EQ(barGroup->alpha, 1);

    events.FinishGrind({0.8F, 0.1F});
    Seconds(0.25);
    EXPECT_EQ(barGroup->alpha, 0);

    // The first value asks for the bar to be shown or hidden, the second for a fade instead of a
    // jump. No frame is run before the check, so the jump has to happen inside the event.
    events.SetProgressBarActive({true, false});
    EXPECT_EQ(barGroup->alpha, 1) << "not animated: at once";
    // Both requests come within one frame. The second fade has to replace the first: were both
    // left running, the fade to 0 could still win.
    events.SetProgressBarActive({false, true});
    events.SetProgressBarActive({true, true});
    Seconds(0.25);
    EXPECT_EQ(barGroup->alpha, 1) << "the later request wins";
}

TEST_F(GrindingScreenTest, ABarChangeRightAfterTheFirstTouchStillTakesTheHintAway) {
    MakeScreen(1);
    grindEvents().BeginTouch();
    Seconds(0.05);
    // The hint is three frames into its fade when the bar's fade starts. The two must run apart,
    // since a bar fade that stopped the hint's would leave the hint active and half transparent.
    grindEvents().CreateGrindable();
    Seconds(0.3);
    EXPECT_FALSE(hint->gameObject()->activeSelf());
    EXPECT_EQ(barGroup->alpha, 1);
}

TEST_F(GrindingScreenTest, ANewPlayersFirstScreenUnlocksTheGrindableBeingGroundOnceThereIsOne) {
    using Gx::Services::InventoryItemType;
    const auto shop = Gx::Services::ServicesHub::Instance().ShopService();
    // Asks the shop anew at each call, so the counts before and after an event can be compared.
    const auto unlocked = [&shop](InventoryItemType kind) {
        return Gx::Services::ShopServiceExtension::GetUnlockedCount(*shop, kind);
    };
    const auto grinder = Gx::Services::ServicesHub::Instance().PlayerDataService()->Skins()->GrinderSkin();
    ASSERT_EQ(unlocked(InventoryItemType::Grindable), 0U) << "a new player";
    // The count is noted and not assumed, as the selected grinder skin may be unlocked from the
    // start. That is why the check at the end asks for no fewer instead of one more.
    const std::size_t grindersBefore = unlocked(InventoryItemType::Grinder);

    std::optional<Brindle::Grinding::GrindableType> active;
    // The source is empty at first, so the screen wakes and runs a frame with nothing to unlock.
    // It has to keep the unlock pending until CreateGrindable comes with a type to read.
    GrindingScreen* first = MakeScreen(1, [&active] { return active; });
    Frame();
    EXPECT_EQ(unlocked(InventoryItemType::Grindable), 0U) << "no grindable yet: nothing to unlock, and no failure";

    active = Brindle::Grinding::GrindableType::Bat;
    grindEvents().CreateGrindable();
    const auto grindables = shop->GetItems(InventoryItemType::Grindable);
    const auto bat = std::find_if(grindables.begin(), grindables.end(), [](const auto& item) {
        return item->InventoryItem->AsGrindable() == Brindle::Grinding::GrindableType::Bat;
    });
    ASSERT_NE(bat, grindables.end());
    EXPECT_TRUE((*bat)->IsUnlocked);
    EXPECT_FALSE((*bat)->IsNew);
    EXPECT_FALSE(shop->IsItemSelected(**bat)) << "unlocked without selecting it";
    EXPECT_FALSE(shop->HasNewItems(InventoryItemType::Grindable));
    EXPECT_FALSE(shop->HasNewItems(InventoryItemType::Grinder));
    const auto grinders = shop->GetItems(InventoryItemType::Grinder);
    EXPECT_TRUE(std::any_of(grinders.begin(), grinders.end(), [grinder](const auto& item) {
        return item->InventoryItem->AsGrinderSkin() == grinder && item->IsUnlocked;
    })) << "the selected grinder skin";
    EXPECT_GE(unlocked(InventoryItemType::Grinder), grindersBefore);
    // Left alive, this screen would also hear the next CreateGrindable, and the count below would
    // no longer speak for the second screen alone.
    Engine::Object::DestroyImmediate(first->gameObject());

    // Bone is still locked at this point, so an unlock by the second screen would make the count
    // 2. A count of 1 is the Bat from before.
    active = Brindle::Grinding::GrindableType::Bone;
    MakeScreen(2, [&active] { return active; });
    Frame();
    grindEvents().CreateGrindable();
    EXPECT_EQ(unlocked(InventoryItemType::Grindable), 1U) << "a later screen unlocks nothing";
}

// [SECTION] The boss intro card

TEST_F(GrindingScreenTest, TheBossIntroShowsEachBossForTwoPointEightSecondsFromTheFirstGrind) {
    // The shipped level list has its three boss levels at 10, 20 and 30.
    struct Case {
        int level;
        const char* title;
    };
    const Case cases[] = {{10, "Phone"}, {20, "Diamond"}, {30, "Safe"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The card finds its boss through the active level, so the level has to be entered before
        // the first grind is announced.
        EnterLevel(c.level);
        BossIntroPanel* intro = MakeBossIntro();
        Engine::GameObject* card = intro->canvasGroup->gameObject();
        EXPECT_FALSE(card->activeSelf()) << "hidden until the first grind";

        // The handler runs inside this call. The checks below see the card before any frame:
        // switched on, with alpha and sign scale still at the 0 their tweens start from.
        Gx::Services::ServicesHub::Instance().GameEventService()->GetBossEvents().StartFirstGrind();
        EXPECT_TRUE(card->activeSelf());
        EXPECT_EQ(intro->canvasGroup->alpha, 0);
        EXPECT_EQ(intro->alertSignAnchor->transform()->localScale().x, 0);
        EXPECT_TRUE(intro->backParticleSystem->isPlaying());
        EXPECT_EQ(intro->titleLabel->text, c.title);
        ASSERT_NE(intro->bossImage->sprite(), nullptr) << "the boss's picture";
        EXPECT_EQ(intro->bossImage->GetComponent<Engine::RectTransform>()->sizeDelta().x,
                  intro->bossImage->preferredWidth())
            << "at its native size";

        // One second is enough for the entrance to finish. Scales and position are compared with a
        // tolerance because they end in eased floating-point steps.
        Seconds(1.0);
        EXPECT_EQ(intro->canvasGroup->alpha, 1);
        EXPECT_NEAR(intro->alertTextAnchor->transform()->localScale().x, 1, 1e-4F);
        EXPECT_NEAR(intro->bossImage->transform()->localScale().x, 1, 1e-4F);
        EXPECT_NEAR(intro->titleLabel->transform()->localPosition().y, 0, 1e-3F) << "the title slid into place";
        // 60 and 102 frames make 2.7 s, still before the end at 2.8 s (168 frames); the 9 frames
        // that follow reach 171, just past it.
        Seconds(1.7);
        EXPECT_TRUE(card->activeSelf()) << "at 2.7 s";
        Seconds(0.15);
        EXPECT_FALSE(card->activeSelf()) << "gone at 2.85 s";
        EXPECT_FALSE(intro->backParticleSystem->isPlaying());

        // The card goes before its level, and a frame passes before the next case, so that the
        // next StartFirstGrind meets one card and one level.
        Engine::Object::DestroyImmediate(intro->gameObject());
        levelService()->DisposeActiveLevel();
        Frame();
    }
}

TEST_F(GrindingScreenTest, NoBossIntroOnALevelWithoutABoss) {
    EnterLevel(1);
    BossIntroPanel* intro = MakeBossIntro();
    Gx::Services::ServicesHub::Instance().GameEventService()->GetBossEvents().StartFirstGrind();
    Seconds(0.5);
    EXPECT_FALSE(intro->canvasGroup->gameObject()->activeSelf());
    // A target that is no boss gets no blank title but an exception, so a caller has to know that
    // it has a boss before it asks.
    EXPECT_THROW(Brindle::Modes::Boss::BossTitles::Get(Brindle::ShootingGallery::Targets::TargetType::Common_IceBox_L),
                 Runtime::KeyNotFoundError);
}

} // namespace
