#pragma once
// LevelColorChanger: a part of a level scene that tints its renderer when the player's shots hit targets. It sits
// on a scene object with a renderer (at least one material) and works on that renderer's own copy of its first
// material (Renderer::material()), so the shared material asset the level's template names never changes.
//
// - When it wakes it takes the renderer on its own object, the event hub and the levels data.
// - When enabled it saves the material's colour as the backup and listens to ShootEvents TargetDamaged and
//   TargetDestroyed; when disabled it stops listening (a running tint goes on to its end).
// - On either event it kills its running tint and tweens the colour to the hit target's level colour, or to the
//   backup when the target has none (or is gone), over the levels data's colorChangerDuration with the tweens'
//   default ease; the tween's id is the component. Without the levels data, or with a duration the tweens
//   cannot take (0 or less, not finite), the colour changes at once.
// - When destroyed it kills its tints and puts the backup colour back.
//
// An object without a renderer, or a renderer without a material, leaves nothing to tint: the changer logs it
// when it wakes and does nothing after (the content check requires the renderer and its material).
//
// Content fields: none (everything is found at run time).
//
// Thread: the main thread only.

#include "engine/assets/Material.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/render/Renderer.h"
#include "game/services/LevelsData.h"
#include "game/services/events/IGameEventService.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <memory>

namespace Brindle::Level {

class LevelColorChanger final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(LevelColorChanger)

    // The colour the material had when the changer was last enabled.
    const Engine::Color& ColorBackup() const noexcept { return colorBackup; }

    void ShootEvents_OnTargetDamaged(const Services::Events::ShootGrindableHitInfo& info);
    void ShootEvents_OnTargetDestroyed(const Services::Events::ShootGrindableHitInfo& info);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The renderer's own first material, or nullptr when there is nothing to tint.
    std::shared_ptr<Engine::Material> TargetMaterial() const;
    void ChangeColor(const Services::Events::ShootGrindableHitInfo& info);

    Engine::Ref<Engine::Renderer> targetRenderer;
    std::shared_ptr<Services::Events::IGameEventService> gameEventService;
    std::shared_ptr<Data::Levels::LevelsData> levelsData;
    Engine::Color colorBackup = Engine::Color::white;

    BRINDLE_FIELDS(LevelColorChanger)
};
BRINDLE_TYPE(LevelColorChanger, "Brindle.Level", "LevelColorChanger", Bases<Engine::Behaviour>);

} // namespace Brindle::Level
