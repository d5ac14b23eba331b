#pragma once
// LobbyEvents: the events of the lobby room domain of the game event hub, one event per occurrence and one raise
// method per event, named by its verb. Raising runs the handlers at once (GameEvent.h).
//
// Thread: the main thread only.

#include "engine/core/Transform.h"
#include "game/services/events/GameEvent.h"
#include <string>

namespace Brindle::Services::Events {

class LobbyEvents final {
public:
    GameEvent<const std::string&> ItemShown{"ItemShown"};
    GameEvent<const std::string&> ItemUnlocked{"ItemUnlocked"};
    GameEvent<const std::string&> ItemUnlockPanelHidden{"ItemUnlockPanelHidden"};
    GameEvent<const std::string&> ItemShowedAfterUnlock{"ItemShowedAfterUnlock"};
    GameEvent<bool> RoomSetActive{"RoomSetActive"};
    GameEvent<> LobbyCameraSet{"LobbyCameraSet"};
    GameEvent<Engine::Ref<Engine::Transform>> FunFairCameraFlyStarted{"FunFairCameraFlyStarted"};
    GameEvent<float> FunFairCameraFlyFinishBegan{"FunFairCameraFlyFinishBegan"};
    GameEvent<> FunFairCameraFlyFinished{"FunFairCameraFlyFinished"};
    GameEvent<> FunFairSkipRequested{"FunFairSkipRequested"};
    GameEvent<> NewTrophyFlightStarted{"NewTrophyFlightStarted"};

    void ShowItem(const std::string& itemId) const { ItemShown.Invoke(itemId); }
    void UnlockItem(const std::string& itemId) const { ItemUnlocked.Invoke(itemId); }
    void HideUnlockItemPanel(const std::string& itemId) const { ItemUnlockPanelHidden.Invoke(itemId); }
    void ShowItemAfterUnlock(const std::string& itemId) const { ItemShowedAfterUnlock.Invoke(itemId); }
    void SetRoomActive(bool isActive) const { RoomSetActive.Invoke(isActive); }
    void SetLobbyCamera() const { LobbyCameraSet.Invoke(); }
    void StartFunFairCameraFly(Engine::Ref<Engine::Transform> cameraRig) const {
        FunFairCameraFlyStarted.Invoke(cameraRig);
    }
    void BeginFunFairCameraFlyFinish(float timeToFinish) const { FunFairCameraFlyFinishBegan.Invoke(timeToFinish); }
    void FinishFunFairCameraFly() const { FunFairCameraFlyFinished.Invoke(); }
    void RequestFunFairSkip() const { FunFairSkipRequested.Invoke(); }
    void StartNewTrophyFlight() const { NewTrophyFlightStarted.Invoke(); }
    // Calls visit(event) for every event of the domain, in declaration order (the scenario harness listens to
    // all of them by name).
    template <class Visitor> void ForEachEvent(Visitor&& visit) {
        visit(ItemShown);
        visit(ItemUnlocked);
        visit(ItemUnlockPanelHidden);
        visit(ItemShowedAfterUnlock);
        visit(RoomSetActive);
        visit(LobbyCameraSet);
        visit(FunFairCameraFlyStarted);
        visit(FunFairCameraFlyFinishBegan);
        visit(FunFairCameraFlyFinished);
        visit(FunFairSkipRequested);
        visit(NewTrophyFlightStarted);
    }
};

} // namespace Brindle::Services::Events
