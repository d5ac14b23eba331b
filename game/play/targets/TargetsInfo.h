#pragma once
// TargetsInfo: the level's row of targets, built once by the active mode's factory and never changed.
//
// The constructor takes the factories of the level's two mode controllers (nullptr for a controller the level
// does not have): the default mode's builds the row when there is one, else the boss mode's; with neither it fails
// with Runtime::InvalidOperationError (no message). The shooting-gallery controller builds it on its first frame
// from the mode controller it finds on the active level.
//
// GetTargetById(id): the first target of the row whose Index is id, or nullptr (a destroyed target reads as
// nullptr too).
//
// Thread: the main thread only.

#include "engine/core/Ref.h"
#include "game/play/targets/TargetDef.h"

#include <cstdint>
#include <vector>

namespace Brindle::ShootingGallery::Targets {

class ITargetsFactory;

class TargetsInfo final {
public:
    TargetsInfo(ITargetsFactory* defaultModeFactory, ITargetsFactory* bossModeFactory);

    const std::vector<Engine::Ref<TargetDef>>& Targets() const noexcept { return targets; }
    TargetDef* GetTargetById(std::int32_t id) const;

private:
    std::vector<Engine::Ref<TargetDef>> targets;
};

} // namespace Brindle::ShootingGallery::Targets
