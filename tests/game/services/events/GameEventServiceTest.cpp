/*
 * Pins down how typed events behave when they are raised through the hub's domain objects. A
 * shared helper takes one event through a whole cycle, from no listeners to two and back to none,
 * and a table applies it with one row per event and a fitting payload. Further tests change the
 * listener list during a raise, let a handler throw, subscribe to the whole hub through a generic
 * visitor, and destroy a handler's owner midway. Each test builds its own hub, so no subscription
 * carries over to the next.
 */
#include "game/services/events/GameEventService.h"

#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace {

using namespace Brindle::Services::Events;
using Modules::General::Abstraction::RewardedVideoShowingAdsState;

// What a handler keeps of an argument: a value as it is, a reference by the address of the object it names (the
// hub hands every handler the raiser's own payload).
template <class A> using Kept = std::conditional_t<std::is_reference_v<A>, const void*, std::decay_t<A>>;
// A cannot be deduced from Kept<A>, so callers name it. The value comes in by const reference,
// which makes the address taken for a reference argument that of the caller's object and not of a
// copy made on the way in.
template <class A, class V> Kept<A> Keep(const V& value) {
    if constexpr (std::is_reference_v<A>) {
        return static_cast<const void*>(&value);
    } else {
        return value;
    }
}

struct Row {
    std::string domain;
    std::function<void(const std::string& domain)> check;
};

// Two handlers hear the event in subscription order with the raiser's payload; once removed they hear nothing.
template <class... A, class Raise, class... V>
void CheckEvent(GameEvent<A...>& event, const std::string& name, Raise raise, const V&... values) {
    // The helper runs for dozens of events from the same lines, so the trace is what tells which
    // event a failure belongs to.
    SCOPED_TRACE(name);
    EXPECT_EQ(event.Name(), name);
    // The count must be back at zero for each event, so an event may appear in the table once at a
    // time and with its listeners removed, as the end of this helper does.
    EXPECT_EQ(event.Count(), 0U);
    raise(values...); // nobody listens: nothing happens
    using Tuple = std::tuple<Kept<A>...>;
    // Each entry pairs the number of the handler that ran with what it received, so order and
    // payload are checked from one list.
    std::vector<std::pair<int, Tuple>> heard;
    // The handlers are kept in named objects because Remove needs the same handler that was added.
    // Inside, A and args expand together, so each argument is kept by the rule for its own
    // declared type.
    const typename GameEvent<A...>::Handler first(
        [&heard](A... args) { heard.emplace_back(1, Tuple(Keep<A>(args)...)); });
    const typename GameEvent<A...>::Handler second(
        [&heard](A... args) { heard.emplace_back(2, Tuple(Keep<A>(args)...)); });
    event.Add(first);
    event.Add(second);
    raise(values...);
    // Built from the raiser's own values by the same rule as in the handlers. For a reference
    // argument this compares addresses, so the raise lambda must take that argument by const
    // reference too: a by-value parameter would pass on a copy, and the addresses would differ.
    const Tuple expected(Keep<A>(values)...);
    // The checks below index both entries, so a wrong count has to end the helper here.
    ASSERT_EQ(heard.size(), 2U);
    EXPECT_EQ(heard[0].first, 1);
    EXPECT_EQ(heard[1].first, 2);
    EXPECT_TRUE(heard[0].second == expected);
    EXPECT_TRUE(heard[1].second == expected);
    // Remove reports whether it found the handler, so true here also proves that the subscription
    // was still in place after a raise.
    EXPECT_TRUE(event.Remove(first));
    EXPECT_TRUE(event.Remove(second));
    raise(values...);
    EXPECT_EQ(heard.size(), 2U);
}

TEST(GameEventServiceTest, EveryEventOfTheNineDomainsIsRaisedAndHeardInSubscriptionOrderWithItsPayload) {
    GameEventService hub;
    auto& g = hub.GetGrindEvents();
    auto& s = hub.GetShootEvents();
    auto& r = hub.GetResultEvents();
    auto& b = hub.GetBossEvents();
    auto& l = hub.GetLobbyEvents();
    auto& ga = hub.GetGalleryEvents();
    auto& sh = hub.GetShopEvents();
    auto& c = hub.GetChestEvents();
    auto& cu = hub.GetCurrencyEvents();
    // The payloads are named locals because the rows capture them by reference and some are
    // compared by address. They have to outlive the loop at the end of the test.
    const GrindFinishEventInfo grindFinish{0.75F, 0.125F};
    const ProgressBarActivateInfo progressBar{true, false};
    const AimFinishEventInfo aim{0.5F, Gx::Services::AimZone::Yellow2};
    const TargetApproachingInfo approaching{{}, 3.5F};
    const ShootGrindableHitInfo hit{};
    const WallHitEventInfo wall{};
    const ShootFinishEventInfo shootFinish{};
    const BossExtraTryResult extraTry{RewardedVideoShowingAdsState::Rewarded, BossExtraTryStatus::Approved,
                                      "boss_extra_try"};
    const ChestEvents::ChestItemClaimInfo claim{"single_chest", "tickets_50"};
    const std::string placement = "result_tickets";
    const std::string item = "lamp";
    // An empty pointer is enough as a payload, like the empty transform reference below: the
    // handlers compare what they get and do not look inside it.
    const auto shopItem = std::shared_ptr<Gx::Services::ShopItem>();
    const Engine::Ref<Engine::Transform> rig;
    const Engine::Vector3 slice{1, 2, 3};
    const float duration = 0.2F;
    const bool yes = true;
    const float progress = 0.4F;
    const Engine::Ease ease = Engine::Ease::InSine;
    const std::int32_t keyIndex = 2;
    // The new and old amounts differ on purpose. With equal values, a raise that swapped its two
    // arguments would still pass.
    const std::int32_t newAmount = 90;
    const std::int32_t oldAmount = 100;
    // clang-format off
    const std::vector<std::function<void()>> rows{
        [&] { CheckEvent(g.GrindableCreated, "GrindableCreated", [&] { g.CreateGrindable(); }); },
        [&] { CheckEvent(g.GrindStarted, "GrindStarted", [&] { g.StartGrind(); }); },
        [&] { CheckEvent(g.GrindableMovedToGrinder, "GrindableMovedToGrinder", [&](bool a, float d) { g.MoveGrindableToGrinder(a, d); }, yes, duration); },
        [&] { CheckEvent(g.GrindSliceMade, "GrindSliceMade", [&](Engine::Vector3 v) { g.MakeGrindSlice(v); }, slice); },
        [&] { CheckEvent(g.ProgressChanged, "ProgressChanged", [&](float p) { g.ChangeProgress(p); }, progress); },
        [&] { CheckEvent(g.IncorrectProgressChanged, "IncorrectProgressChanged", [&](float p) { g.ChangeIncorrectProgress(p); }, progress); },
        [&] { CheckEvent(g.GrindFinished, "GrindFinished", [&](const GrindFinishEventInfo& i) { g.FinishGrind(i); }, grindFinish); },
        [&] { CheckEvent(g.ProgressBarSetActive, "ProgressBarSetActive", [&](const ProgressBarActivateInfo& i) { g.SetProgressBarActive(i); }, progressBar); },
        [&] { CheckEvent(g.GrindAutoAttackAngleChanged, "GrindAutoAttackAngleChanged", [&](float a) { g.ChangeGrindAutoAttackAngle(a); }, progress); },
        [&] { CheckEvent(g.GrindableMovingToDemo, "GrindableMovingToDemo", [&](float d, Engine::Ease e) { g.MoveGrindableToDemo(d, e); }, duration, ease); },
        [&] { CheckEvent(g.GrindableDemoStarted, "GrindableDemoStarted", [&] { g.StartGrindableDemo(); }); },
        [&] { CheckEvent(g.GrindableMovingToCannonBegan, "GrindableMovingToCannonBegan", [&](float d, Engine::Ease e) { g.BeginMovingGrindableToCannon(d, e); }, duration, ease); },
        [&] { CheckEvent(g.GrindableLoadSoundBegan, "GrindableLoadSoundBegan", [&] { g.BeginGrindableLoadSound(); }); },
        [&] { CheckEvent(g.GrindableLoadedInCannon, "GrindableLoadedInCannon", [&] { g.LoadGrindableInCannon(); }); },
        [&] { CheckEvent(g.TouchBegan, "TouchBegan", [&] { g.BeginTouch(); }); },
        [&] { CheckEvent(g.TouchEnded, "TouchEnded", [&] { g.EndTouch(); }); },
        [&] { CheckEvent(g.CameraMovingToCannonEnded, "CameraMovingToCannonEnded", [&] { g.EndCameraMovingToCannon(); }); },
        [&] { CheckEvent(s.CannonLoaded, "CannonLoaded", [&] { s.LoadCannon(); }); },
        [&] { CheckEvent(s.AimFinished, "AimFinished", [&](const AimFinishEventInfo& i) { s.FinishAim(i); }, aim); },
        [&] { CheckEvent(s.CannonShot, "CannonShot", [&] { s.ShootCannon(); }); },
        [&] { CheckEvent(s.TargetApproaching, "TargetApproaching", [&](const TargetApproachingInfo& i) { s.ApproachTarget(i); }, approaching); },
        [&] { CheckEvent(s.TargetDestroyed, "TargetDestroyed", [&](const ShootGrindableHitInfo& i) { s.DestroyTarget(i); }, hit); },
        [&] { CheckEvent(s.TargetDamaged, "TargetDamaged", [&](const ShootGrindableHitInfo& i) { s.DamageTarget(i); }, hit); },
        [&] { CheckEvent(s.WallHit, "WallHit", [&](const WallHitEventInfo& i) { s.HitWall(i); }, wall); },
        [&] { CheckEvent(s.ShootFinished, "ShootFinished", [&](const ShootFinishEventInfo& i) { s.FinishShoot(i); }, shootFinish); },
        [&] { CheckEvent(r.PreparingResultEnter, "PreparingResultEnter", [&] { r.PrepareResultEnter(); }); },
        [&] { CheckEvent(r.PreparingLevelExit, "PreparingLevelExit", [&] { r.PrepareLevelExit(); }); },
        [&] { CheckEvent(r.AdTicketsReceived, "AdTicketsReceived", [&](const std::string& p) { r.AdReceiveTickets(p); }, placement); },
        [&] { CheckEvent(r.AdStarsReceived, "AdStarsReceived", [&](const std::string& p) { r.AdReceiveStars(p); }, placement); },
        [&] { CheckEvent(b.FirstGrindStarted, "FirstGrindStarted", [&] { b.StartFirstGrind(); }); },
        [&] { CheckEvent(b.TargetFallDownBegan, "TargetFallDownBegan", [&] { b.BeginTargetFallDown(); }); },
        [&] { CheckEvent(b.TargetFallDownEnded, "TargetFallDownEnded", [&] { b.EndTargetFallDown(); }); },
        [&] { CheckEvent(b.ExtraTryRequested, "ExtraTryRequested", [&] { b.RequestExtraTry(); }); },
        [&] { CheckEvent(b.ExtraTryResponse, "ExtraTryResponse", [&](const BossExtraTryResult& i) { b.RespondOnExtraTry(i); }, extraTry); },
        [&] { CheckEvent(b.LevelLost, "LevelLost", [&] { b.LoseLevel(); }); },
        [&] { CheckEvent(b.LevelWon, "LevelWon", [&] { b.WinLevel(); }); },
        [&] { CheckEvent(l.ItemShown, "ItemShown", [&](const std::string& i) { l.ShowItem(i); }, item); },
        [&] { CheckEvent(l.ItemUnlocked, "ItemUnlocked", [&](const std::string& i) { l.UnlockItem(i); }, item); },
        [&] { CheckEvent(l.ItemUnlockPanelHidden, "ItemUnlockPanelHidden", [&](const std::string& i) { l.HideUnlockItemPanel(i); }, item); },
        [&] { CheckEvent(l.ItemShowedAfterUnlock, "ItemShowedAfterUnlock", [&](const std::string& i) { l.ShowItemAfterUnlock(i); }, item); },
        [&] { CheckEvent(l.RoomSetActive, "RoomSetActive", [&](bool a) { l.SetRoomActive(a); }, yes); },
        [&] { CheckEvent(l.LobbyCameraSet, "LobbyCameraSet", [&] { l.SetLobbyCamera(); }); },
        [&] { CheckEvent(l.FunFairCameraFlyStarted, "FunFairCameraFlyStarted", [&](Engine::Ref<Engine::Transform> t) { l.StartFunFairCameraFly(t); }, rig); },
        [&] { CheckEvent(l.FunFairCameraFlyFinishBegan, "FunFairCameraFlyFinishBegan", [&](float t) { l.BeginFunFairCameraFlyFinish(t); }, duration); },
        [&] { CheckEvent(l.FunFairCameraFlyFinished, "FunFairCameraFlyFinished", [&] { l.FinishFunFairCameraFly(); }); },
        [&] { CheckEvent(l.FunFairSkipRequested, "FunFairSkipRequested", [&] { l.RequestFunFairSkip(); }); },
        [&] { CheckEvent(l.NewTrophyFlightStarted, "NewTrophyFlightStarted", [&] { l.StartNewTrophyFlight(); }); },
        [&] { CheckEvent(ga.AdTicketsShown, "AdTicketsShown", [&] { ga.ShowAdTickets(); }); },
        [&] { CheckEvent(ga.GridItemsShowBegan, "GridItemsShowBegan", [&] { ga.BeginGridItemsShow(); }); },
        [&] { CheckEvent(sh.ItemUnlocked, "ItemUnlocked", [&](const std::shared_ptr<Gx::Services::ShopItem>& i) { sh.UnlockItem(i); }, shopItem); },
        [&] { CheckEvent(sh.ItemSelected, "ItemSelected", [&](const std::shared_ptr<Gx::Services::ShopItem>& i) { sh.SelectItem(i); }, shopItem); },
        [&] { CheckEvent(c.AdKeysReceived, "AdKeysReceived", [&](const std::string& p) { c.AdReceiveKeys(p); }, placement); },
        [&] { CheckEvent(c.ChestItemClaimed, "ChestItemClaimed", [&](const ChestEvents::ChestItemClaimInfo& i) { c.ClaimChestItem(i); }, claim); },
        [&] { CheckEvent(c.ChestOpenBegan, "ChestOpenBegan", [&] { c.BeginChestOpen(); }); },
        [&] { CheckEvent(c.KeyShowed, "KeyShowed", [&](std::int32_t i) { c.ShowKey(i); }, keyIndex); },
        [&] { CheckEvent(cu.MoneyChanged, "MoneyChanged", [&](std::int32_t n, std::int32_t o) { cu.ChangeMoney(n, o); }, newAmount, oldAmount); },
    };
    // clang-format on
    EXPECT_EQ(rows.size(), 56U);
    // Building the table runs nothing; each row does its checks when called here. The size check
    // before the loop catches a row that was lost, so adding an event means adding its row and
    // raising the number.
    for (const auto& row : rows) {
        row();
    }
}

TEST(GameEventServiceTest, ARaiseRunsOverItsSnapshotAndAFailingHandlerStopsItAndReachesTheRaiser) {
    GameEventService hub;
    // The events are public members, so the test can subscribe to the event directly and raise it
    // through its domain's method.
    auto& event = hub.GetResultEvents().PreparingLevelExit;
    std::vector<std::string> calls;
    GameEvent<>::Handler late([&calls] { calls.push_back("late"); });
    // Declared before it gets its body, because the lambda captures it by reference to remove
    // itself. A capture by value would hold the handler as it was before the assignment.
    GameEvent<>::Handler self;
    self = GameEvent<>::Handler([&] {
        calls.push_back("self");
        event.Remove(self);
        // Both changes are made in the middle of a raise. The list turns from self, twice, twice
        // into twice, twice, late, but the running raise goes on over the list it started with, so
        // late is not called yet.
        event.Add(late);
    });
    const GameEvent<>::Handler twice([&calls] { calls.push_back("twice"); });
    event.Add(self);
    event.Add(twice);
    // Adding the same handler again makes a second subscription instead of being ignored, so it
    // runs twice per raise.
    event.Add(twice);
    hub.GetResultEvents().PrepareLevelExit();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "twice", "twice"}));
    calls.clear();
    // Takes away one of the two equal subscriptions, not both. That leaves twice and late, which
    // is what the second raise calls.
    event.Remove(twice);
    hub.GetResultEvents().PrepareLevelExit();
    EXPECT_EQ(calls, (std::vector<std::string>{"twice", "late"}));
    // It removed itself during the first raise, so there is nothing left to find and the result is
    // false.
    EXPECT_FALSE(event.Remove(self));

    calls.clear();
    auto& failing = hub.GetCurrencyEvents().MoneyChanged;
    failing.Add([](std::int32_t, std::int32_t) { throw std::runtime_error("handler failed"); });
    failing.Add([&calls](std::int32_t, std::int32_t) { calls.push_back("after"); });
    // The exception passes out through the domain's raising method to its caller. The handler
    // subscribed after the failing one is not reached, which the empty call list confirms.
    EXPECT_THROW(hub.GetCurrencyEvents().ChangeMoney(1, 0), std::runtime_error);
    EXPECT_TRUE(calls.empty());
}

TEST(GameEventServiceTest, ForEachGameEventVisitsEveryEventOnceWithItsDomainSoThatAListenerHearsThemByName) {
    GameEventService hub;
    std::vector<std::string> visited;
    std::vector<std::string> heard;
    std::set<const void*> events;
    // The visitor is a generic lambda because the events have different argument lists and so
    // different types. The domain arrives as separate text, since an event knows just its own
    // name.
    ForEachGameEvent(hub, [&](std::string_view domain, auto& event) {
        const std::string label = std::string(domain) + "." + std::string(event.Name());
        visited.push_back(label);
        // Stores the address as an untyped pointer so that events of different types fit into one
        // set. Fewer addresses than visits would mean that one event came up twice.
        events.insert(&event);
        // The handler type is taken from the event at hand, and the body accepts whatever
        // arguments that type passes. The label is captured by value because the local string ends
        // with this visit, while the handler lives on in the event.
        event.Add(
            typename std::decay_t<decltype(event)>::Handler([&heard, label](auto&&...) { heard.push_back(label); }));
    });
    EXPECT_EQ(events.size(), visited.size()) << "an event was visited twice";
    // Labels must be unique as well: two events sharing both domain and name could not be told
    // apart by a listener.
    EXPECT_EQ(std::set<std::string>(visited.begin(), visited.end()).size(), visited.size());
    // The first and last domains in their order, and the one name two domains share, told apart by domain.
    ASSERT_FALSE(visited.empty());
    EXPECT_EQ(visited.front(), "Grind.GrindableCreated");
    EXPECT_EQ(visited.back(), "Currency.MoneyChanged");

    hub.GetLobbyEvents().UnlockItem("hat");
    // A null item will do, because the listeners ignore their arguments. This raise and the one
    // before it share the event name ItemUnlocked, so the domain in front is what keeps their two
    // entries apart.
    hub.GetShopEvents().UnlockItem(nullptr);
    hub.GetResultEvents().PrepareLevelExit();
    hub.GetCurrencyEvents().ChangeMoney(2, 1);
    // Four raises give exactly four entries in the same order, so no raise reached the listener of
    // another event.
    EXPECT_EQ(heard, (std::vector<std::string>{"Lobby.ItemUnlocked", "Shop.ItemUnlocked", "Result.PreparingLevelExit",
                                               "Currency.MoneyChanged"}));
}

// These tests need live game objects and components, which the engine fixture sets up; the plain
// tests above do without.
class GameEventOwnerTest : public Engine::Testing::EngineTest {};

TEST_F(GameEventOwnerTest, AComponentsHandlerIsSkippedOnceAnEarlierHandlerDestroyedItsOwnerAndRunsWhileItLives) {
    GameEventService hub;
    auto& event = hub.GetShootEvents().CannonShot;
    Engine::GameObject* second = Make("Second");
    Engine::GameObject* third = Make("Third");
    auto* secondRecorder = AddRecorder(second, "second");
    auto* thirdRecorder = AddRecorder(third, "third");
    std::vector<std::string> calls;
    event.Add(GameEvent<>::Handler([&] {
        calls.push_back("first");
        // Takes effect at once, in the middle of the raise. The handler owned by this object's
        // component is still waiting its turn, so being skipped shows that the owner is looked at
        // just before the call and not when the raise begins.
        Engine::Object::DestroyImmediate(second);
        Engine::Object::Destroy(third); // deferred: still alive for this frame
    }));
    // The second argument ties the handler to a component. Handlers added without one, such as the
    // first and the last here, have no owner whose end could silence them.
    event.Add(GameEvent<>::Handler([&calls] { calls.push_back("second"); }), secondRecorder);
    event.Add(GameEvent<>::Handler([&calls] { calls.push_back("third"); }), thirdRecorder);
    event.Add(GameEvent<>::Handler([&calls] { calls.push_back("service"); }));
    hub.GetShootEvents().ShootCannon();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "service"}));
}

} // namespace
