#pragma once
// IGeoService: finding the player's country. Nothing in this game implements it.

#include "framework/runtime/IStatisticsManager.h"
#include "runtime/Delegate.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <memory>

namespace Modules::General::Abstraction {

class IGeoService : public virtual Runtime::Object {
public:
    using CompleteCallback = Runtime::Delegate<void(bool onComplete)>;

    virtual void Initialize(std::shared_ptr<IStatisticsManager> statisticsManager, CompleteCallback onComplete) = 0;
};
BRINDLE_TYPE(IGeoService, "Modules.General.Abstraction", "IGeoService", Interface);

} // namespace Modules::General::Abstraction
