#pragma once
// DecalProjector: lays a decal template onto an object at a point, along the surface's normal there.
//
// Project(template, target, point, normal) instantiates the template (its root needs a Decal, Decal.h) with its
// forward axis into the surface (against the normal) at the point, takes the triangles of the meshes drawn by
// the target and its active descendants that face the normal, clips them to the decal's box and keeps them as the
// decal's mesh (a MeshFilter is added when the template has none), with texture coordinates across the box (0 to
// 1 along x and y) and a hair off the surface so that it draws over it. The decal becomes a child of the object
// whose mesh received most of it, keeping its place, so it follows that object's motion (an animated, punched
// target), and hides while that object's renderer is not drawn. A decal that meets no surface is destroyed at once:
// the answer is then nullptr. A template without a Decal is Runtime::ArgumentError ("decalTemplate").
//
// Thread: the main thread only.

#include "engine/core/math/Vector3.h"

namespace Engine {

class GameObject;
class Template;

class DecalProjector {
public:
    static GameObject* Project(const Template& decalTemplate, GameObject& target, const Vector3& point,
                               const Vector3& normal);
};

} // namespace Engine
