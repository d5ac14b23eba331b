#pragma once
// The world-space axis-aligned box around a local box seen through a local-to-world matrix: the eight corners
// carried over and enclosed, which is exact for the box's corners and never smaller than the turned box.
//
// An engine internal, shared by the renderer and the text meshes. Thread: any.

#include "engine/core/math/Bounds.h"
#include "engine/core/math/Matrix4x4.h"

namespace Engine::Detail {

Bounds TransformBounds(const Matrix4x4& localToWorld, const Bounds& local);

} // namespace Engine::Detail
