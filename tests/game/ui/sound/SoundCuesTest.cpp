// The game's sound cues over the real sound player and the hub's sounds service: the grinding loops with their
// pitch and the touches heard only during a grind, the shooting gallery's shot, flight and break cues, the break
// key that never comes again within three picks, the result dance that pauses the music and always brings it
// back, and the lobby, shop and chests cues.

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/runtime/SingletonRegistry.h"
#include "game/play/targets/TargetDef.h"
#include "game/services/ServicesHub.h"
#include "game/ui/UiContentNeeds.h"
#include "game/ui/sound/AudioSourceWrapper.h"
#include "game/ui/sound/ChestsScreenSoundsController.h"
#include "game/ui/sound/GrindingSoundsController.h"
#include "game/ui/sound/LobbySoundsController.h"
#include "game/ui/sound/ResultSoundsController.h"
#include "game/ui/sound/ShootingGallerySoundsController.h"
#include "game/ui/sound/ShopSoundsController.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/sound/TargetSoundTypeExtension.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Brindle::Sounds::TargetSoundType;
using Modules::Sound::AudioSourceWrapper;
using Modules::Sound::SoundConfig;
using Modules::Sound::SoundManager;
using Strings = std::vector<std::string>;
namespace Events = Brindle::Services::Events;

// Every key a cue here plays, by its group.
const std::map<std::string, Strings>& CueKeys() {
    // Filled once, on the first call, by a lambda that is run on the spot; later calls return the
    // same table.
    static const std::map<std::string, Strings> keys = [] {
        std::map<std::string, Strings> table{
            {"Level",
             {"grind_idle", "grind_action_loop", "grind_item_sharpened", "weapon_reload", "charge_weapon_and_fire",
              "dart_flying_loop", "dart_hit_false_vibration", "boss_new_opened", "target_break_final"}},
            {"Ui",
             {"screen_change", "popup_confetti_result", "result_screen_win_dancing", "lobby_item_unlock",
              "shop_object_respawn", "chest_open", "confetti_drop", "star_mini_01", "star_mini_02", "star_mini_03"}},
            {"Music", {"music_gameplay"}}};
        // The break keys are taken from the game's own table, so a key added to a family there is
        // loaded here without another edit.
        for (const auto& [type, breaks] : Brindle::Sounds::TargetSoundTypeExtension::BreakSoundsByType()) {
            for (const std::string_view key : breaks) {
                // The keys are string views, and a string is built from a view only explicitly,
                // which emplace_back does and push_back would not.
                table["Level"].emplace_back(key);
            }
        }
        return table;
    }();
    return keys;
}

// Runs the cue components against a real sound player and raises the hub's events by hand. The
// setup loads a config for every cue key and remembers which clip belongs to which key, so the
// tests can compare what is sounding by key. Started reports what one action adds, without running
// a frame itself; Living runs a frame first, so that stopped sounds have left the list. Use the
// first to check that a cue begins and the second to check that it has ended.
class SoundCuesTest : public Engine::Testing::EngineTest {
protected:
    // The singletons are dropped before the player is made and before any cue component asks the
    // hub for its events.
    void SetUp() override {
        EngineTest::SetUp();
        InternalSingleton::SingletonRegistryBase::ResetAll();
        previous = Engine::PlayerPrefs::SetStore(Engine::PrefsStore::InMemory());
        Engine::AudioOutput::Open(Engine::AudioOutput::Device::Null);
        Engine::AudioOutput::RegisterHooks(*loop);
        player = Make("SoundManager")->AddComponent<SoundManager>();
        player->audioSourceWrapperTemplate =
            Engine::Resources::LoadOrThrow<Engine::Template>(std::string(Brindle::Ui::AudioSourceWrapperTemplatePath));
        for (const auto& [group, keys] : CueKeys()) {
            for (const std::string& key : keys) {
                auto config = Engine::Resources::LoadOrThrow<SoundConfig>("Data/Sounds/" + group + "/Data_Sounds_" +
                                                                          group + "_" + key);
                player->soundConfigs[key] = config;
                // The way back from a sound to its key. It relies on clip names being distinct: if
                // two keys shared one, only the later key would be found.
                keyOfClip[config->Clip()->name()] = key;
            }
        }
        // The recent break picks live in a static list that is cleared by hand here and in
        // TearDown, so one test's picks can't limit the next one's.
        Brindle::Sounds::TargetSoundTypeExtension::LatestSounds().clear();
        // Carries the cue components in most tests, so destroying it takes them away as the end of
        // a level would.
        level = Make("Level");
    }
    // The singletons and resources are reset only after the base fixture's own teardown has run.
    void TearDown() override {
        Brindle::Sounds::TargetSoundTypeExtension::LatestSounds().clear();
        Engine::AudioOutput::Close();
        Engine::PlayerPrefs::SetStore(previous);
        EngineTest::TearDown();
        InternalSingleton::SingletonRegistryBase::ResetAll();
        Engine::Resources::Reset();
    }

    Events::IGameEventService& Hub() { return *Gx::Services::ServicesHub::Instance().GameEventService(); }
    // Throws for a clip that the setup didn't load, so an unexpected sound fails the test instead
    // of going unnoticed.
    std::string KeyOf(const AudioSourceWrapper& sound) const { return keyOfClip.at(sound.source->clip()->name()); }
    // The keys of the sounds that `act` starts, in the order they start.
    Strings Started(const std::function<void()>& act) {
        // Has to be a copy, because the action changes the player's list. Sounds are then compared
        // by address, so a loop that is merely resumed doesn't count as started.
        const std::vector<AudioSourceWrapper*> before = player->ActiveSounds();
        act();
        Strings started;
        for (AudioSourceWrapper* sound : player->ActiveSounds()) {
            if (std::find(before.begin(), before.end(), sound) == before.end()) {
                started.push_back(KeyOf(*sound));
            }
        }
        return started;
    }
    // The keys of the living sounds after the player's next pass (stopped sounds gone).
    Strings Living() {
        Frame();
        Strings keys;
        for (AudioSourceWrapper* sound : player->ActiveSounds()) {
            keys.push_back(KeyOf(*sound));
        }
        return keys;
    }
    static bool Has(const Strings& keys, const std::string& key) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }
    // Counts sixty frames to the second. The added half rounds to the nearest frame, so 0.6
    // seconds gives 36 even if the product falls just short of it.
    void Run(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0 + 0.5); ++frame) {
            Frame();
        }
    }

    std::shared_ptr<Engine::PrefsStore> previous;
    SoundManager* player = nullptr;
    Engine::GameObject* level = nullptr;
    std::map<std::string, std::string> keyOfClip;
};

// Follows one grind from a touch before it starts to a touch after it ends, holding on to the
// loop's source throughout to show that the same sound is paused and resumed.
TEST_F(SoundCuesTest, TouchesDuringAGrindDropTheGrindingLoopsPitchPauseItAndResumeTheSameLoop) {
    auto* cues = level->AddComponent<Brindle::Sounds::GrindingSoundsController>();
    Events::GrindEvents& grind = Hub().GetGrindEvents();
    EXPECT_EQ(Started([&] { grind.BeginTouch(); }), Strings{}) << "touches count only during a grind";

    EXPECT_EQ(Started([&] { grind.StartGrind(); }), Strings{"grind_idle"});
    EXPECT_EQ(Started([&] { grind.BeginTouch(); }), Strings{"grind_action_loop"});
    // The component hands out its loop through an interface; the cast reaches the concrete
    // wrapper, whose audio source has the pitch and the pause state.
    const auto* loop = dynamic_cast<const AudioSourceWrapper*>(cues->GrindingLoopWrapper().Get());
    ASSERT_NE(loop, nullptr);
    Engine::AudioSource* source = loop->source.Get();
    Run(0.5);
    EXPECT_LT(source->pitch(), 1.0F);
    EXPECT_GT(source->pitch(), 0.7F);
    // Together with the first half second this makes 1.1 seconds, past the end of the one-second
    // drop, so the exact final pitch can be compared.
    Run(0.6);
    EXPECT_FLOAT_EQ(source->pitch(), 0.7F) << "0.7 after one second";

    grind.EndTouch();
    // The loop is paused and not stopped, which keeps it in the player's list and lets the next
    // touch go on with it.
    EXPECT_TRUE(source->isPaused());
    EXPECT_FLOAT_EQ(source->pitch(), 1.0F);
    // A tween left running would pull the pitch below 1 again during this half second.
    Run(0.5);
    EXPECT_FLOAT_EQ(source->pitch(), 1.0F) << "the pitch tween is gone";
    EXPECT_EQ(Started([&] { grind.BeginTouch(); }), Strings{}) << "the same loop resumes";
    EXPECT_EQ(cues->GrindingLoopWrapper().Get(), loop);
    EXPECT_TRUE(source->isPlaying());
    // The resumed loop must begin a pitch drop of its own, starting again from 1.
    Run(0.5);
    EXPECT_LT(source->pitch(), 1.0F);

    EXPECT_EQ(Started([&] { grind.FinishGrind({}); }), Strings{"grind_item_sharpened"});
    EXPECT_EQ(Started([&] { grind.BeginMovingGrindableToCannon(0.5F, Engine::Ease::Linear); }),
              Strings{"screen_change"});
    // Taken after both the finish and the move to the cannon, so the checks below hold for the two
    // calls together and don't tell which of them ends the loops.
    const Strings living = Living();
    EXPECT_FALSE(Has(living, "grind_idle"));
    EXPECT_FALSE(Has(living, "grind_action_loop"));
    EXPECT_EQ(Started([&] { grind.BeginTouch(); }), Strings{}) << "no touches heard after the grind";
    // The loading sound isn't tied to a running grind: it plays here although touches are no
    // longer heard.
    EXPECT_EQ(Started([&] { grind.BeginGrindableLoadSound(); }), Strings{"weapon_reload"});
}

TEST_F(SoundCuesTest, TheGrindingLoopsStopWhenTheDemoBeginsOrTheComponentGoesAndASecondGrindKeepsOneIdleLoop) {
    auto* cues = level->AddComponent<Brindle::Sounds::GrindingSoundsController>();
    Events::GrindEvents& grind = Hub().GetGrindEvents();
    grind.StartGrind();
    // A second start with no finish in between. If it subscribed to the touches again, the one
    // touch below would start two action loops.
    grind.StartGrind();
    grind.BeginTouch();
    // Living runs a frame first, so an idle loop that was stopped and replaced has already left
    // the list when the loops are counted.
    Strings living = Living();
    EXPECT_EQ(std::count(living.begin(), living.end(), "grind_idle"), 1);
    EXPECT_EQ(std::count(living.begin(), living.end(), "grind_action_loop"), 1) << "a touch is heard once";

    grind.MoveGrindableToDemo(1.0F, Engine::Ease::Linear);
    living = Living();
    EXPECT_FALSE(Has(living, "grind_idle"));
    EXPECT_FALSE(Has(living, "grind_action_loop"));

    // Both loops are started again, so the component has something to stop when it is disabled.
    grind.StartGrind();
    grind.BeginTouch();
    cues->SetEnabled(false);
    living = Living();
    EXPECT_FALSE(Has(living, "grind_idle"));
    EXPECT_FALSE(Has(living, "grind_action_loop"));
    // Disabling must end the subscriptions as well as the sounds, or this start would bring the
    // idle loop back.
    EXPECT_EQ(Started([&] { grind.StartGrind(); }), Strings{}) << "a disabled controller hears nothing";
}

// Walks through a shot in order: the aim ends with the firing sound, the shot starts the flying
// loop, and the hit stops that loop and plays a cue of its own.
TEST_F(SoundCuesTest, TheShootingGalleryPlaysItsShotFlightAndHitCuesWithOneFlyingLoop) {
    auto* cues = level->AddComponent<Brindle::Sounds::ShootingGallerySoundsController>();
    Events::ShootEvents& shoot = Hub().GetShootEvents();
    EXPECT_EQ(Started([&] { shoot.FinishAim({}); }), Strings{"charge_weapon_and_fire"});
    EXPECT_EQ(Started([&] { shoot.ShootCannon(); }), Strings{"dart_flying_loop"});
    // A second shot while the first dart is still flying must not leave two loops running.
    shoot.ShootCannon();
    Strings living = Living();
    EXPECT_EQ(std::count(living.begin(), living.end(), "dart_flying_loop"), 1);
    EXPECT_EQ(Started([&] { shoot.FinishShoot({}); }), Strings{"dart_hit_false_vibration"});
    EXPECT_FALSE(Has(Living(), "dart_flying_loop"));
    // The component's handle has to be empty too, not just the sound gone, so that the next shot
    // starts a fresh loop.
    EXPECT_FALSE(cues->DartFlyingLoopWrapper());
    EXPECT_EQ(Started([&] { Hub().GetBossEvents().TargetFallDownBegan.Invoke(); }), Strings{"boss_new_opened"});

    // Starts a new flight so that disabling has a loop to stop; the earlier one ended with the
    // hit.
    shoot.ShootCannon();
    cues->SetEnabled(false);
    EXPECT_FALSE(Has(Living(), "dart_flying_loop")) << "disabling stops the flight";
}

TEST_F(SoundCuesTest, ADestroyedTargetPlaysTheFinishCueFirstThenABreakKeyOfItsFamily) {
    auto* cues = level->AddComponent<Brindle::Sounds::ShootingGallerySoundsController>();
    Engine::GameObject* wooden = Make("Crate");
    // The sound type sits on a child of the target, so the cue has to search below the object it
    // is given.
    Make("Model", wooden)->AddComponent<Brindle::Sounds::TargetSound>()->targetSoundType = TargetSoundType::Wood;
    Engine::GameObject* plain = Make("Box");
    // rfind with position 0 matches only at the start of the key. The plain prefix ends in a
    // digit, so it can't match a wood or organic key, and a key of no family is returned as it is
    // so that the failure message shows it.
    const auto familyOf = [](const std::string& key) {
        return key.rfind("object_break_wood_", 0) == 0      ? "wood"
               : key.rfind("object_break_organic_", 0) == 0 ? "organic"
               : key.rfind("object_break_0", 0) == 0        ? "plain"
                                                            : key.c_str();
    };
    Strings started = Started([&] { cues->PlayTargetBreak(true, wooden); });
    // Stops the test before started[1] is read if a sound is missing.
    ASSERT_EQ(started.size(), 2U);
    EXPECT_EQ(started[0], "target_break_final");
    EXPECT_STREQ(familyOf(started[1]), "wood");
    started = Started([&] { cues->PlayTargetBreak(false, plain); });
    ASSERT_EQ(started.size(), 1U);
    EXPECT_STREQ(familyOf(started[0]), "plain") << "a target without its own family breaks as None";
    // Given no target at all, the cue still plays a break from the plain family.
    started = Started([&] { cues->PlayTargetBreak(false, nullptr); });
    ASSERT_EQ(started.size(), 1U);
    EXPECT_STREQ(familyOf(started[0]), "plain");

    // The shot's event reaches the same cue with the destroyed target's own finish flag.
    using Brindle::ShootingGallery::Targets::TargetDef;
    // The definitions are added only now, since the direct calls above pass the finish flag
    // themselves. Here it comes from Initialize: true for the crate, false for the box.
    auto* finish = wooden->AddComponent<TargetDef>();
    finish->Initialize(0, Brindle::ShootingGallery::Targets::TargetType::Common_IceBox_L, 10, 0, true, std::nullopt);
    auto* other = plain->AddComponent<TargetDef>();
    other->Initialize(1, Brindle::ShootingGallery::Targets::TargetType::Common_IceBox_M, 10, 0, false, std::nullopt);
    Events::ShootEvents& shoot = Hub().GetShootEvents();
    started = Started([&] { shoot.DestroyTarget({finish, std::nullopt}); });
    ASSERT_EQ(started.size(), 2U);
    EXPECT_EQ(started[0], "target_break_final");
    EXPECT_STREQ(familyOf(started[1]), "wood");
    started = Started([&] { shoot.DestroyTarget({other, std::nullopt}); });
    ASSERT_EQ(started.size(), 1U);
    EXPECT_STREQ(familyOf(started[0]), "plain");
    // Unlike the direct call with a null target, which plays a plain break, an event without a
    // target plays nothing.
    EXPECT_TRUE(Started([&] { shoot.DestroyTarget({}); }).empty()) << "a target already gone sounds nothing";
}

TEST_F(SoundCuesTest, BreakKeysComeFromTheirFamilyAndNeverRepeatWithinThreePicks) {
    using Brindle::Sounds::TargetSoundTypeExtension::BreakSoundsByType;
    using Brindle::Sounds::TargetSoundTypeExtension::GetRandomAudioKey;
    // Fixed seeds make the picks repeatable, and using several keeps the result from resting on
    // one lucky sequence.
    for (const int seed : {1, 7, 2024}) {
        Engine::Random::InitState(seed);
        // Cleared for each seed but not between families, so a family has to cope with whatever
        // the one before it left in the history.
        Brindle::Sounds::TargetSoundTypeExtension::LatestSounds().clear();
        for (const TargetSoundType type : {TargetSoundType::None, TargetSoundType::Organic, TargetSoundType::Wood}) {
            SCOPED_TRACE(std::to_string(seed) + " " + std::to_string(static_cast<int>(type)));
            const auto& family = BreakSoundsByType().at(type);
            Strings picks;
            std::set<std::string> seen;
            for (int pick = 0; pick < 60; ++pick) {
                picks.push_back(GetRandomAudioKey(type));
                EXPECT_NE(std::find(family.begin(), family.end(), picks.back()), family.end()) << picks.back();
                seen.insert(picks.back());
                const std::size_t n = picks.size();
                // The pick differs from the two before it, so any three in a row are distinct:
                // after 01 and 02 the key 01 may return on the fourth pick at the earliest. The
                // size checks keep the unsigned index from wrapping below zero.
                if (n >= 2) {
                    EXPECT_NE(picks[n - 1], picks[n - 2]);
                }
                if (n >= 3) {
                    EXPECT_NE(picks[n - 1], picks[n - 3]);
                }
            }
            // Barring the last two keys leaves three of the five to choose from, and sixty picks
            // are ample for each to turn up.
            EXPECT_EQ(seen.size(), 5U) << "every key of the family comes up";
            // A longer history would bar more keys than the rule asks for; with five remembered, a
            // family could have none left.
            EXPECT_LE(Brindle::Sounds::TargetSoundTypeExtension::LatestSounds().size(), 2U);
        }
    }
}

// Keeps hold of one music wrapper throughout. It is muted and not stopped during a dance, so the
// same sound can be checked again after each way a dance can end.
TEST_F(SoundCuesTest, TheResultDancePausesTheMusicWhichComesBackWhenItEndsOrTheLevelGoes) {
    using Brindle::Game::GameStateType;
    auto sounds = Gx::Services::ServicesHub::Instance().SoundsService();
    auto music = sounds->Play("music_gameplay", {});
    const auto* tune = dynamic_cast<const AudioSourceWrapper*>(music.Get());
    ASSERT_NE(tune, nullptr);
    auto* cues = level->AddComponent<Brindle::Sounds::ResultSoundsController>();

    // Only the result state has a cue; entering the menu must start nothing.
    EXPECT_EQ(Started([&] { cues->OnGameStateEntered(GameStateType::Menu); }), Strings{});
    EXPECT_EQ(Started([&] { cues->OnGameStateEntered(GameStateType::Result); }),
              (Strings{"popup_confetti_result", "result_screen_win_dancing"}));
    EXPECT_TRUE(tune->IsMuted());
    // A second result before the first dance ended: the first one's late end leaves the second one playing.
    cues->OnGameStateEntered(GameStateType::Result);
    Strings living = Living();
    // The second dance replaces the first. The end of the first must neither clear the handle nor
    // unmute the music while the second is playing.
    EXPECT_EQ(std::count(living.begin(), living.end(), "result_screen_win_dancing"), 1);
    EXPECT_TRUE(cues->ResultLoopWrapper());
    EXPECT_TRUE(tune->IsMuted());

    // Waits for the clip to run out, but for at most 3600 frames, a minute at sixty a second, so a
    // dance that never ends fails the check below instead of hanging the test.
    for (int frame = 0; frame < 60 * 60 && cues->ResultLoopWrapper(); ++frame) {
        Frame();
    }
    EXPECT_FALSE(cues->ResultLoopWrapper()) << "the dance ends by itself";
    EXPECT_FALSE(tune->IsMuted()) << "and the music is back";

    cues->OnGameStateEntered(GameStateType::Result);
    EXPECT_TRUE(tune->IsMuted());
    // Destroys the level at once, in the middle of a dance. The level and its cue component can't
    // be used after this, which is why the last part makes a new object.
    Engine::Object::DestroyImmediate(level);
    EXPECT_FALSE(Has(Living(), "result_screen_win_dancing"));
    EXPECT_FALSE(tune->IsMuted()) << "the level going brings the music back";

    // With the music switched off it stays silent after the dance.
    sounds->SetIsMusicEnabled(false);
    auto* again = Make("NextLevel")->AddComponent<Brindle::Sounds::ResultSoundsController>();
    again->OnGameStateEntered(GameStateType::Result);
    // Ends the dance directly instead of waiting for its clip to finish.
    again->SafeStopResultWrapper();
    EXPECT_TRUE(tune->IsMuted());
}

// All three components listen at the same time, so each case also shows that the other two stay
// silent for that event.
TEST_F(SoundCuesTest, TheLobbyShopAndChestsCuesPlayTheirKeysAndTheKeyRowSoundFollowsTheIndex) {
    level->AddComponent<Brindle::Sounds::LobbySoundsController>();
    level->AddComponent<Brindle::Sounds::ShopSoundsController>();
    level->AddComponent<Brindle::Sounds::ChestsScreenSoundsController>();
    struct Case {
        const char* name;
        std::function<void()> raise;
        Strings keys;
    };
    Events::ChestEvents& chests = Hub().GetChestEvents();
    // The key row's index picks the sound one number higher, held within the three there are: 0
    // gives star_mini_01, 2 gives star_mini_03, 3 stays at star_mini_03 and -1 is raised to
    // star_mini_01.
    const std::vector<Case> cases{
        {"item shown after its unlock",
         [&] { Hub().GetLobbyEvents().ShowItemAfterUnlock("lamp"); },
         {"lobby_item_unlock"}},
        {"shop page pops in", [&] { Hub().GetGalleryEvents().BeginGridItemsShow(); }, {"shop_object_respawn"}},
        {"chest opens", [&] { chests.BeginChestOpen(); }, {"chest_open"}},
        {"prize claimed",
         [&] {
             chests.ClaimChestItem({std::nullopt, "Tickets_100"});
         },
         {"confetti_drop"}},
        {"first key", [&] { chests.ShowKey(0); }, {"star_mini_01"}},
        {"second key", [&] { chests.ShowKey(1); }, {"star_mini_02"}},
        {"third key", [&] { chests.ShowKey(2); }, {"star_mini_03"}},
        {"fourth key", [&] { chests.ShowKey(3); }, {"star_mini_03"}},
        {"an index below the row", [&] { chests.ShowKey(-1); }, {"star_mini_01"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(Started(test.raise), test.keys);
        // Stops this case's sounds and lets the player drop them, so the next case starts from an
        // empty list.
        player->StopAll();
        Frame();
    }
}

} // namespace
