#pragma once
// PunchMotion: a 3D value pushed towards an offset and swinging back to where it began, dying out.
//
// The time is cut into max(vibrato, 1) equal swings. Swing i goes out from the start value and back along a half
// sine; even swings go towards the punch, odd ones away from it (scaled by elasticity: 0 never passes the start,
// 1 swings as far back as forward), and swing i reaches (vibrato − i) / vibrato of the punch, so the first swing
// reaches the whole punch and the motion dies out. It ends exactly at the start value. Loops replay it.
//
// Internal to the tween module. Thread: the main thread only.

#include "engine/core/math/Vector3.h"
#include "engine/tween/detail/TweenMotion.h"

#include <functional>

namespace Engine::Detail {

class PunchMotion final : public TweenMotion {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(const Vector3&)>;

    PunchMotion(TweenKey animated, Getter get, Setter set, const Vector3& punch, int vibrato, float elasticity);

    void Capture() override;
    void Apply(float progress) override;

    // The offset from the start value at a progress (0 at 0 and at 1 and beyond).
    static Vector3 Offset(const Vector3& punch, int vibrato, float elasticity, float progress);

private:
    Getter get_;
    Setter set_;
    Vector3 punch_;
    int vibrato_;
    float elasticity_;
    Vector3 origin_;
};

} // namespace Engine::Detail
