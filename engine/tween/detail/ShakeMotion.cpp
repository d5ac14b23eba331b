/*
 * Draws a random path of offsets once, when the motion begins, and afterwards only reads it: each
 * update finds the segment for its progress, interpolates along it and writes the result added to
 * the captured start value. Apply therefore needs Capture to have filled the path first.
 */
#include "engine/tween/detail/ShakeMotion.h"

#include "engine/core/Random.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine::Detail {
namespace {

// A random unit direction, in the x-y plane when flat.
Vector3 RandomDirection(bool flat) {
    if (flat) {
        const float angle = Random::Range(0.0F, 360.0F) * Mathf::Deg2Rad;
        return {std::cos(angle), std::sin(angle), 0.0F};
    }
    return Random::onUnitSphere();
}

// The opposite of previous, turned by up to maxDegrees about a random axis across it (the z axis when flat).
Vector3 NextDirection(const Vector3& previous, float maxDegrees, bool flat) {
    const float angle = maxDegrees > 0.0F ? Random::Range(-maxDegrees, maxDegrees) : 0.0F;
    Vector3 axis = Vector3::forward;
    if (!flat) {
        // A random vector nearly parallel to previous gives a cross product close to zero, which
        // is no usable axis, so the draw is repeated, at most 8 times.
        for (int attempt = 0; attempt < 8; ++attempt) {
            axis = Vector3::Cross(previous, Random::onUnitSphere());
            if (axis.sqrMagnitude() > 1e-6F) {
                break;
            }
        }
    }
    return Quaternion::AngleAxis(angle, axis) * -previous;
}

} // namespace

ShakeMotion::ShakeMotion(TweenKey animated, Getter get, Setter set, const ShakeShape& shape)
    : TweenMotion(std::move(animated)), get_(std::move(get)), set_(std::move(set)), shape_(shape) {}

void ShakeMotion::Capture() {
    if (captured()) {
        return;
    }
    origin_ = get_();
    // Vibrato 10 over 0.5 seconds gives 5 points, so the path holds 7 entries with both zero ends;
    // fadeOut then sizes the points 1, 0.8, 0.6, 0.4 and 0.2.
    const int points =
        std::max(2, Mathf::RoundToInt(static_cast<float>(std::max(shape_.vibrato, 0)) * shape_.duration));
    const float randomness = Mathf::Clamp(shape_.randomness, 0.0F, 180.0F);
    path_.clear();
    path_.reserve(static_cast<std::size_t>(points) + 2);
    path_.push_back(Vector3::zero);
    Vector3 direction = RandomDirection(shape_.ignoreZ);
    for (int i = 0; i < points; ++i) {
        // Each direction is built from the previous one, so it is normalized every time to keep
        // rounding errors from growing along the path.
        if (i > 0) {
            direction = NextDirection(direction, randomness, shape_.ignoreZ).normalized();
        }
        const float size = shape_.fadeOut ? static_cast<float>(points - i) / static_cast<float>(points) : 1.0F;
        path_.push_back(Vector3::Scale(direction, shape_.strength) * size);
    }
    path_.push_back(Vector3::zero);
    MarkCaptured();
}

void ShakeMotion::Apply(float progress) {
    const float t = Mathf::Clamp01(progress);
    const auto segments = static_cast<float>(path_.size() - 1);
    const float along = t * segments;
    // At progress 1 along equals the number of segments; the cap picks the last segment with share
    // 1, so index + 1 stays inside the path and the offset is its closing zero.
    const auto index = std::min(static_cast<std::size_t>(along), path_.size() - 2);
    const float share = along - static_cast<float>(index);
    Vector3 value = origin_ + Vector3::LerpUnclamped(path_[index], path_[index + 1], share);
    if (shape_.snapping) {
        value = {std::round(value.x), std::round(value.y), std::round(value.z)};
    }
    set_(value);
}

} // namespace Engine::Detail
