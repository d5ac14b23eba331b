#pragma once
// The engine's maths: vectors, rotations, matrices, colours, rectangles, boxes, planes, rays, curves and
// gradients, all in single precision, with the scalar helpers in Mathf. Every type is a plain value; any
// thread may use them (nothing here has shared state).
//
// Coordinate convention (tested in QuaternionTest):
// - Left-handed, y up, z forward, x right: Vector3::right = (1, 0, 0), up = (0, 1, 0), forward = (0, 0, 1).
//   Cross uses the usual component formula, so Cross(right, up) == forward.
// - A positive rotation about an axis turns clockwise when seen from the tip of the axis looking back
//   toward the origin: +90 degrees about +y turns forward (0, 0, 1) into right (1, 0, 0); +90 about +x
//   turns up into forward (and forward into down); +90 about +z turns right into up.
// - Euler angles (x, y, z) are degrees and mean: rotate about z, then about x, then about y, all about the
//   fixed world axes: Quaternion::Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) *
//   AngleAxis(z, forward). So y is yaw (heading), x is pitch (positive looks down), z is roll.
//   Quaternion::eulerAngles() returns each angle in [0, 360).
// - Quaternions compose right to left: (a * b) * v == a * (b * v). Matrices use column vectors: in A * B,
//   B applies first, and a point p maps to M * (p, 1).
// - Projections (Matrix4x4::Perspective, Ortho) take view space in the same convention (the camera looks
//   along +z) to clip space with x, y, z in [-1, 1], near plane at z = -1.
//
// Naming, for every type here and for code that uses them:
// - Types and static functions are PascalCase (Vector3::Dot, Quaternion::LookRotation, Mathf::Clamp01).
// - Components are public lowerCamel fields (x, y, z, w; r, g, b, a; center, extents; time, value).
// - Read-only properties are const member functions named in lowerCamel after the property:
//   v.magnitude(), v.sqrMagnitude(), v.normalized(), q.eulerAngles(), m.inverse(), bounds.size(),
//   rect.xMin(). A writable property whose setter does more than store a field gets Set + PascalCase
//   (bounds.SetSize(s), rect.SetXMin(x)).
// - Constants are static data members in lowerCamel: Vector3::zero, Vector3::forward, Quaternion::identity,
//   Matrix4x4::identity, Color::white.
// - Where the same name is both a static function and a mutating member (Vector3::Normalize(v) and
//   v.Normalize()), both exist.
//
// Equality: == on vectors, colours and matrices is approximate (squared distance below 1e-10, i.e. points
// closer than 1e-5); on quaternions it means the same rotation within about 0.16 degrees
// (|Dot| > 1 - 1e-6). ExactlyEqual compares bit for bit where that is meant. Normalising a vector of
// length at or below 1e-5 gives zero.

#include "engine/core/math/AnimationCurve.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Color32.h"
#include "engine/core/math/Gradient.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Plane.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Ray.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector2Int.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"
