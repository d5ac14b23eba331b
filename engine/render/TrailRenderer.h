#pragma once
// TrailRenderer: a ribbon behind a moving object: every frame (its late update) the object's position is added
// when it moved at least minVertexDistance from the last point added, and points older than `time` seconds of
// game time drop off. The ribbon runs from the newest point (startWidth, the gradient's start) to the oldest
// (endWidth, the gradient's end), turned towards the camera. startColor / endColor set the gradient as the line's
// do. emitting off stops adding points (the trail fades away); Clear() drops them all. A trail whose object is
// inactive is not drawn and adds nothing; its points age meanwhile, so showing it again starts fresh once `time`
// has passed.
//
// Content fields: the Renderer's, "time", "minVertexDistance", "startWidth", "endWidth", "widthMultiplier",
// "colorGradient", "emitting".
//
// Thread: the main thread only.

#include "engine/core/math/Gradient.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Renderer.h"

#include <deque>

namespace Engine {

class TrailRenderer final : public Renderer {
public:
    BRINDLE_OBJECT(TrailRenderer)

    TrailRenderer() = default;

    float time = 5.0F;
    float minVertexDistance = 0.1F;
    float startWidth = 1.0F;
    float endWidth = 1.0F;
    float widthMultiplier = 1.0F;
    Gradient colorGradient;
    bool emitting = true;

    Color startColor() const { return colorGradient.Evaluate(0.0F); }
    Color endColor() const { return colorGradient.Evaluate(1.0F); }
    void SetStartColor(const Color& color);
    void SetEndColor(const Color& color);
    void Clear() { points_.clear(); }
    int positionCount() const noexcept { return static_cast<int>(points_.size()); }

    bool BuildGeometry(const Camera& camera, RenderGeometry& geometry) override;
    Bounds bounds() const override;

protected:
    void LateUpdate() override;

private:
    struct Point {
        Vector3 position;
        float born = 0.0F;
    };
    void DropOld(float now);

    std::deque<Point> points_;

    BRINDLE_DERIVED_FIELDS(TrailRenderer, Renderer, BRINDLE_FIELD(time), BRINDLE_FIELD(minVertexDistance),
                           BRINDLE_FIELD(startWidth), BRINDLE_FIELD(endWidth), BRINDLE_FIELD(widthMultiplier),
                           BRINDLE_FIELD(colorGradient), BRINDLE_FIELD(emitting))
};
BRINDLE_TYPE(TrailRenderer, "Engine", "TrailRenderer", Bases<Renderer>);

} // namespace Engine
