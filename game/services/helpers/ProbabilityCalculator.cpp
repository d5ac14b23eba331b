/*
 * Picks an index by laying the weights end to end and finding the interval a random draw falls
 * into. One pass sums the weights; the second rebuilds the running sums in the same order, so its
 * last bound matches the total.
 */
#include "game/services/helpers/ProbabilityCalculator.h"

#include "game/services/helpers/EngineRandomImpl.h"
#include "runtime/Errors.h"

namespace Gx::HelperClasses::ProbabilityCalc {

const std::shared_ptr<IRandom>& ProbabilityCalculator::DefaultRandom() {
    static const std::shared_ptr<IRandom> random = std::make_shared<EngineRandomImpl>();
    return random;
}

std::int32_t ProbabilityCalculator::GetChoiceIndexWithWeights(const IWeightProvider* weights, IRandom& random) {
    if (weights == nullptr) {
        throw Runtime::ArgumentNullError("weights");
    }
    const std::int32_t count = weights->Count();
    if (count == 0) {
        throw Runtime::ArgumentOutOfRangeError("weights", "Length is zero");
    }
    if (count == 1) {
        return 0;
    }
    float total = 0.0F;
    for (std::int32_t i = 0; i < count; ++i) {
        total += weights->GetWeightAtIdx(i);
    }
    const float r = random.NextFloat(total);
    float prefix = 0.0F;
    for (std::int32_t i = 0; i < count; ++i) {
        const float next = prefix + weights->GetWeightAtIdx(i);
        // Weights 2, 0, 3: r = 2 gives index 0, while r = 2.5 passes the empty interval at index 1
        // and gives 2.
        if (r > prefix && r <= next) {
            return i;
        }
        prefix = next;
    }
    return -1;
}

} // namespace Gx::HelperClasses::ProbabilityCalc
