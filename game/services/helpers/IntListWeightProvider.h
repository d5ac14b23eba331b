#pragma once
// IntListWeightProvider: the weights are the elements of an int list the caller keeps alive, as floats.

#include "game/services/helpers/IWeightProvider.h"

#include <cstddef>
#include <vector>

namespace Gx::HelperClasses::ProbabilityCalc {

class IntListWeightProvider final : public IWeightProvider {
public:
    explicit IntListWeightProvider(const std::vector<std::int32_t>& list) : list(list) {}

    std::int32_t Count() const override { return static_cast<std::int32_t>(list.size()); }
    float GetWeightAtIdx(std::int32_t idx) const override {
        return static_cast<float>(list.at(static_cast<std::size_t>(idx)));
    }

private:
    const std::vector<std::int32_t>& list;
};

} // namespace Gx::HelperClasses::ProbabilityCalc
