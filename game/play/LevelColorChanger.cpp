/*
 * Tints the material of its own object's renderer when a shot damages or destroys a target. Awake
 * finds the renderer, the event service and the levels data; enabling subscribes to the shoot
 * events and records the material's colour, which later serves both as the fallback tint and as
 * the colour put back on destruction. Each hit replaces the tint still running.
 */
#include "game/play/LevelColorChanger.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/runtime/CustomDebug.h"
#include "game/play/targets/TargetDef.h"
#include "game/services/DataHub.h"
#include "game/services/ServicesHub.h"

#include <cmath>
#include <optional>

BRINDLE_COMPONENT(Brindle::Level::LevelColorChanger);

namespace Brindle::Level {

using Services::Events::GameEvent;
using Services::Events::ShootGrindableHitInfo;
using HitHandler = GameEvent<const ShootGrindableHitInfo&>::Handler;

namespace {
// The material parameter the tint moves (Material::color()).
constexpr const char* ColorProperty = "_Color";
} // namespace

void LevelColorChanger::Awake() {
    targetRenderer = gameObject()->GetComponent<Engine::Renderer>();
    gameEventService = Gx::Services::ServicesHub::Instance().GameEventService();
    levelsData = Data::DataHub::Instance().Levels();
    // Only a warning: the handlers are still subscribed, and each later use of the material checks
    // for null again.
    if (TargetMaterial() == nullptr) {
        CustomDebug::LogWarning("[LevelColorChanger] '" + gameObject()->name() +
                                "' has no renderer with a material: nothing is tinted.");
    }
}

std::shared_ptr<Engine::Material> LevelColorChanger::TargetMaterial() const {
    Engine::Renderer* renderer = targetRenderer.Get();
    if (renderer == nullptr || renderer->materialCount() == 0) {
        return nullptr;
    }
    return renderer->material();
}

void LevelColorChanger::OnEnable() {
    const Engine::Ref<Engine::Object> owner(this);
    auto& shootEvents = gameEventService->GetShootEvents();
    shootEvents.TargetDamaged.Add(HitHandler(this, &LevelColorChanger::ShootEvents_OnTargetDamaged), owner);
    shootEvents.TargetDestroyed.Add(HitHandler(this, &LevelColorChanger::ShootEvents_OnTargetDestroyed), owner);
    if (const auto material = TargetMaterial()) {
        // Read before a hit handled in this enabled period can change the colour.
        colorBackup = material->color();
    }
}

void LevelColorChanger::OnDisable() {
    auto& shootEvents = gameEventService->GetShootEvents();
    // The handler is built anew from the same object and method as in OnEnable; the two must stay
    // matched for the removal to find it.
    shootEvents.TargetDamaged.Remove(HitHandler(this, &LevelColorChanger::ShootEvents_OnTargetDamaged));
    shootEvents.TargetDestroyed.Remove(HitHandler(this, &LevelColorChanger::ShootEvents_OnTargetDestroyed));
}

void LevelColorChanger::OnDestroy() {
    // The tween goes first, or it could write over the colour restored below.
    Engine::Tweens::Kill(this);
    if (const auto material = TargetMaterial()) {
        material->SetColor(colorBackup);
    }
}

void LevelColorChanger::ShootEvents_OnTargetDamaged(const ShootGrindableHitInfo& info) {
    ChangeColor(info);
}

void LevelColorChanger::ShootEvents_OnTargetDestroyed(const ShootGrindableHitInfo& info) {
    ChangeColor(info);
}

void LevelColorChanger::ChangeColor(const ShootGrindableHitInfo& info) {
    const auto material = TargetMaterial();
    if (material == nullptr) {
        return;
    }
    const ShootingGallery::Targets::TargetDef* target = info.TargetDef.Get();
    const std::optional<Engine::Color> levelColor = target != nullptr ? target->LevelColor() : std::nullopt;
    // A target without a level colour, or a hit without a target, brings the material back to the
    // recorded colour.
    const Engine::Color color = levelColor.value_or(colorBackup);
    // Stops the previous hit's tint, so that two tweens never drive the same colour; this one goes
    // on from wherever that one had got to.
    Engine::Tweens::Kill(this);
    // A duration the tweens cannot take (below 0, not finite) changes the colour at once, as no levels data does.
    const float duration = levelsData != nullptr ? levelsData->ColorChangerDuration() : 0.0F;
    // The finite check is needed because NaN <= 0 is false. So 0.5 tweens, while 0, -1 and NaN set
    // the colour directly.
    if (!std::isfinite(duration) || duration <= 0.0F) {
        material->SetColor(color);
        return;
    }
    // The id is what lets the Kill(this) calls find this tween.
    Engine::Tweens::MaterialColor(material, ColorProperty, color, duration).SetId(this);
}

} // namespace Brindle::Level
