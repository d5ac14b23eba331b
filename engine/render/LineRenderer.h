#pragma once
// LineRenderer: a line strip through its positions (world space, or the object's space when useWorldSpace is
// off), a ribbon turned towards the camera, its width running from startWidth to endWidth (× widthMultiplier) and
// its colour along colorGradient. startColor / endColor are the gradient's first and last colour: setting them
// makes the gradient run from one to the other (alpha included). loop closes the strip.
//
// Content fields: the Renderer's, "positions", "useWorldSpace", "loop", "startWidth", "endWidth",
// "widthMultiplier", "colorGradient".
//
// Thread: the main thread only.

#include "engine/core/math/Gradient.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace Engine {

class LineRenderer final : public Renderer {
public:
    BRINDLE_OBJECT(LineRenderer)

    LineRenderer() = default;

    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1.0F;
    float endWidth = 1.0F;
    float widthMultiplier = 1.0F;
    Gradient colorGradient;

    int positionCount() const noexcept { return static_cast<int>(positions.size()); }
    // Fewer drops the last positions, more adds zero ones.
    void SetPositionCount(int count);
    void SetPosition(int index, const Vector3& position);
    Color startColor() const { return colorGradient.Evaluate(0.0F); }
    Color endColor() const { return colorGradient.Evaluate(1.0F); }
    void SetStartColor(const Color& color);
    void SetEndColor(const Color& color);

    bool BuildGeometry(const Camera& camera, RenderGeometry& geometry) override;
    Bounds bounds() const override;

private:
    std::vector<Vector3> WorldPositions() const;

    BRINDLE_DERIVED_FIELDS(LineRenderer, Renderer, BRINDLE_FIELD(positions), BRINDLE_FIELD(useWorldSpace),
                           BRINDLE_FIELD(loop), BRINDLE_FIELD(startWidth), BRINDLE_FIELD(endWidth),
                           BRINDLE_FIELD(widthMultiplier), BRINDLE_FIELD(colorGradient))
};
BRINDLE_TYPE(LineRenderer, "Engine", "LineRenderer", Bases<Renderer>);

// Makes a two-key gradient from `start` to `end` (colour and alpha): the start and end colours of lines and
// trails.
Gradient TwoColorGradient(const Color& start, const Color& end);

} // namespace Engine
