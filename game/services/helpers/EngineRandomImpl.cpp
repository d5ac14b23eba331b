/*
 * Passes each draw to the engine's shared generator and keeps no state itself.
 */
#include "game/services/helpers/EngineRandomImpl.h"

#include "engine/core/Random.h"

namespace Gx::HelperClasses::ProbabilityCalc {

float EngineRandomImpl::NextFloat(float maxValue) {
    return Engine::Random::Range(0.0F, maxValue);
}

} // namespace Gx::HelperClasses::ProbabilityCalc
