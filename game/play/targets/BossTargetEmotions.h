#pragma once
// BossTargetEmotions: the boss's face. When it wakes the face shows idleMaterial; a lost level (BossEvents.LevelLost)
// shows playerLoseMaterial; a destroying shot at its own boss (the TargetDef on its own object) hides the face.
//
// Content fields: "emotionsRenderer", "idleMaterial", "playerLoseMaterial".
//
// Thread: the main thread only.

#include "engine/assets/Material.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "game/services/events/IGameEventService.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <memory>

namespace Brindle::ShootingGallery::Targets {

class BossTargetEmotions final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(BossTargetEmotions)

    Engine::Ref<Engine::MeshRenderer> emotionsRenderer;
    std::shared_ptr<Engine::Material> idleMaterial;
    std::shared_ptr<Engine::Material> playerLoseMaterial;

    void BossEvents_OnLevelLost();
    void ShootEvents_OnTargetDestroyed(const Services::Events::ShootGrindableHitInfo& info);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Services::Events::IGameEventService> gameEventService;

    BRINDLE_FIELDS(BossTargetEmotions, BRINDLE_FIELD(emotionsRenderer), BRINDLE_FIELD(idleMaterial),
                   BRINDLE_FIELD(playerLoseMaterial))
};
BRINDLE_TYPE(BossTargetEmotions, "Brindle.ShootingGallery.Targets", "BossTargetEmotions", Bases<Engine::Behaviour>);

} // namespace Brindle::ShootingGallery::Targets
