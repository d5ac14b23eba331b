#pragma once
// ProbabilityCalculator: a weighted random choice of an index.
//
// The core, GetChoiceIndexWithWeights(weights, random): no provider fails with Runtime::ArgumentNullError
// ("weights"); no items with Runtime::ArgumentOutOfRangeError ("weights", "Length is zero"); one item gives 0
// without reading its weight or drawing; otherwise r = random.NextFloat(sum of the weights) and the answer is the
// first i with prefix(i) < r <= prefix(i + 1), or -1 when there is none. So a weight of 0 is never chosen, a draw
// of exactly 0 (and so a total of 0) gives -1, and a source that can return its maximum chooses the last positive
// weight then. Negative weights must not be given.
//
// The other forms wrap their weights in a provider and, when the random source is missing (nullptr), take
// DefaultRandom(), an EngineRandomImpl made on first use.
//
// Thread: the main thread (DefaultRandom draws from the engine's shared generator).

#include "game/services/helpers/FloatArrayWeightProvider.h"
#include "game/services/helpers/FuncWeightProvider.h"
#include "game/services/helpers/IRandom.h"
#include "game/services/helpers/IWeightProvider.h"
#include "game/services/helpers/IntListWeightProvider.h"
#include "game/services/helpers/WeightListWeightProvider.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Gx::HelperClasses::ProbabilityCalc {

class ProbabilityCalculator final {
public:
    ProbabilityCalculator() = delete;

    static const std::shared_ptr<IRandom>& DefaultRandom();

    static std::int32_t GetChoiceIndexWithWeights(const std::shared_ptr<IRandom>& random,
                                                  const std::vector<float>& weights) {
        const FloatArrayWeightProvider provider(weights);
        return GetChoiceIndexWithWeights(&provider, *EnsureNonNullRandom(random));
    }
    static std::int32_t GetChoiceIndexWithWeights(const std::vector<std::int32_t>& weights,
                                                  const std::shared_ptr<IRandom>& random) {
        const IntListWeightProvider provider(weights);
        return GetChoiceIndexWithWeights(&provider, *EnsureNonNullRandom(random));
    }
    template <class T>
    static std::int32_t
    GetChoiceIndexWithWeights(const std::vector<T>& weights,
                              const std::shared_ptr<IRandom>& random) requires std::is_base_of_v<IWeight, T> {
        const WeightListWeightProvider<T> provider(weights);
        return GetChoiceIndexWithWeights(&provider, *EnsureNonNullRandom(random));
    }
    template <class T>
    static std::int32_t GetChoiceIndexWithWeights(const std::vector<T>& items,
                                                  std::function<float(const T&)> weightsFunc,
                                                  const std::shared_ptr<IRandom>& random) {
        const FuncWeightProvider<T> provider(items, std::move(weightsFunc));
        return GetChoiceIndexWithWeights(&provider, *EnsureNonNullRandom(random));
    }
    // The core (see the header).
    static std::int32_t GetChoiceIndexWithWeights(const IWeightProvider* weights, IRandom& random);

private:
    static const std::shared_ptr<IRandom>& EnsureNonNullRandom(const std::shared_ptr<IRandom>& random) {
        return random != nullptr ? random : DefaultRandom();
    }
};

} // namespace Gx::HelperClasses::ProbabilityCalc
