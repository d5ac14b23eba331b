#pragma once
// IWeight: an item that carries its own weight for the weighted choice.

namespace Gx::HelperClasses::ProbabilityCalc {

class IWeight {
public:
    virtual ~IWeight() = default;
    virtual float GetWeight() const = 0;

protected:
    IWeight() = default;
    IWeight(const IWeight&) = default;
    IWeight& operator=(const IWeight&) = default;
};

} // namespace Gx::HelperClasses::ProbabilityCalc
