#pragma once
// AppendStrip: a ribbon through points, turned to face the camera, each point with its own width and colour: the
// shape of lines and trails.
//
// Internal to the render module. Thread: the main thread only.

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/RenderGeometry.h"

#include <vector>

namespace Engine::Detail {

struct StripPoint {
    Vector3 position;
    float width = 1.0F;
    Color color{1.0F, 1.0F, 1.0F, 1.0F};
    // Along the strip, 0 at the first point and 1 at the last (the texture's u).
    float along = 0.0F;
};

void AppendStrip(const std::vector<StripPoint>& points, const Vector3& eye, bool loop, RenderGeometry& geometry);

} // namespace Engine::Detail
