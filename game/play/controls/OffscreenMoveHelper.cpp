/*
 * Places a node away from its destination and builds the motion that brings it in.
 */
#include "game/play/controls/OffscreenMoveHelper.h"

#include "engine/tween/Tweens.h"

namespace Brindle::Grinding::Controls {

Engine::Sequence OffscreenMoveHelper::MoveFromOffscreen(Engine::Transform& target, const Engine::Vector3& endPosition,
                                                        const Engine::Vector3& motionDirection) {
    // For an end of (0, 2, 0) and direction (0, 1, 0), the node starts at (0, -3, 0).
    target.SetPosition(endPosition - motionDirection * Distance);
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    sequence.Append(Engine::Tweens::Move(&target, endPosition, Duration));
    return sequence;
}

} // namespace Brindle::Grinding::Controls
