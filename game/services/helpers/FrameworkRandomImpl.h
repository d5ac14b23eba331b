#pragma once
// FrameworkRandomImpl: an IRandom over a generator of its owner's (a target factory shares one generator between
// its integer draws and its weighted draws): NextFloat(max) = the generator's next double in [0, 1) times max,
// computed in double precision and then narrowed to float.

#include "engine/core/RandomGenerator.h"
#include "game/services/helpers/IRandom.h"

#include <memory>

namespace Gx::HelperClasses::ProbabilityCalc {

class FrameworkRandomImpl final : public IRandom {
public:
    explicit FrameworkRandomImpl(std::shared_ptr<Engine::RandomGenerator> random);

    float NextFloat(float maxValue) override;

private:
    std::shared_ptr<Engine::RandomGenerator> random;
};

} // namespace Gx::HelperClasses::ProbabilityCalc
