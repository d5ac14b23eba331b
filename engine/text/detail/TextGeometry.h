#pragma once
// AppendText: a laid-out text as quads of RenderGeometry, through a mapping from text units to the geometry's
// space, with the outline of an Outline on the text's object drawn first (behind).
//
// Internal to the text module. Thread: the main thread only.

#include "engine/core/math/Matrix4x4.h"
#include "engine/render/RenderGeometry.h"
#include "engine/text/Outline.h"
#include "engine/text/TextGenerator.h"

namespace Engine::Detail {

// `toSpace` maps a point of text units (z = 0) into the geometry's space; `normal` is the faces' normal there.
void AppendText(const TextLayout& layout, const Matrix4x4& toSpace, const Vector3& normal, const Color& color,
                const Outline* outline, RenderGeometry& geometry);

} // namespace Engine::Detail
