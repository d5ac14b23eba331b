/*
 * Builds the level's row once through the factory it is given, then looks targets up by their
 * index with a linear search.
 */
#include "game/play/targets/TargetsInfo.h"

#include "game/play/targets/ITargetsFactory.h"
#include "runtime/Errors.h"

namespace Brindle::ShootingGallery::Targets {

TargetsInfo::TargetsInfo(ITargetsFactory* defaultModeFactory, ITargetsFactory* bossModeFactory) {
    if (defaultModeFactory != nullptr) {
        targets = defaultModeFactory->CreateTargets();
    } else if (bossModeFactory != nullptr) {
        targets = bossModeFactory->CreateTargets();
    } else {
        throw Runtime::InvalidOperationError("");
    }
}

TargetDef* TargetsInfo::GetTargetById(std::int32_t id) const {
    for (const Engine::Ref<TargetDef>& target : targets) {
        // The handle is tested first because a destroyed target stays in the row as an empty
        // handle, with no Index to read.
        if (target && target->Index() == id) {
            return target.Get();
        }
    }
    return nullptr;
}

} // namespace Brindle::ShootingGallery::Targets
