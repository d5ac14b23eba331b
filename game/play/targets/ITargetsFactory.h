#pragma once
// ITargetsFactory: makes a level's row of targets (DefaultModeTargetsFactory for default and bonus levels,
// BossModeTargetsFactory for boss levels). CreateTargets instantiates the targets under the level's target root
// and returns them in row order; the level's TargetsInfo calls it once, on the shooting gallery's first frame.
//
// Thread: the main thread only.

#include "engine/core/Ref.h"

#include <vector>

namespace Brindle::ShootingGallery::Targets {

class TargetDef;

class ITargetsFactory {
public:
    virtual ~ITargetsFactory() = default;
    virtual std::vector<Engine::Ref<TargetDef>> CreateTargets() = 0;

protected:
    ITargetsFactory() = default;
    ITargetsFactory(const ITargetsFactory&) = default;
    ITargetsFactory& operator=(const ITargetsFactory&) = default;
};

} // namespace Brindle::ShootingGallery::Targets
