#pragma once
// EngineRandomImpl: an IRandom over the engine's shared generator: a uniform float between 0 and maxValue, both
// ends possible.

#include "game/services/helpers/IRandom.h"

namespace Gx::HelperClasses::ProbabilityCalc {

class EngineRandomImpl final : public IRandom {
public:
    float NextFloat(float maxValue) override;
};

} // namespace Gx::HelperClasses::ProbabilityCalc
