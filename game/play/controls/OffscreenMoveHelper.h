#pragma once
// OffscreenMoveHelper::MoveFromOffscreen(target, endPosition, motionDirection): places the node at endPosition
// - 5 x motionDirection and answers a sequence with one move to endPosition in 0.2 s (the default ease); the caller
// gives it its id. A new grindable comes in so from out of view.
//
// Thread: the main thread only.

#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/Sequence.h"

namespace Brindle::Grinding::Controls {

class OffscreenMoveHelper final {
public:
    OffscreenMoveHelper() = delete;

    static constexpr float Distance = 5.0F;
    static constexpr float Duration = 0.2F;

    static Engine::Sequence MoveFromOffscreen(Engine::Transform& target, const Engine::Vector3& endPosition,
                                              const Engine::Vector3& motionDirection);
};

} // namespace Brindle::Grinding::Controls
