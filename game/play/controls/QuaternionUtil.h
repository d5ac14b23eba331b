#pragma once
// QuaternionUtil::SmoothDamp(rot, target, deriv, time, maxSpeed, deltaTime): eases a rotation toward a target with
// the critically damped spring of Engine::Mathf::SmoothDamp applied to each of the four components, the shorter way
// (a target whose 4D dot product with rot is not above 0 is negated first), the result normalised as a 4D vector
// (zero when shorter than 0.00001). deriv carries the rate between calls: afterwards it is (result - rot) divided
// by the step. A step of 0 answers rot and leaves deriv as it was.
//
// Thread: any.

#include "engine/core/math/Quaternion.h"

namespace QuaternionUtil {

Engine::Quaternion SmoothDamp(const Engine::Quaternion& rot, Engine::Quaternion target, Engine::Quaternion& deriv,
                              float time, float maxSpeed, float deltaTime);

} // namespace QuaternionUtil
