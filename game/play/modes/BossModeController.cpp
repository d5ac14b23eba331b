/*
 * Drives a boss level from events: each listed grindable is ground and parked on the rack, then
 * the parked ones are loaded into the cannon in turn until the target is destroyed or none is
 * left. ActivateGrindableIfNeeded chooses between the next grind and the first load, and
 * LoadGrindableToCannonIfNeeded between a win, another shot and the extra try or a loss.
 * grindingIndex advances with finished grinds and launchingIndex with shots, and the latter
 * indexes both the parked grindables and the sector angles.
 */
#include "game/play/modes/BossModeController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/runtime/Services.h"
#include "framework/runtime/abstraction/IAdvertisingManager.h"
#include "framework/util/ArrayExtension.h"
#include "game/play/BossAnchors.h"
#include "game/play/GameManager.h"
#include "game/play/LevelAnchors.h"
#include "game/play/LevelController.h"
#include "game/play/grinding/GrindableRoot.h"
#include "game/play/grinding/GrindingController.h"
#include "game/play/modes/Confetti.h"
#include "game/play/modes/GrindablesRack.h"
#include "game/play/shooting/CannonShotPhysics.h"
#include "game/play/shooting/ShootingGalleryController.h"
#include "game/play/targets/TargetDef.h"
#include "game/play/targets/TargetsInfo.h"
#include "game/services/ServicesHub.h"
#include "game/services/paths/Paths.h"
#include "runtime/Errors.h"

#include <numeric>
#include <string>

namespace Brindle::Modes::Boss {

using Services::Events::BossExtraTryResult;
using Services::Events::BossExtraTryStatus;
using Services::Events::GrindFinishEventInfo;
using Services::Events::ShootFinishEventInfo;
using Services::Events::ShootGrindableHitInfo;
using Services::Events::TargetApproachingInfo;

namespace {

Grinding::GrindingController& ActiveGrinding(Engine::GameObject& level) {
    auto* grinding = level.GetComponent<Grinding::GrindingController>();
    if (grinding == nullptr) {
        throw Runtime::InvalidOperationError("The active level has no grinding controller.");
    }
    return *grinding;
}

} // namespace

void BossModeController::HearModeEvents() {
    auto& grind = gameEventService->GetGrindEvents();
    auto& boss = gameEventService->GetBossEvents();
    auto& shoot = gameEventService->GetShootEvents();
    Hear(grind.GrindStarted, &BossModeController::GrindEvents_OnGrindStarted);
    Hear(boss.TargetFallDownEnded, &BossModeController::BossEvents_OnTargetFallDownEnded);
    Hear(shoot.CannonShot, &BossModeController::ShootEvents_OnCannonShot);
    Hear(shoot.TargetApproaching, &BossModeController::ShootEvents_OnTargetApproaching);
    Hear(boss.ExtraTryResponse, &BossModeController::BossEvents_OnExtraTryResponse);
}

std::vector<float> BossModeController::MakeShootingSectors(std::int32_t count) {
    // One sector more than the listed grindables, because the extra-try grindable is launched at
    // index count.
    const std::int32_t sectors = count + 1;
    std::vector<int> order(static_cast<std::size_t>(sectors));
    std::iota(order.begin(), order.end(), 0);
    ::ArrayExtension::Shuffle(order);
    std::vector<float> angles;
    angles.reserve(order.size());
    for (const int sector : order) {
        // The half puts each angle in the middle of its sector: a count of 3 makes four sectors
        // with the angles 45, 135, 225 and 315, in shuffled order.
        angles.push_back((static_cast<float>(sector) + 0.5F) * 360.0F / static_cast<float>(sectors));
    }
    return angles;
}

void BossModeController::Initialize(std::shared_ptr<const Data::Levels::BossLevelAssetData> bossData) {
    if (bossData == nullptr) {
        throw Runtime::ArgumentNullError("bossData");
    }
    // Stored before the factory is built: the factory is given levelData, and bossData is empty
    // after the move.
    levelData = std::move(bossData);
    targetsFactory = std::make_unique<ShootingGallery::Targets::BossModeTargetsFactory>(
        Gx::Services::ServicesHub::Instance().AssetServices()->Target(), levelData,
        gameObject()->GetComponent<Level::LevelAnchors>());
    const auto* anchors = gameObject()->GetComponent<Level::BossAnchors>();
    if (anchors == nullptr || !anchors->grindablesRack) {
        throw Runtime::InvalidOperationError("The boss level has no place for its rack of grindables.");
    }
    const auto rackTemplate = Engine::Resources::LoadOrThrow<Engine::Template>(Paths::Objects::Rack);
    Engine::GameObject* rackObject = Engine::Instantiate(rackTemplate, anchors->grindablesRack.Get());
    rack = rackObject->GetComponent<GrindablesRack>();
    if (!rack) {
        throw Runtime::InvalidOperationError("The rack template has no GrindablesRack.");
    }
    const auto count = static_cast<std::int32_t>(levelData->GetGrindables().size());
    rack->Initialize(count);
    grindables.clear();
    grindingIndex = 0;
    nextRackSlotIndex = 0;
    launchingIndex = 0;
    shootingSectorsAnglesDeg = MakeShootingSectors(count);
    // Comes last because it reads the list and the index reset above. With an empty list it goes
    // straight to loading, finds nothing parked and ends in the extra try or a loss.
    ActivateGrindableIfNeeded();
}

float BossModeController::GetLaunchingShootingSectorAngleDeg() const {
    // launchingIndex moves past the last angle once the extra grindable has been shot too: with a
    // count of 3 the valid indices are 0 to 3, and 4 throws.
    if (launchingIndex < 0 || launchingIndex >= static_cast<std::int32_t>(shootingSectorsAnglesDeg.size())) {
        throw Runtime::ArgumentOutOfRangeError("index");
    }
    return shootingSectorsAnglesDeg[static_cast<std::size_t>(launchingIndex)];
}

std::int32_t BossModeController::GetCountUnusedGrindables() const {
    return static_cast<std::int32_t>(grindables.size()) - launchingIndex;
}

std::vector<Grinding::GrindableRoot*> BossModeController::Grindables() const {
    std::vector<Grinding::GrindableRoot*> list;
    for (const auto& grindable : grindables) {
        // A grindable that no longer exists stays in the list as null, so positions keep matching
        // launchingIndex.
        list.push_back(grindable.Get());
    }
    return list;
}

void BossModeController::ActivateGrindableIfNeeded() {
    const auto& list = levelData->GetGrindables();
    // After the extra grind the index is already past the list, so that grindable goes on to the
    // cannon as well.
    if (grindingIndex < static_cast<std::int32_t>(list.size())) {
        ActiveGrinding(*gameObject()).CreateGrindable(list[static_cast<std::size_t>(grindingIndex)]);
    } else {
        LoadGrindableToCannonIfNeeded();
    }
}

void BossModeController::GrindEvents_OnGrindStarted() {
    // The index is raised only when a grind finishes, so it is 0 just for the first one.
    if (grindingIndex == 0) {
        gameEventService->GetBossEvents().StartFirstGrind();
    }
}

void BossModeController::GrindEvents_OnGrindFinished(const GrindFinishEventInfo& /*info*/) {
    Grinding::GrindableRoot* parked = ActiveGrinding(*gameObject()).ReleaseActiveGrindable();
    // Listed before the parking motion starts, since the callback at its end may load this very
    // grindable.
    grindables.emplace_back(parked);
    Engine::Transform* node = parked->transform();
    node->SetParent(rack->GetSlot(nextRackSlotIndex), true);
    const Engine::Vector3 bottom = node->InverseTransformPoint(parked->GetBottomMeshWorldPosition());
    // At a local scale of 1 and with the rotation brought to zero, this position puts the bottom
    // point on the slot's origin: a bottom of (0, -2, 0) parks the node at (0, 2, 0).
    const Engine::Vector3 park = -bottom;
    ++grindingIndex;
    ++nextRackSlotIndex;
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    sequence.Append(Engine::Tweens::MoveLocal(node, park, ParkDuration));
    sequence.Join(Engine::Tweens::RotateLocal(node, Engine::Vector3::zero, ParkDuration));
    // Appended after the move and the turn joined to it, so the next step waits until both have
    // ended. The indices were raised above, so it sees the next grindable.
    sequence.AppendCallback([this] { ActivateGrindableIfNeeded(); });
    sequence.SetId(this);
}

void BossModeController::LoadGrindableToCannonIfNeeded() {
    if (isLevelEnded) {
        return;
    }
    // Tested before the parked grindables are looked at, so a destroyed target wins whether shots
    // are left or the last one did it.
    if (isTargetDestroyed) {
        WinLevel();
        return;
    }
    if (launchingIndex < static_cast<std::int32_t>(grindables.size())) {
        Grinding::GrindableRoot* next = grindables[static_cast<std::size_t>(launchingIndex)].Get();
        if (next == nullptr) {
            throw Runtime::InvalidOperationError("A parked grindable is gone.");
        }
        ActiveGrinding(*gameObject()).SetActiveGrindable(next);
        // Tested first because the extra try resumes shooting directly, even if launchingIndex is
        // still 0 after an empty list. Otherwise the first load starts the target's fall, whose
        // end leads to GoToShooting, and later loads only announce the grindable.
        if (wasExtraTryUsed) {
            RunCannonMotion([this] { GoToShooting(); });
        } else if (launchingIndex == 0) {
            RunCannonMotion([this] { gameEventService->GetBossEvents().BeginTargetFallDown(); });
        } else {
            RunCannonMotion([this] { gameEventService->GetGrindEvents().LoadGrindableInCannon(); });
        }
        return;
    }
    OfferExtraTryOrLose();
}

void BossModeController::OfferExtraTryOrLose() {
    namespace Abstraction = Modules::General::Abstraction;
    // While an offer stands, another call neither repeats the request nor loses the level.
    if (isExtraTryOffered) {
        return;
    }
    const auto advertising = Modules::General::Services::AdvertisingManager();
    // Without an advertising service there is no offer, and the level is lost at once.
    const bool offered = advertising != nullptr && advertising->GetPlacementSettings(ExtraTryPlacement).showAdsState !=
                                                       Abstraction::RewardedVideoShowingAdsState::None;
    if (!offered || wasExtraTryUsed) {
        LoseLevel();
        return;
    }
    isExtraTryOffered = true;
    gameEventService->GetBossEvents().RequestExtraTry();
}

void BossModeController::BossEvents_OnExtraTryResponse(const BossExtraTryResult& result) {
    // Only the first answer to a standing offer counts: a repeated approval would grind a second extra grindable.
    if (!isExtraTryOffered || isLevelEnded) {
        return;
    }
    switch (result.ExtraTryStatus) {
    case BossExtraTryStatus::Skipped:
        isExtraTryOffered = false;
        LoseLevel();
        break;
    case BossExtraTryStatus::Approved:
        isExtraTryOffered = false;
        // The rack was set up for the listed grindables only, so the extra one reuses the first
        // slot; the offer is made only after all parked grindables have been shot.
        nextRackSlotIndex = 0;
        // Sends the next load straight to shooting and turns a further miss into a loss, with no
        // second offer.
        wasExtraTryUsed = true;
        ActiveGrinding(*gameObject()).CreateGrindable(levelData->GetExtraTryGrindable());
        if (auto* manager = Game::GameManager::InstanceIfExist()) {
            manager->RequestGameState(Game::GameStateType::Grinding);
        }
        break;
    case BossExtraTryStatus::None:
        // The offer stays open, so a later answer still counts.
        break;
    }
}

void BossModeController::WinLevel() {
    // Set before the event goes out, so a listener that leads back into the loading step finds the
    // level already ended.
    isLevelEnded = true;
    ShowConfetti();
    gameEventService->GetBossEvents().WinLevel();
    levelFinisher->Run(WinDelay);
}

void BossModeController::LoseLevel() {
    isLevelEnded = true;
    gameEventService->GetBossEvents().LoseLevel();
    levelFinisher->Run(wasExtraTryUsed ? LossAfterExtraTryDelay : LossDelay);
}

void BossModeController::ShootEvents_OnTargetApproaching(const TargetApproachingInfo& info) {
    const auto* gallery = GetComponent<ShootingGallery::ShootingGalleryController>();
    if (gallery == nullptr || gallery->TargetsInfo() == nullptr || gallery->CannonShotPhysics() == nullptr) {
        return;
    }
    const ShootingGallery::Targets::TargetDef* bossTarget = gallery->TargetsInfo()->GetTargetById(0);
    const float speed = gallery->CannonShotPhysics()->Speed();
    // Slow motion is kept for the hit that will finish the target, so health of 10 needs damage of
    // at least 10. The negated speed test also turns away NaN and keeps zero out of the division
    // below.
    if (bossTarget == nullptr || bossTarget->Health() > shootingService->Damage() || !(speed > 0.0F)) {
        return;
    }
    // Distance over speed is the time left until the hit: 30 at a speed of 60 gives 0.5.
    slowMotionHelper->Run(info.Distance / speed);
}

void BossModeController::GoToShooting() {
    gameEventService->GetGrindEvents().LoadGrindableInCannon();
    if (auto* manager = Game::GameManager::InstanceIfExist()) {
        manager->RequestGameState(Game::GameStateType::ShootingGallery);
    }
}

void BossModeController::BossEvents_OnTargetFallDownEnded() {
    GoToShooting();
}

void BossModeController::ShootEvents_OnCannonShot() {
    // Counted at the shot and not at its end, so the load that follows ShootFinished already takes
    // the next grindable.
    ++launchingIndex;
}

void BossModeController::ShootEvents_OnTargetDestroyed(const ShootGrindableHitInfo& /*info*/) {
    // Only noted here; the win follows when the shot finishes and the loading step reads the flag.
    isTargetDestroyed = true;
}

void BossModeController::ShootEvents_OnShootFinished(const ShootFinishEventInfo& /*info*/) {
    LoadGrindableToCannonIfNeeded();
}

} // namespace Brindle::Modes::Boss

BRINDLE_COMPONENT(Brindle::Modes::Boss::BossModeController);
