#pragma once
// IRandom: a source of pseudo-random floats for the weighted choice.

namespace Gx::HelperClasses::ProbabilityCalc {

class IRandom {
public:
    virtual ~IRandom() = default;
    // A pseudo-random value from 0 up to maxValue (whether maxValue itself can come depends on the source).
    virtual float NextFloat(float maxValue) = 0;

protected:
    IRandom() = default;
    IRandom(const IRandom&) = default;
    IRandom& operator=(const IRandom&) = default;
};

} // namespace Gx::HelperClasses::ProbabilityCalc
