/*
 * Plays a punch by reading the start value once and then writing start plus an offset that depends
 * on the progress alone, so updates never accumulate and a replay swings around the same value.
 */
#include "engine/tween/detail/PunchMotion.h"

#include "engine/core/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine::Detail {

PunchMotion::PunchMotion(TweenKey animated, Getter get, Setter set, const Vector3& punch, int vibrato, float elasticity)
    : TweenMotion(std::move(animated)), get_(std::move(get)), set_(std::move(set)), punch_(punch),
      vibrato_(std::max(vibrato, 1)), elasticity_(Mathf::Clamp01(elasticity)) {}

void PunchMotion::Capture() {
    if (captured()) {
        return;
    }
    origin_ = get_();
    MarkCaptured();
}

void PunchMotion::Apply(float progress) {
    set_(origin_ + Offset(punch_, vibrato_, elasticity_, progress));
}

Vector3 PunchMotion::Offset(const Vector3& punch, int vibrato, float elasticity, float progress) {
    // Written as a negated test so that a NaN progress also gives no offset.
    if (!(progress > 0.0F) || progress >= 1.0F) {
        return Vector3::zero;
    }
    const int swings = std::max(vibrato, 1);
    const float along = progress * static_cast<float>(swings);
    // Just below progress 1, rounding can lift along to swings itself; the cap keeps it in the
    // last swing.
    const int swing = std::min(static_cast<int>(along), swings - 1);
    const float share = along - static_cast<float>(swing);
    float size = static_cast<float>(swings - swing) / static_cast<float>(swings);
    // With vibrato 4, progress 0.375 gives along 1.5, the middle of swing 1: size is 3/4, so the
    // offset is -0.75 × elasticity × punch.
    if (swing % 2 == 1) {
        size *= -elasticity;
    }
    return punch * (size * std::sin(Mathf::PI * share));
}

} // namespace Engine::Detail
