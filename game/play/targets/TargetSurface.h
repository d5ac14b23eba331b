#pragma once
// TargetSurface: where a shot's flight axis meets a target, for the shot's hit events, the approach zone and the
// boss's stuck shots.
//
// TryFindGrindableHit(axis, target, hit): clears hit, then casts a ray from 20 units behind the axis's position
// along its up axis (the flight axis), unlimited, over the default ray-cast layers, into one shared 64-slot
// buffer, and keeps the nearest hit (the first of equal distances) whose shape belongs to that target
// (TargetDef::Of). Answers whether there was one.
//
// Thread: the main thread only (the buffer is shared).

#include "engine/physics/RaycastHit.h"

namespace Engine {
class Transform;
} // namespace Engine

namespace Brindle::ShootingGallery::Targets {

class TargetDef;

namespace TargetSurface {

bool TryFindGrindableHit(const Engine::Transform& axis, const TargetDef& target, Engine::RaycastHit& hit);

} // namespace TargetSurface

} // namespace Brindle::ShootingGallery::Targets
