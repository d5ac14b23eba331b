#pragma once
// IWeightProvider: the weights of a list of items, read live from the list the provider was built over.

#include <cstdint>

namespace Gx::HelperClasses::ProbabilityCalc {

class IWeightProvider {
public:
    virtual ~IWeightProvider() = default;
    virtual std::int32_t Count() const = 0;
    // The weight of item idx (0-based, below Count()).
    virtual float GetWeightAtIdx(std::int32_t idx) const = 0;

protected:
    IWeightProvider() = default;
    IWeightProvider(const IWeightProvider&) = default;
    IWeightProvider& operator=(const IWeightProvider&) = default;
};

} // namespace Gx::HelperClasses::ProbabilityCalc
