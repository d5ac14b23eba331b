#pragma once
// Helpers that build the UI's triangles in an element's local plane (z = 0, facing -z) and clip them.
//
// Internal to the UI module. Thread: any (pure functions of their arguments).

#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/render/RenderGeometry.h"

#include <vector>

namespace Engine::Detail {

// A vertex of the element's plane.
RenderVertex UiVertex(const Vector2& position, const Vector2& uv, const Color& color);
// A quad over `rect` sampling `uv`.
void AddUiQuad(RenderGeometry& geometry, const Rect& rect, const Rect& uv, const Color& color);
// The points, in fractions of a unit square, of a radial sweep: the centre, then the square's edge from the start
// angle (degrees, counter-clockwise from +x) through `sweep` degrees (negative: clockwise), corners included.
std::vector<Vector2> RadialFan(const Vector2& center, float startDegrees, float sweepDegrees);
// Appends the fan of `fan` (as RadialFan gives it) mapped onto rect and uv.
void AddUiFan(RenderGeometry& geometry, const std::vector<Vector2>& fan, const Rect& rect, const Rect& uv,
              const Color& color);
// Cuts the triangles of geometry from index `firstIndex` on (their vertices from `firstVertex` on) to the
// rectangle `clip` of the x-y plane their positions are given in; positions, texture coordinates and colours are
// interpolated along the cut edges. The cut triangles replace them.
void ClipTriangles(RenderGeometry& geometry, std::size_t firstVertex, std::size_t firstIndex, const Rect& clip);

} // namespace Engine::Detail
