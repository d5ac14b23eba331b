/*
 * Scales draws from a generator that may be shared, so each draw here also advances the sequence
 * its other holders see.
 */
#include "game/services/helpers/FrameworkRandomImpl.h"

#include "runtime/Errors.h"

#include <utility>

namespace Gx::HelperClasses::ProbabilityCalc {

FrameworkRandomImpl::FrameworkRandomImpl(std::shared_ptr<Engine::RandomGenerator> random) : random(std::move(random)) {
    // The parameter has been moved from by now, so the member is tested.
    if (this->random == nullptr) {
        throw Runtime::ArgumentNullError("random");
    }
}

float FrameworkRandomImpl::NextFloat(float maxValue) {
    return static_cast<float>(random->NextDouble() * static_cast<double>(maxValue));
}

} // namespace Gx::HelperClasses::ProbabilityCalc
