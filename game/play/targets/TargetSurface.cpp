/*
 * Finds where the line of a shot's flight meets one given target, skipping hits on anything else.
 * The casts share one buffer, so the chosen hit is copied out to the caller before another cast
 * can overwrite it.
 */
#include "game/play/targets/TargetSurface.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/play/targets/TargetDef.h"

#include <array>
#include <cstddef>

namespace Brindle::ShootingGallery::Targets::TargetSurface {

namespace {

// Starting behind the axis lets the cast find a surface the axis position has already passed. With
// the position at height 3 and up pointing along +y, the ray starts at -17.
constexpr float kRayBack = 20.0F;

std::array<Engine::RaycastHit, 64> hitsBuffer{};

} // namespace

bool TryFindGrindableHit(const Engine::Transform& axis, const TargetDef& target, Engine::RaycastHit& hit) {
    hit = Engine::RaycastHit{};
    const Engine::Vector3 up = axis.up();
    const Engine::Ray ray(axis.position() - up * kRayBack, up);
    const int count = Engine::Physics::RaycastNonAlloc(ray, hitsBuffer);
    // Needed beside nearest, which starts at 0: no distance is below that, so the first match must
    // be taken without comparing.
    bool found = false;
    float nearest = 0.0F;
    for (int i = 0; i < count; ++i) {
        const Engine::RaycastHit& candidate = hitsBuffer[static_cast<std::size_t>(i)];
        const Engine::Collider* shape = candidate.collider.Get();
        if (shape == nullptr || TargetDef::Of(*shape->gameObject()) != &target) {
            continue;
        }
        // The hits come nearest first, but the rule is the nearest, the first of equal distances.
        if (!found || candidate.distance < nearest) {
            hit = candidate;
            nearest = candidate.distance;
            found = true;
        }
    }
    return found;
}

} // namespace Brindle::ShootingGallery::Targets::TargetSurface
