#pragma once
// GrindingScreen: the display over the grinding phase (ScreenType Grinding): the grind progress bar, which fades in
// and out with the grind events, the tap-to-play hint of the first level, and the boss intro panel.
//
// - Awake: takes its services; activates the boss intro panel's object (its card stays hidden until a boss level's
//   first grind); the hint's alpha is 1 and its object is active only when the player's current level is 1.
// - While enabled it hears GrindableCreated (the bar shows, animated), GrindFinished (hides, animated),
//   ProgressBarSetActive (as the payload says) and, until the first one, TouchBegan (the hint goes).
// - Showing or hiding the bar: kills the bar's fade; alpha 1 or 0, over 0.2 s (the default ease) when animated, at
//   once otherwise. The bar's fade has the screen as id.
// - First-run unlock, on the screen's first frame: when the shop has no unlocked grindable, the kind of the
//   grindable being ground is unlocked without selecting it and the new marks of the grindables are cleared, then the
//   selected grinder skin is unlocked without selecting it and the grinders' new marks are cleared. When no grindable
//   is being ground yet, the unlock waits for the next GrindableCreated instead of unlocking a kind that is none;
//   a later screen finds a grindable unlocked and unlocks nothing.
// - The first touch stops hearing TouchBegan and fades the hint to 0 over 0.2 s, then deactivates its object.
//   The hint's fade has the hint as id, so a change of the bar within those 0.2 s cannot stop it and leave the
//   hint on the screen.
// - OnDestroy: kills the screen's and the hint's tweens.
//
// Content fields: "progressBarCanvasGroup", "bossIntroPanel", "tapToPlayPanel".
//
// Thread: the main thread only.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/services/GrindableType.h"
#include "game/services/ILevelService.h"
#include "game/services/IPlayerDataService.h"
#include "game/services/events/IGameEventService.h"
#include "game/services/screens/ScreenBase.h"
#include "game/services/shop/IShopService.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <functional>
#include <memory>
#include <optional>

namespace Brindle::Gui {

class GrindingScreen final : public Gx::Gui::ScreenBase {
public:
    BRINDLE_OBJECT(GrindingScreen)

    static constexpr float FadeDuration = 0.2F;

    Engine::Ref<Engine::CanvasGroup> progressBarCanvasGroup;
    Engine::Ref<Engine::GameObject> bossIntroPanel;
    Engine::Ref<Engine::CanvasGroup> tapToPlayPanel;

    // The kind of the grindable being ground, or none.
    using ActiveGrindableSource = std::function<std::optional<Grinding::GrindableType>()>;
    // Replaces where the first-run unlock finds the grindable being ground (by default the active level's).
    void SetActiveGrindableSource(ActiveGrindableSource source) { activeGrindableSource = std::move(source); }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void GrindEvents_OnGrindableCreated();
    void GrindEvents_OnGrindFinished(const Services::Events::GrindFinishEventInfo& info);
    void GrindEvents_OnProgressBarSetActive(const Services::Events::ProgressBarActivateInfo& info);
    void GrindEvents_OnTouchBegan();
    void SetProgressBarActive(bool isActive, bool isAnimated);
    // The first-run unlock; false when it must wait for a grindable.
    bool TryFirstRunUnlock();

    std::shared_ptr<Services::Events::IGameEventService> gameEventService;
    std::shared_ptr<Level::ILevelService> levelService;
    std::shared_ptr<Gx::Services::IPlayerDataService> playerDataService;
    std::shared_ptr<Gx::Services::IShopService> shopService;
    ActiveGrindableSource activeGrindableSource;
    // The first-run unlock waits for the next grindable.
    bool isFirstRunUnlockPending = false;
    // Whether the first touch is still awaited (the hint goes at it).
    bool isWaitingForFirstTouch = true;
    bool isListening = false;

    BRINDLE_DERIVED_FIELDS(GrindingScreen, Gx::Gui::ScreenBase, BRINDLE_FIELD(progressBarCanvasGroup),
                           BRINDLE_FIELD(bossIntroPanel), BRINDLE_FIELD(tapToPlayPanel))
};
BRINDLE_TYPE(GrindingScreen, "Brindle.Gui", "GrindingScreen", Bases<Gx::Gui::ScreenBase>);

} // namespace Brindle::Gui
