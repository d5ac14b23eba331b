#pragma once
// QuadraticFunction: the four roots of the quartic x^4 + b x^3 + c x^2 + d x + e = 0 in closed form (Ferrari's
// method), in single precision; a complex root is not-a-number. The first coefficient of Solutions is not used:
// the equation is taken with leading coefficient 1. A component without fields; the solver is static.
//
// With alpha = d - b c / 2 + b^3 / 8 exactly 0 the equation is, after the shift x = y - b / 4, the biquadratic
// y^4 + P y^2 + S = 0 (P = c - 3 b^2 / 8, S = e - b d / 4 + b^2 c / 16 - 3 b^4 / 256); the values are then
// sqrt((s - P) / 2), -sqrt((s - P) / 2), sqrt((-P - s) / 2), -sqrt((-P - s) / 2) with s = sqrt(P^2 - 4 S), each
// shifted back by -b / 4: x^4 - 5x^2 + 4 gives 2, -2, 1, -1 and (x - 1)(x - 2)(x - 3)(x - 4) gives 4, 1, 3, 2.
// Otherwise y is the first value of CubicFunction::Solutions(1, -c, b d - 4 e, -((b^2 - 4 c) e + d^2)), W =
// sqrt(b^2 / 4 - c + y), and the values are (-b/2 + W ± sqrt(m - y - 2 alpha / W)) / 2 and
// (-b/2 - W ± sqrt(m - y + 2 alpha / W)) / 2 with m = b^2 / 2 - c.
//
// Thread: Solutions on any thread; the component on the main thread.

#include "engine/core/Behaviour.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <vector>

class QuadraticFunction final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(QuadraticFunction)

    static std::vector<float> Solutions(float a, float b, float c, float d, float e);

private:
    BRINDLE_FIELDS(QuadraticFunction)
};
BRINDLE_TYPE(QuadraticFunction, "", "QuadraticFunction", Bases<Engine::Behaviour>);
