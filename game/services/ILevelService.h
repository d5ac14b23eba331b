#pragma once
// ILevelService: the level sequence and the one active level.
//
// GetLevelGroups() is built on first use from the A/B data's levels string and kept for the life of the service
// (a later change of the string is not seen). CreateLevel() builds the level of the current entry under the level
// host's parent and makes it ActiveLevel(); DisposeActiveLevel() destroys the active level's scene object (gone at
// the end of the frame) and clears ActiveLevel(). See LevelServiceImpl for the details and the failures.
//
// Thread: the main thread only.

#include "game/services/ILevelController.h"
#include "game/services/LevelGroups.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <memory>

namespace Brindle::Level {

class ILevelService : public virtual Runtime::Object {
public:
    // The active level's controller, or nullptr.
    virtual ILevelController* ActiveLevel() = 0;
    virtual const LevelGroups& GetLevelGroups() = 0;
    virtual void CreateLevel() = 0;
    // The entry to play now: that of the stored current level.
    virtual std::shared_ptr<const LevelInfo> GetLevelInfo() = 0;
    virtual void DisposeActiveLevel() = 0;
    // Where levels are built and how their controller is added (the gameplay room sets it once, at start-up).
    virtual void SetLevelHost(std::shared_ptr<ILevelHost> host) = 0;
};
BRINDLE_TYPE(ILevelService, "Brindle.Level", "ILevelService", Interface);

} // namespace Brindle::Level
