#pragma once
// Outline: an outline around the text on the same game object (Text or TextMesh): the text drawn four more times
// behind itself, shifted by (±x, ±y) of effectDistance (text units: canvas units for UI text, the text's pixels
// for a text mesh), in effectColor. The colour is kept as set and clamped to 0 .. 1 per channel when drawn, so a
// colour written in 0 .. 255 draws as its saturated form. useGraphicAlpha multiplies the outline's alpha by the
// text colour's alpha.
//
// Content fields: "effectColor", "effectDistance", "useGraphicAlpha".
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

namespace Engine {

class Outline final : public Behaviour {
public:
    BRINDLE_OBJECT(Outline)

    Outline() = default;

    Color effectColor{0.0F, 0.0F, 0.0F, 0.5F};
    Vector2 effectDistance{1.0F, -1.0F};
    bool useGraphicAlpha = true;

    BRINDLE_FIELDS(Outline, BRINDLE_FIELD(effectColor), BRINDLE_FIELD(effectDistance), BRINDLE_FIELD(useGraphicAlpha))
};
BRINDLE_TYPE(Outline, "Engine.UI", "Outline");

} // namespace Engine
