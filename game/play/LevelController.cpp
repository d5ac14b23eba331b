/*
 * Assembles a level on one object: a single call stores the level entry, derives the trophy and
 * the starting shot camera from its record, then adds the gameplay components beside the
 * controller. Since an added component wakes during its own add, whatever it reads from the
 * controller must be stored beforehand. The lookup functions at the end search the level's object
 * afresh on each call, starting from a given level or from the service's active one, and keep
 * nothing.
 */
#include "game/play/LevelController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/play/BossAnchors.h"
#include "game/play/LevelAnchors.h"
#include "game/play/LevelSkybox.h"
#include "game/play/TrophyTypeExtension.h"
#include "game/play/grinding/GrindingController.h"
#include "game/play/modes/BossModeController.h"
#include "game/play/modes/DefaultModeController.h"
#include "game/play/shooting/ShootingGalleryController.h"
#include "game/services/BossLevelAssetData.h"
#include "game/services/DefaultLevelAssetData.h"
#include "game/services/ILevelService.h"
#include "runtime/Errors.h"

#include <string>
#include <string_view>
#include <utility>

BRINDLE_COMPONENT(Brindle::Level::LevelController);

namespace Brindle::Level {

namespace {

// Casts the record to the wanted kind or throws with both type names in the message. A null
// pointer also fails the cast and is reported as 'null', as is a record that is not a
// Runtime::Object. The returned reference owns nothing, so the caller must keep the shared pointer
// alive while using it.
template <class Record> const Record& RecordOfKind(const std::shared_ptr<ILevelData>& data) {
    const auto* record = dynamic_cast<const Record*>(data.get());
    if (record == nullptr) {
        const auto* object = dynamic_cast<const Runtime::Object*>(data.get());
        const std::string actual = object != nullptr ? std::string(object->GetType().FullName()) : "null";
        throw Runtime::InvalidCastError("Unable to cast object of type '" + actual + "' to type '" +
                                        std::string(Runtime::TypeOf<Record>().FullName()) + "'.");
    }
    return *record;
}

} // namespace

// None on the entry means "no choice of its own": with None the record's mode comes back, with any
// other value the entry's does. An entry therefore cannot force None over a record that names a
// mode.
Cameras::ShootingGalleryCameraMode
LevelController::ResolveStartShootingGalleryCameraMode(Cameras::ShootingGalleryCameraMode levelDataCameraMode,
                                                       const Level::LevelInfo& levelInfo) {
    return levelInfo.ShootingGalleryCameraMode() != Cameras::ShootingGalleryCameraMode::None
               ? levelInfo.ShootingGalleryCameraMode()
               : levelDataCameraMode;
}

void LevelController::Initialize(std::shared_ptr<const LevelInfo> info) {
    // Stored first because LevelSkybox reads GetLevelInfo() from this object as soon as it is
    // enabled, inside the last add below.
    levelInfo = std::move(info);
    const std::shared_ptr<ILevelData> data = levelInfo->LevelData();
    trophyType = Trophies::TrophyTypeExtension::GetTrophyTypeByEnvironment(data->GetEnvironmentType());
    // The record is checked before anything is added, so a level of the wrong record gets no gameplay parts.
    const bool boss = levelInfo->LevelType() == LevelType::Boss;
    if (boss) {
        // Called for its throw alone; the returned reference is dropped and the record is fetched
        // again once the shared parts are in place.
        RecordOfKind<Data::Levels::BossLevelAssetData>(data);
    } else {
        RecordOfKind<Data::Levels::DefaultLevelAssetData>(data);
    }
    // At this point startCameraMode still holds its initial None, so these two controllers cannot
    // read the final mode while they wake.
    gameObject()->AddComponent<Grinding::GrindingController>();
    gameObject()->AddComponent<ShootingGallery::ShootingGalleryController>();
    // On bonus levels, the judges and their camera come here.
    if (boss) {
        // Cannot be null here, since the same cast passed above. The shared pointer lets the boss
        // controller share ownership of the record, while the default branch passes a plain
        // reference.
        const auto record = std::dynamic_pointer_cast<const Data::Levels::BossLevelAssetData>(data);
        startCameraMode = ResolveStartShootingGalleryCameraMode(record->GetShootingGalleryCameraMode(), *levelInfo);
        gameObject()->AddComponent<Modes::Boss::BossModeController>()->Initialize(record);
    } else {
        const auto& record = RecordOfKind<Data::Levels::DefaultLevelAssetData>(data);
        startCameraMode = ResolveStartShootingGalleryCameraMode(record.GetShootingGalleryCameraMode(), *levelInfo);
        gameObject()->AddComponent<Modes::Default::DefaultModeController>()->Initialize(levelInfo->LevelType(), record);
    }
    // The grinding and shooting-gallery cameras and the vibration come here. The three sound cues belong to the
    // presentation above this room, so they are added by their registered names: a program without the
    // presentation builds its levels silent. They die with the level, which ends a result's dance with it.
    for (const std::string_view cue :
         {"Brindle.Sounds.GrindingSoundsController", "Brindle.Sounds.ShootingGallerySoundsController",
          "Brindle.Sounds.ResultSoundsController"}) {
        // An unregistered name gives nullptr and is skipped, so a missing cue does not stop the
        // ones after it.
        if (const Engine::ComponentType* type = Engine::ComponentRegistry::Find(cue)) {
            type->operations().add(*gameObject());
        }
    }
    gameObject()->AddComponent<LevelSkybox>();
}

namespace LevelControllerExtension {

LevelAnchors* GetAnchors(const LevelController& level) {
    return level.gameObject()->GetComponent<LevelAnchors>();
}

BossAnchors* GetBossAnchors(const LevelController& level) {
    return level.gameObject()->GetComponent<BossAnchors>();
}

Grinding::GrindingController* GetGrindingController(const LevelController& level) {
    return level.gameObject()->GetComponent<Grinding::GrindingController>();
}

// The cast gives nullptr both when no level is active and when the active one is another
// ILevelController type.
LevelController* GetActiveLevel(ILevelService& levelService) {
    return dynamic_cast<LevelController*>(levelService.ActiveLevel());
}

Grinding::GrindingController* GetActiveGrindingController(ILevelService& levelService) {
    const LevelController* level = GetActiveLevel(levelService);
    return level != nullptr ? GetGrindingController(*level) : nullptr;
}

} // namespace LevelControllerExtension

} // namespace Brindle::Level
