#pragma once
// GrindingSoundsController: the sounds of grinding, added to the level's object when a level is built.
//
// - GrindStarted: the idle loop "grind_idle" starts (a loop still held from an earlier grind is stopped first),
//   and the touches are heard from then on.
// - TouchBegan: the grinding loop "grind_action_loop" starts, or resumes when it is held paused; its pitch falls
//   to 0.7 over 1 s. TouchEnded: the loop pauses and its pitch is back at 1.
// - GrindFinished: "grind_item_sharpened". GrindableMovingToDemo: ProceedToShooting. GrindableMovingToCannonBegan:
//   ProceedToShooting, then "screen_change". GrindableLoadSoundBegan: "weapon_reload".
// - ProceedToShooting: the touches are no longer heard, both loops stop.
// Disabling stops both loops and the touches, and unsubscribes; a key the sound player does not know plays
// nothing and the cues go on.
//
// Thread: the main thread only.

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Easing.h"
#include "game/services/events/IGameEventService.h"
#include "game/services/feedback/ISoundsService.h"
#include "runtime/Reflection.h"

#include <memory>

namespace Brindle::Sounds {

class GrindingSoundsController final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(GrindingSoundsController)
    using Handle = Gx::Services::ISoundsService::Handle;

    static constexpr float GrindingPitch = 0.7F;
    static constexpr float PitchDuration = 1.0F;

    const Handle& IdleLoopWrapper() const noexcept { return idleLoopWrapper; }
    const Handle& GrindingLoopWrapper() const noexcept { return grindingLoopWrapper; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void GrindEvents_OnGrindStarted();
    void GrindEvents_OnTouchBegan();
    void GrindEvents_OnTouchEnded();
    void GrindEvents_OnGrindFinished(const Services::Events::GrindFinishEventInfo& info);
    void GrindEvents_OnGrindableMovingToDemo(float duration, Engine::Ease ease);
    void GrindEvents_OnGrindableMovingToCannonBegan(float duration, Engine::Ease ease);
    void GrindEvents_OnGrindableLoadSoundBegan();

    void SetTouchesHeard(bool heard);
    void ProceedToShooting();
    void SafeStop(Handle& handle);
    void SafeStopGrindingLoop();
    void TweenPitchDown(Engine::AudioSource& source);

    std::shared_ptr<Gx::Services::ISoundsService> soundsService;
    std::shared_ptr<Services::Events::IGameEventService> gameEventService;
    Handle idleLoopWrapper;
    Handle grindingLoopWrapper;
    Engine::Ref<Engine::AudioSource> grindingLoopAudioSource;
    bool touchesHeard = false;

    BRINDLE_FIELDS(GrindingSoundsController)
};
BRINDLE_TYPE(GrindingSoundsController, "Brindle.Sounds", "GrindingSoundsController", Bases<Engine::Behaviour>);

} // namespace Brindle::Sounds
