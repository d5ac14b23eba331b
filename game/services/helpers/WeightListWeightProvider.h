#pragma once
// WeightListWeightProvider<T>: the weights are GetWeight() of the elements of a list of IWeight items the caller
// keeps alive.

#include "game/services/helpers/IWeight.h"
#include "game/services/helpers/IWeightProvider.h"

#include <cstddef>
#include <type_traits>
#include <vector>

namespace Gx::HelperClasses::ProbabilityCalc {

template <class T> class WeightListWeightProvider final : public IWeightProvider {
    static_assert(std::is_base_of_v<IWeight, T>, "the items carry their weight (IWeight)");

public:
    explicit WeightListWeightProvider(const std::vector<T>& list) : list(list) {}

    std::int32_t Count() const override { return static_cast<std::int32_t>(list.size()); }
    float GetWeightAtIdx(std::int32_t idx) const override { return list.at(static_cast<std::size_t>(idx)).GetWeight(); }

private:
    const std::vector<T>& list;
};

} // namespace Gx::HelperClasses::ProbabilityCalc
