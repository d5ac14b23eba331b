#pragma once
// BossIntroPanel: the boss intro card that opens the first grind of a boss level. The component sits on the
// grinding screen's boss intro object and the card on a child (canvasGroup), so hiding the card leaves the
// component enabled and listening.
//
// - Awake: takes its services and deactivates the card's object.
// - While enabled it hears BossEvents.FirstGrindStarted and runs the intro:
//   1. The boss type is the active level's boss record's (IBossLevelData::GetBossTargetType); the title shows
//      BossTitles::Get of it and the picture is the boss asset service's intro icon at its native size. Without an
//      active boss level there is no boss to introduce and nothing happens.
//   2. The card's object is activated at alpha 0; the alert sign, the alert text and the boss picture are scaled
//      to zero; the back particle effect plays.
//   3. One sequence with the card as id: the card fades to 1 in 0.2 s; then the alert sign and the alert text
//      scale to 1 and the title moves to its local origin, together, in 0.2 s with OutBack; then the picture
//      scales from 0.2 to 1 in 0.2 s with OutBack; 2 s hold; the particles stop; the card fades to 0 in 0.2 s
//      and its object is deactivated. 2.8 s in all; the fades use the default ease.
// - OnDestroy: kills the card's tweens.
//
// Content fields: "canvasGroup", "titleLabel", "alertSignAnchor", "alertTextAnchor", "bossImage",
// "backParticleSystem".
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/services/ILevelService.h"
#include "game/services/assets/IAssetServices.h"
#include "game/services/events/IGameEventService.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <memory>

namespace Brindle::Gui {

class BossIntroPanel final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(BossIntroPanel)

    static constexpr float FadeDuration = 0.2F;
    static constexpr float PopDuration = 0.2F;
    static constexpr float ImageStartScale = 0.2F;
    static constexpr float HoldDuration = 2.0F;

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Text> titleLabel;
    Engine::Ref<Engine::RectTransform> alertSignAnchor;
    Engine::Ref<Engine::RectTransform> alertTextAnchor;
    Engine::Ref<Engine::Image> bossImage;
    Engine::Ref<Engine::ParticleSystem> backParticleSystem;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BossEvents_OnFirstGrindStarted();

    std::shared_ptr<Level::ILevelService> levelService;
    std::shared_ptr<Gx::Services::Assets::IAssetServices> assetServices;
    std::shared_ptr<Services::Events::IGameEventService> gameEventService;

    BRINDLE_FIELDS(BossIntroPanel, BRINDLE_FIELD(canvasGroup), BRINDLE_FIELD(titleLabel),
                   BRINDLE_FIELD(alertSignAnchor), BRINDLE_FIELD(alertTextAnchor), BRINDLE_FIELD(bossImage),
                   BRINDLE_FIELD(backParticleSystem))
};
BRINDLE_TYPE(BossIntroPanel, "Brindle.Gui", "BossIntroPanel", Bases<Engine::Behaviour>);

} // namespace Brindle::Gui
