#pragma once
// The world-space axis-aligned box around a local box seen through a local-to-world matrix: the eight corners
// carried over and enclosed, which is exact for the box's corners and never smaller than the turned box.
//
// Internal to the render module. Thread: any.

#include "engine/core/math/Bounds.h"
#include "engine/core/math/Matrix4x4.h"

namespace Engine::Detail {

Bounds TransformBounds(const Matrix4x4& localToWorld, const Bounds& local);

} // namespace Engine::Detail
