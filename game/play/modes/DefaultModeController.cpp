/*
 * Drives a level with one grindable from its creation to the run of the level finisher. Control
 * passes through events: the finished grind starts a show-off sequence, its end or a tap leads to
 * MoveToCannon, the loaded event requests shooting, and the finished shot runs the finisher.
 * Initialize has to come first, since TargetsFactory gives nothing before it. The show-off carries
 * this component as its tween id, and two flags record which touch events are currently heard.
 */
#include "game/play/modes/DefaultModeController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/play/GameManager.h"
#include "game/play/LevelAnchors.h"
#include "game/play/LevelController.h"
#include "game/play/grinding/GrindableRoot.h"
#include "game/play/grinding/GrindingController.h"
#include "game/play/modes/Confetti.h"
#include "game/play/shooting/ShootingGalleryController.h"
#include "game/play/targets/ShopTargets.h"
#include "game/play/targets/TargetDef.h"
#include "game/play/targets/TargetsInfo.h"
#include "game/services/DataHub.h"
#include "game/services/ServicesHub.h"
#include "runtime/Errors.h"

namespace Brindle::Modes::Default {

using Services::Events::GameEvent;
using Services::Events::GrindFinishEventInfo;
using Services::Events::ShootFinishEventInfo;
using Services::Events::ShootGrindableHitInfo;

void DefaultModeController::HearModeEvents() {
    Hear(gameEventService->GetGrindEvents().GrindableLoadedInCannon,
         &DefaultModeController::GrindEvents_OnGrindableLoadedInCannon);
}

// The touch handlers are added straight to their events and not through Hear, so the base class's
// clearing does not reach them and they are removed here. Removing one that is not heard does
// nothing.
void DefaultModeController::OnDisable() {
    ModeController::OnDisable();
    SubscribeTouch(true, false);
    SubscribeTouch(false, false);
}

Grinding::GrindableType DefaultModeController::ChooseGrindable(Level::LevelType levelType,
                                                               const Data::Levels::DefaultLevelAssetData& levelData) {
    if (levelType == Level::LevelType::Bonus && levelData.GrindableType() != Grinding::GrindableType::None) {
        return levelData.GrindableType();
    }
    const auto& order = Data::DataHub::Instance().Grindables()->Order();
    // An empty order is refused before front(), which needs at least one element.
    if (order.empty()) {
        throw Runtime::InvalidOperationError("The grindables data lists no grindable.");
    }
    return order.front();
}

void DefaultModeController::Initialize(Level::LevelType levelType,
                                       const Data::Levels::DefaultLevelAssetData& levelData) {
    Grinding::GrindingController* grinding = gameObject()->GetComponent<Grinding::GrindingController>();
    if (grinding == nullptr) {
        throw Runtime::InvalidOperationError("The active level has no grinding controller.");
    }
    // Set only once the grinding controller is found, so a failed Initialize at that check leaves
    // TargetsFactory answering null.
    initialized = true;
    grinding->CreateGrindable(ChooseGrindable(levelType, levelData));
}

// A read that comes too early returns null and stores nothing, so a later read tries again. Once
// made, the factory is kept and the active level is not checked any more.
ShootingGallery::Targets::DefaultModeTargetsFactory* DefaultModeController::TargetsFactory() const {
    auto& hub = Gx::Services::ServicesHub::Instance();
    // A level built outside the level service (not its active level) has no row.
    if (targetsFactory == nullptr && initialized &&
        Level::LevelControllerExtension::GetActiveLevel(*hub.LevelService()) ==
            GetComponent<Level::LevelController>()) {
        targetsFactory = std::make_unique<ShootingGallery::Targets::DefaultModeTargetsFactory>(
            std::make_shared<ShootingGallery::Targets::ShopTargets>(hub.ShopService()), hub.LevelService(),
            hub.PlayerDataService(), hub.AssetServices()->Target());
    }
    return targetsFactory.get();
}

void DefaultModeController::GrindEvents_OnGrindFinished(const GrindFinishEventInfo& /*info*/) {
    GoToDemo();
}

void DefaultModeController::GoToDemo() {
    const Grinding::GrindingController* grinding = gameObject()->GetComponent<Grinding::GrindingController>();
    const auto* anchors = gameObject()->GetComponent<Level::LevelAnchors>();
    Grinding::GrindableRoot* grindable = grinding != nullptr ? grinding->ActiveGrindable() : nullptr;
    // Checked before any tween is made or event raised, so a failure leaves no half-started
    // show-off.
    if (grindable == nullptr || anchors == nullptr || anchors->GrindableDemoRoot() == nullptr) {
        throw Runtime::InvalidOperationError("The ground grindable has no demo anchor to go to.");
    }
    Engine::Transform* node = grindable->transform();
    const Engine::Transform& demo = *anchors->GrindableDemoRoot();
    const Engine::Ease ease = Engine::Tweens::defaultEase();
    const Engine::Tween move = Engine::Tweens::Move(node, demo.position(), DemoMoveDuration).SetEase(ease);
    const Engine::Tween turn = Engine::Tweens::Rotate(node, demo.eulerAngles(), DemoMoveDuration).SetEase(ease);
    auto& events = gameEventService->GetGrindEvents();
    // Listeners receive the same duration and ease as the two tweens above, which lets them move
    // in step with the grindable.
    events.MoveGrindableToDemo(DemoMoveDuration, ease);
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    // The turn is joined to the move, so both share the first 0.25 s; the two spins follow one
    // after the other. Untouched, the show-off reaches MoveToCannon after 0.25 + 0.4 + 0.4 = 1.05
    // s.
    sequence.Append(move).Join(turn);
    sequence.AppendCallback([this] { gameEventService->GetGrindEvents().StartGrindableDemo(); });
    // InSine starts slowly and ends fast, and the OutSine turn after it starts fast and slows
    // down, so the two turns read as one continuous spin.
    sequence.Append(Engine::Tweens::RotateBy(node, {0, 360, 0}, DemoSpinDuration, Engine::Space::World)
                        .SetEase(Engine::Ease::InSine));
    sequence.Append(Engine::Tweens::RotateBy(node, {0, 360, 0}, DemoSpinDuration, Engine::Space::World)
                        .SetEase(Engine::Ease::OutSine));
    sequence.AppendCallback([this] { MoveToCannon(); });
    // The id is what lets a tap, or the base class's OnDestroy, kill the sequence. Its callbacks
    // capture this, so it must not outlive the component.
    sequence.SetId(this);
    SubscribeTouch(true, true);
}

// Adds or removes one of the two touch handlers. The matching flag makes repeated calls harmless:
// a handler is never added twice, and callers may unsubscribe without knowing the current state.
void DefaultModeController::SubscribeTouch(bool began, bool subscribe) {
    auto& events = gameEventService->GetGrindEvents();
    bool& heard = began ? touchBeganHeard : touchEndedHeard;
    if (heard == subscribe) {
        return;
    }
    heard = subscribe;
    auto& event = began ? events.TouchBegan : events.TouchEnded;
    // Built afresh on each call from the same object and method, so the handler passed to Remove
    // matches the one passed to Add.
    const GameEvent<>::Handler handler(this, began ? &DefaultModeController::GrindEvents_OnTouchBegan
                                                   : &DefaultModeController::GrindEvents_OnTouchEnded);
    if (subscribe) {
        event.Add(handler, Engine::Ref<Engine::Object>(this));
    } else {
        event.Remove(handler);
    }
}

// The end of a touch is heard only after a beginning was heard, so lifting a finger that was
// already down does not skip the show-off.
void DefaultModeController::GrindEvents_OnTouchBegan() {
    SubscribeTouch(true, false);
    SubscribeTouch(false, true);
}

void DefaultModeController::GrindEvents_OnTouchEnded() {
    // The sequence is killed first: left running, it would keep turning the grindable during the
    // cannon motion and its last callback would call MoveToCannon a second time.
    Engine::Tweens::Kill(this);
    MoveToCannon();
}

// Reached from the end of the sequence or from a tap. Both touch handlers go before the motion
// starts, so a tap during loading cannot start it again.
void DefaultModeController::MoveToCannon() {
    SubscribeTouch(true, false);
    SubscribeTouch(false, false);
    RunCannonMotion([this] { gameEventService->GetGrindEvents().LoadGrindableInCannon(); });
}

void DefaultModeController::GrindEvents_OnGrindableLoadedInCannon() {
    if (auto* manager = Game::GameManager::InstanceIfExist()) {
        manager->RequestGameState(Game::GameStateType::ShootingGallery);
    }
}

void DefaultModeController::ShootEvents_OnTargetDestroyed(const ShootGrindableHitInfo& info) {
    const auto* gallery = GetComponent<ShootingGallery::ShootingGalleryController>();
    const ShootingGallery::Targets::TargetDef* destroyed = info.TargetDef.Get();
    if (gallery == nullptr || gallery->TargetsInfo() == nullptr || destroyed == nullptr) {
        return;
    }
    const ShootingGallery::Targets::TargetsInfo& row = *gallery->TargetsInfo();
    const std::int32_t nextIndex = destroyed->Index() + 1;
    const ShootingGallery::Targets::TargetDef* next = row.GetTargetById(nextIndex);
    // No next target means the destroyed one was the last of the row, so there is nothing left to
    // approach.
    if (next == nullptr) {
        return;
    }
    // Example for a row of 5: after target 2 is destroyed the next is 3, and damage 10 against
    // health 10 counts as stopping there, while damage 11 does not. After target 3 the next is 4,
    // and 4 + 1 = 5 makes it the last, so slow motion is requested whatever the damage.
    const bool stopsAtNext = shootingService->Damage() <= next->Health();
    const bool nextIsLast = static_cast<std::size_t>(nextIndex) + 1 == row.Targets().size();
    if (stopsAtNext || nextIsLast) {
        slowMotionHelper->Run(Gx::HelperClasses::SlowMotionHelper::SetDuration);
    }
}

void DefaultModeController::ShootEvents_OnShootFinished(const ShootFinishEventInfo& info) {
    const ShootingGallery::Targets::TargetDef* last = info.FinalTarget.Get();
    // An empty final target only skips the confetti; the finisher below still runs.
    if (last != nullptr && last->IsFinish()) {
        ShowConfetti();
    }
    levelFinisher->Run(FinishDelay);
}

} // namespace Brindle::Modes::Default

BRINDLE_COMPONENT(Brindle::Modes::Default::DefaultModeController);
