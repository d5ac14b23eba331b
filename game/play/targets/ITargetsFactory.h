#pragma once
// ITargetsFactory: makes a level's row of targets (DefaultModeTargetsFactory for default and bonus levels,
// BossModeTargetsFactory for boss levels). CreateTargets instantiates the targets under the level's target root
// and returns them in row order; the level's TargetsInfo calls it once, on the shooting gallery's first frame.
//
// PlaceTarget(assets, anchors, kind, distance), for the factories: one target of the row, the kind's template
// (TargetAssetService::InstantiateTarget) under the level's target root at local (0, 0, distance), given the
// TargetDef that the factory then initializes with the slot's values.
//
// Thread: the main thread only.

#include "engine/core/Ref.h"
#include "game/services/TargetType.h"

#include <vector>

namespace Brindle::Level {
class LevelAnchors;
} // namespace Brindle::Level

namespace Gx::Services::Assets {
class TargetAssetService;
} // namespace Gx::Services::Assets

namespace Brindle::ShootingGallery::Targets {

class TargetDef;

class ITargetsFactory {
public:
    virtual ~ITargetsFactory() = default;
    virtual std::vector<Engine::Ref<TargetDef>> CreateTargets() = 0;

protected:
    static TargetDef& PlaceTarget(Gx::Services::Assets::TargetAssetService& assets, const Level::LevelAnchors& anchors,
                                  TargetType kind, float distance);

    ITargetsFactory() = default;
    ITargetsFactory(const ITargetsFactory&) = default;
    ITargetsFactory& operator=(const ITargetsFactory&) = default;
};

} // namespace Brindle::ShootingGallery::Targets
