#pragma once
// KeysProgressController: the screen's row of key icons and the flight of each won key into it.
//
// - Icons: icon i (from 0) is active exactly when i < the keys held (ICurrencyService::GetKeys()); they are lit
//   when the row is enabled and again at each key's arrival. The current icon is icon min(keys, icons) - 1, none
//   with no key.
// - ShootEvents::TargetDestroyed (heard while enabled): a target with a KeysReward above 0 must carry a
//   KeyContainer (else Runtime::InvalidOperationError); its key flies (StartFlight). The result service counts the
//   key before this row hears the event, so at the arrival the keys held already include it.
// - A flight takes 2 s: the key rises by (0, 3.1, 5) in world space while its local rotation goes to identity
//   (0.5 s, in-cubic), its effect plays, it shrinks to 0.5 while turning one full turn about the vertical axis
//   (1 s, in-cubic); then it shrinks to 0 while turning half a turn and moving to the current icon's place seen
//   from the game camera (the icon's viewport point through the GUI camera, back to the world through the game
//   camera; 0.5 s); on arrival the key's object is destroyed, the icons are lit and the current icon bounces (to
//   the row's own local scale times targetBounceScale and back, bounceDuration in all, bounceCurve as ease).
// - Every flight owns its key and effect: keys won in quick succession each fly and land on their own, and
//   a later flight never touches an earlier one's objects. A second bounce of the same icon restarts it from
//   the row's scale, so two arrivals in a row cannot leave the icon enlarged.
// - The row's tweens have the row as id; when the row is destroyed they are completed (the keys in flight land
//   at once and are destroyed). A key whose object is gone in mid-flight (its level went) still lights the row.
//
// Content fields: "uiKeys", "bounceCurve", "targetBounceScale", "bounceDuration".
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/AnimationCurve.h"
#include "engine/particles/ParticleSystem.h"
#include "game/services/ICurrencyService.h"
#include "game/services/events/IGameEventService.h"
#include "runtime/Reflection.h"
#include "runtime/SubscriptionSet.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <vector>

namespace Brindle::Gui {

class KeysProgressController final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(KeysProgressController)

    // Seconds from the target's destruction to the key's arrival.
    static constexpr float IntroMoveDuration = 0.5F;
    static constexpr float IntroTurnDuration = 1.0F;
    static constexpr float ArrivalDuration = 0.5F;

    std::vector<Engine::Ref<Engine::Transform>> uiKeys;
    Engine::AnimationCurve bounceCurve = Engine::AnimationCurve::Linear(0.0F, 0.0F, 1.0F, 1.0F);
    float targetBounceScale = 1.1F;
    float bounceDuration = 1.0F;

    // Flies `key` (and plays `keyVfx`, which may be none) into the row.
    void StartFlight(Engine::Transform& key, Engine::ParticleSystem* keyVfx);
    // The icon the next arrival lands on (nullptr with no key held or no icon).
    Engine::Transform* CurrentIcon() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Flight {
        Engine::Ref<Engine::Transform> key;
        Engine::Ref<Engine::ParticleSystem> keyVfx;
    };

    void LightIcons();
    void FlyToIcon(const std::shared_ptr<Flight>& flight);
    void Arrive(const std::shared_ptr<Flight>& flight);
    void ShootEvents_OnTargetDestroyed(const Services::Events::ShootGrindableHitInfo& info);

    std::shared_ptr<Gx::Services::ICurrencyService> currencyService;
    std::shared_ptr<Services::Events::IGameEventService> gameEventService;
    Runtime::SubscriptionSet subscriptions;

    BRINDLE_FIELDS(KeysProgressController, BRINDLE_FIELD(uiKeys), BRINDLE_FIELD(bounceCurve),
                   BRINDLE_FIELD(targetBounceScale), BRINDLE_FIELD(bounceDuration))
};
BRINDLE_TYPE(KeysProgressController, "Brindle.Gui", "KeysProgressController", Bases<Engine::Behaviour>);

} // namespace Brindle::Gui
