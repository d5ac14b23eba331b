/*
 * Turns a list of points into a camera-facing ribbon. WorldPositions brings the points into world
 * space, BuildGeometry gives each one a width and colour by its place in the list, and
 * Detail::AppendStrip adds the result to the geometry. The colour setters rebuild the whole
 * gradient through TwoColorGradient.
 */
#include "engine/render/LineRenderer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/detail/Strip.h"
#include "runtime/Errors.h"

namespace Engine {

BRINDLE_COMPONENT(LineRenderer);

Gradient TwoColorGradient(const Color& start, const Color& end) {
    Gradient gradient;
    // Colour and alpha have separate keys, so the alpha of each end has to be passed on its own.
    gradient.SetKeys({GradientColorKey{start, 0.0F}, GradientColorKey{end, 1.0F}},
                     {GradientAlphaKey{start.a, 0.0F}, GradientAlphaKey{end.a, 1.0F}});
    return gradient;
}

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) {
        throw Runtime::ArgumentOutOfRangeError("count", "The position count cannot be negative.");
    }
    positions.resize(static_cast<std::size_t>(count), Vector3::zero);
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        throw Runtime::ArgumentOutOfRangeError("index", "Index out of bounds.");
    }
    positions[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::SetStartColor(const Color& color) {
    // The far end is read from the old gradient before it is replaced; keys between the two ends
    // are lost.
    colorGradient = TwoColorGradient(color, endColor());
}

void LineRenderer::SetEndColor(const Color& color) {
    colorGradient = TwoColorGradient(startColor(), color);
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) {
        return positions;
    }
    std::vector<Vector3> world;
    world.reserve(positions.size());
    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    for (const Vector3& position : positions) {
        world.push_back(toWorld.MultiplyPoint3x4(position));
    }
    return world;
}

bool LineRenderer::BuildGeometry(const Camera& camera, RenderGeometry& geometry) {
    const std::vector<Vector3> world = WorldPositions();
    std::vector<Detail::StripPoint> points;
    points.reserve(world.size());
    // A single point would otherwise divide by zero. The fraction t goes by index, not by
    // distance: three points get 0, 0.5 and 1 however far apart they lie.
    const float last = world.size() > 1 ? static_cast<float>(world.size() - 1) : 1.0F;
    for (std::size_t index = 0; index < world.size(); ++index) {
        const float t = static_cast<float>(index) / last;
        Detail::StripPoint point;
        point.position = world[index];
        // With widths 1 to 3 and a multiplier of 0.5, the middle of three points gets (1 + 2 ×
        // 0.5) × 0.5 = 1.
        point.width = (startWidth + (endWidth - startWidth) * t) * widthMultiplier;
        point.color = colorGradient.Evaluate(t);
        point.along = t;
        points.push_back(point);
    }
    Detail::AppendStrip(points, camera.transform()->position(), loop, geometry);
    return true;
}

Bounds LineRenderer::bounds() const {
    const std::vector<Vector3> world = WorldPositions();
    if (world.empty()) {
        return Renderer::bounds();
    }
    // Starts as an empty box on the first point, so the world origin is not drawn into the bounds.
    Bounds box(world.front(), Vector3::zero);
    for (const Vector3& point : world) {
        box.Encapsulate(point);
    }
    return box;
}

} // namespace Engine
