#pragma once
// CubicFunction: the real roots of a x^3 + b x^2 + c x + d = 0 in closed form, in single precision. A component
// without fields (it can sit on a scene object); the solver is static.
//
// Three distinct real roots come in the order of the trigonometric form (for 1, -6, 11, -6: 1, 3, 2). With one
// real root and a complex pair there is one value. A double root is reported once, after the simple root
// (x^3 - 3x + 2: -2, 1), and a triple root once ((x - 1)^3: 1): R^2 and Q^3 of the closed form are taken as equal
// within the rounding of single precision, where the exact test would lose the double root. With a = 0 the
// equation is solved as the quadratic (or linear) one it is; with every coefficient 0 there are no values.
//
// Thread: Solutions on any thread; the component on the main thread.

#include "engine/core/Behaviour.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <vector>

class CubicFunction final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(CubicFunction)

    static std::vector<float> Solutions(float a, float b, float c, float d);

private:
    BRINDLE_FIELDS(CubicFunction)
};
BRINDLE_TYPE(CubicFunction, "", "CubicFunction", Bases<Engine::Behaviour>);
