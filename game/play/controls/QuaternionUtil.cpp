/*
 * Smooths a rotation component by component, then restores unit length and corrects the stored
 * rate to match.
 */
#include "game/play/controls/QuaternionUtil.h"

#include "engine/core/math/Mathf.h"

#include <cmath>

namespace QuaternionUtil {

Engine::Quaternion SmoothDamp(const Engine::Quaternion& rot, Engine::Quaternion target, Engine::Quaternion& deriv,
                              float time, float maxSpeed, float deltaTime) {
    // Also keeps the rate calculation below from dividing by zero.
    if (deltaTime == 0.0F) {
        return rot;
    }
    // A quaternion and its negative are the same rotation. From (0, 0, 0, 1) to (0, 0, 0, -1) the
    // dot is -1, so the target is flipped and nothing moves.
    if (Engine::Quaternion::Dot(rot, target) <= 0.0F) {
        target = Engine::Quaternion(-target.x, -target.y, -target.z, -target.w);
    }
    float result[4] = {
        Engine::Mathf::SmoothDamp(rot.x, target.x, deriv.x, time, maxSpeed, deltaTime),
        Engine::Mathf::SmoothDamp(rot.y, target.y, deriv.y, time, maxSpeed, deltaTime),
        Engine::Mathf::SmoothDamp(rot.z, target.z, deriv.z, time, maxSpeed, deltaTime),
        Engine::Mathf::SmoothDamp(rot.w, target.w, deriv.w, time, maxSpeed, deltaTime),
    };
    const float length =
        std::sqrt(result[0] * result[0] + result[1] * result[1] + result[2] * result[2] + result[3] * result[3]);
    for (float& component : result) {
        component = length < 0.00001F ? 0.0F : component / length;
    }
    // Replaces the rates written by the four calls, which describe the result before normalising.
    deriv = Engine::Quaternion((result[0] - rot.x) / deltaTime, (result[1] - rot.y) / deltaTime,
                               (result[2] - rot.z) / deltaTime, (result[3] - rot.w) / deltaTime);
    return {result[0], result[1], result[2], result[3]};
}

} // namespace QuaternionUtil
