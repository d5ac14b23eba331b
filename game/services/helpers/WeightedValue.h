#pragma once
// WeightedValue<T>: a value with an integer weight, a record content can fill (for WeightListWeightProvider).

#include "game/services/helpers/IWeight.h"

#include <cstdint>

namespace Gx::HelperClasses::ProbabilityCalc {

template <class T> class WeightedValue final : public IWeight {
public:
    T value{};
    std::int32_t weight = 0;

    float GetWeight() const override { return static_cast<float>(weight); }
};

} // namespace Gx::HelperClasses::ProbabilityCalc
