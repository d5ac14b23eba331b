#pragma once
// ModeController: what the level's two mode controllers (DefaultModeController, BossModeController) share. Each
// sits on the level's root, added by the level controller, and is the level's IShootingMode (the mode answers
// Kind() and TargetsFactory()).
//
// Waking: it takes the event hub and the shooting service from the services hub and makes its slow motion and its
// level finisher.
//
// Hearing: while enabled it hears GrindEvents::GrindFinished, ShootEvents::TargetDestroyed and
// ShootEvents::ShootFinished, which every mode answers, and the events of the mode's own that HearModeEvents adds
// through Hear. Each handler is subscribed with the component as its owner, so a raise skips it once the
// component is destroyed by an earlier handler; disabled, it stops hearing all of them.
//
// RunCannonMotion(onLoaded): the shooting side's seam: moves the active grindable into the cannon (one
// GrindableInCannonMotion over this level, made at the first run) and calls onLoaded at the end.
//
// Destroyed, it kills its motions (the tweens with the component as id), clears its cannon motion, its slow motion
// (the time scale returns to 1) and its level finisher (a pending finish never completes).
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/play/LevelFinisher.h"
#include "game/play/modes/SlowMotionHelper.h"
#include "game/play/shooting/GrindableInCannonMotion.h"
#include "game/play/shooting/IShootingMode.h"
#include "game/services/IShootingService.h"
#include "game/services/events/IGameEventService.h"
#include "runtime/Reflection.h"
#include "runtime/SubscriptionSet.h"
#include "runtime/TypeInfo.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace Brindle::Modes {

class ModeController : public Engine::Behaviour, public ShootingGallery::IShootingMode {
public:
    BRINDLE_OBJECT(ModeController)

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void GrindEvents_OnGrindFinished(const Services::Events::GrindFinishEventInfo& info) = 0;
    virtual void ShootEvents_OnTargetDestroyed(const Services::Events::ShootGrindableHitInfo& info) = 0;
    virtual void ShootEvents_OnShootFinished(const Services::Events::ShootFinishEventInfo& info) = 0;
    // The mode's own events, heard while enabled (each through Hear).
    virtual void HearModeEvents() {}

    // Subscribes `handler` of this component to `event` until the component is disabled.
    template <class Mode, class... Args>
    void Hear(Services::Events::GameEvent<Args...>& event, void (Mode::*handler)(Args...)) {
        static_assert(std::is_base_of_v<ModeController, Mode>);
        subscriptions.Add(event,
                          typename Services::Events::GameEvent<Args...>::Handler(static_cast<Mode*>(this), handler),
                          Engine::Ref<Engine::Object>(this));
    }

    void RunCannonMotion(std::function<void()> onLoaded);

    std::shared_ptr<Services::Events::IGameEventService> gameEventService;
    std::shared_ptr<Gx::Services::IShootingService> shootingService;
    std::unique_ptr<Gx::HelperClasses::SlowMotionHelper> slowMotionHelper;
    std::unique_ptr<Level::LevelFinisher> levelFinisher;

private:
    std::unique_ptr<ShootingGallery::GrindableInCannonMotion> grindableInCannonMotion;
    Runtime::SubscriptionSet subscriptions;

    BRINDLE_FIELDS(ModeController)
};
BRINDLE_TYPE(ModeController, "Brindle.Modes", "ModeController", Bases<Engine::Behaviour>);

} // namespace Brindle::Modes
