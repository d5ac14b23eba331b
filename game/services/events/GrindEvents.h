/*
 * Carries news of a grind between parts of the game that need not know each other: a listener
 * subscribes on a public event member, and the raiser calls the matching method, which hands its
 * arguments unchanged to Invoke. The class keeps no progress or phase of its own, so it neither
 * checks the order of the calls nor filters repeated values; both are up to the raisers.
 * ForEachEvent gives generic code the whole set.
 */
#pragma once
// GrindEvents: the events of the grinding domain of the game event hub, one event per occurrence and one raise
// method per event, named by its verb. Raising runs the handlers at once (GameEvent.h).
//
// Thread: the main thread only.

#include "engine/core/math/Vector3.h"
#include "engine/tween/Easing.h"
#include "game/services/events/GameEvent.h"
#include "game/services/events/GrindEventInfos.h"

namespace Brindle::Services::Events {

class GrindEvents final {
public:
    // The quoted text is the name by which the harness knows the event, so renaming a member means
    // changing its string too.
    GameEvent<> GrindableCreated{"GrindableCreated"};
    GameEvent<> GrindStarted{"GrindStarted"};
    GameEvent<bool, float> GrindableMovedToGrinder{"GrindableMovedToGrinder"};
    GameEvent<Engine::Vector3> GrindSliceMade{"GrindSliceMade"};
    GameEvent<float> ProgressChanged{"ProgressChanged"};
    GameEvent<float> IncorrectProgressChanged{"IncorrectProgressChanged"};
    // Handlers get a reference to the raiser's own record, which need not outlive the raise; a
    // listener that wants the values later must copy them.
    GameEvent<const GrindFinishEventInfo&> GrindFinished{"GrindFinished"};
    GameEvent<const ProgressBarActivateInfo&> ProgressBarSetActive{"ProgressBarSetActive"};
    GameEvent<float> GrindAutoAttackAngleChanged{"GrindAutoAttackAngleChanged"};
    GameEvent<float, Engine::Ease> GrindableMovingToDemo{"GrindableMovingToDemo"};
    GameEvent<> GrindableDemoStarted{"GrindableDemoStarted"};
    GameEvent<float, Engine::Ease> GrindableMovingToCannonBegan{"GrindableMovingToCannonBegan"};
    GameEvent<> GrindableLoadSoundBegan{"GrindableLoadSoundBegan"};
    GameEvent<> GrindableLoadedInCannon{"GrindableLoadedInCannon"};
    GameEvent<> TouchBegan{"TouchBegan"};
    GameEvent<> TouchEnded{"TouchEnded"};
    GameEvent<> CameraMovingToCannonEnded{"CameraMovingToCannonEnded"};

    void CreateGrindable() const { GrindableCreated.Invoke(); }
    void StartGrind() const { GrindStarted.Invoke(); }
    // Mind the argument order, since bool and float convert to each other silently: a swapped call
    // with (0.5F, true) can compile and would reach the handlers as true and 1.0.
    void MoveGrindableToGrinder(bool isNearGrinder, float duration) const {
        GrindableMovedToGrinder.Invoke(isNearGrinder, duration);
    }
    void MakeGrindSlice(Engine::Vector3 slicePosition) const { GrindSliceMade.Invoke(slicePosition); }
    // Passes the value on as given, with no clamping and no comparison with the last one, so
    // raising 0.5 twice invokes the event twice.
    void ChangeProgress(float progress) const { ProgressChanged.Invoke(progress); }
    void ChangeIncorrectProgress(float progress) const { IncorrectProgressChanged.Invoke(progress); }
    void FinishGrind(const GrindFinishEventInfo& info) const { GrindFinished.Invoke(info); }
    void SetProgressBarActive(const ProgressBarActivateInfo& info) const { ProgressBarSetActive.Invoke(info); }
    void ChangeGrindAutoAttackAngle(float autoAttackAngle) const {
        GrindAutoAttackAngleChanged.Invoke(autoAttackAngle);
    }
    void MoveGrindableToDemo(float duration, Engine::Ease ease) const { GrindableMovingToDemo.Invoke(duration, ease); }
    void StartGrindableDemo() const { GrindableDemoStarted.Invoke(); }
    void BeginMovingGrindableToCannon(float duration, Engine::Ease ease) const {
        GrindableMovingToCannonBegan.Invoke(duration, ease);
    }
    void BeginGrindableLoadSound() const { GrindableLoadSoundBegan.Invoke(); }
    void LoadGrindableInCannon() const { GrindableLoadedInCannon.Invoke(); }
    void BeginTouch() const { TouchBegan.Invoke(); }
    void EndTouch() const { TouchEnded.Invoke(); }
    void EndCameraMovingToCannon() const { CameraMovingToCannonEnded.Invoke(); }
    // Calls visit(event) for every event of the domain, in declaration order (the scenario harness listens to
    // all of them by name).
    template <class Visitor> void ForEachEvent(Visitor&& visit) {
        // The list is kept by hand: an event added above but not here still works for its own
        // subscribers, yet ForEachGameEvent never reaches it. The events differ in type, so the
        // visitor must accept each of them, and it is called many times, so it is used as a plain
        // reference and not forwarded.
        visit(GrindableCreated);
        visit(GrindStarted);
        visit(GrindableMovedToGrinder);
        visit(GrindSliceMade);
        visit(ProgressChanged);
        visit(IncorrectProgressChanged);
        visit(GrindFinished);
        visit(ProgressBarSetActive);
        visit(GrindAutoAttackAngleChanged);
        visit(GrindableMovingToDemo);
        visit(GrindableDemoStarted);
        visit(GrindableMovingToCannonBegan);
        visit(GrindableLoadSoundBegan);
        visit(GrindableLoadedInCannon);
        visit(TouchBegan);
        visit(TouchEnded);
        visit(CameraMovingToCannonEnded);
    }
};

} // namespace Brindle::Services::Events
