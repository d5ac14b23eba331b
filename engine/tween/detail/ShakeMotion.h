#pragma once
// ShakeMotion: a random jitter of a 3D value around the value it has when the motion begins, ending back there.
//
// When it begins the motion draws its path from the engine's shared random generator (Random.h; seed it for a
// repeatable shake): vibrato × duration points (at least two), visited in equal shares of the time and joined
// by straight lines, from the start value through each point and back. Each point lies along a direction
// scaled by the strength, component by component: the first direction is random; each next one is the opposite
// of the previous, turned by a random angle of at most `randomness` degrees, so randomness 0 swings back and
// forth along one line and 180 goes anywhere. With fadeOut the points shrink linearly towards the end; with
// ignoreZ the directions stay in the x-y plane; with snapping every written component is rounded to a whole
// number. Loops replay the same path from the same start.
//
// Internal to the tween module. Thread: the main thread only.

#include "engine/core/math/Vector3.h"
#include "engine/tween/detail/TweenMotion.h"

#include <functional>
#include <vector>

namespace Engine::Detail {

struct ShakeShape {
    float duration = 0.0F;
    Vector3 strength;
    int vibrato = 10;
    float randomness = 90.0F;
    bool fadeOut = true;
    bool snapping = false;
    bool ignoreZ = false;
};

class ShakeMotion final : public TweenMotion {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(const Vector3&)>;

    ShakeMotion(TweenKey animated, Getter get, Setter set, const ShakeShape& shape);

    void Capture() override;
    void Apply(float progress) override;

private:
    Getter get_;
    Setter set_;
    ShakeShape shape_;
    Vector3 origin_;
    // The offsets from the origin, start and end (zero) included.
    std::vector<Vector3> path_;
};

} // namespace Engine::Detail
