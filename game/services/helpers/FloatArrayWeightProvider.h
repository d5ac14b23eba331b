#pragma once
// FloatArrayWeightProvider: the weights are the elements of a float array the caller keeps alive.

#include "game/services/helpers/IWeightProvider.h"

#include <cstddef>
#include <vector>

namespace Gx::HelperClasses::ProbabilityCalc {

class FloatArrayWeightProvider final : public IWeightProvider {
public:
    explicit FloatArrayWeightProvider(const std::vector<float>& array) : array(array) {}

    std::int32_t Count() const override { return static_cast<std::int32_t>(array.size()); }
    float GetWeightAtIdx(std::int32_t idx) const override { return array.at(static_cast<std::size_t>(idx)); }

private:
    const std::vector<float>& array;
};

} // namespace Gx::HelperClasses::ProbabilityCalc
