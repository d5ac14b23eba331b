#pragma once
// The two places on the grinder that the grind controls move a grindable to, computed when a move starts: the cut
// point, Grinder::TransformCutPoint(grinderCutOffset), where it stands while cutting, and the idle point,
// Grinder::TransformCutPoint(grinderIdleOffset), where it waits while the player does not touch; and the idle
// rotation, whose forward axis is world down and whose up axis is world forward. The grinder is the one of the
// grinding controller above the control (a grindable lives under its level's root, parked or not). Without one there
// is no place to go: the answers are empty and the controls stay where they are.
//
// Thread: the main thread only.

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "game/services/GrindablesData.h"

#include <optional>

namespace Engine {
class Component;
}
namespace Brindle::Grinding::Grinders {
class Grinder;
}

namespace Brindle::Grinding::Controls::GrindControlPoints {

Grinders::Grinder* ActiveGrinder(const Engine::Component& control);
std::optional<Engine::Vector3> CutPoint(const Engine::Component& control,
                                        const Data::Grindables::GrindablesData& grindablesData);
std::optional<Engine::Vector3> IdlePoint(const Engine::Component& control,
                                         const Data::Grindables::GrindablesData& grindablesData);
Engine::Quaternion IdleRotation();

} // namespace Brindle::Grinding::Controls::GrindControlPoints
