#pragma once
// SignedDistanceField: a shape given as a tree of signed-distance primitives (negative inside), each placed by
// its own position, rotation and uniform scale, and combined by union, subtraction and intersection that blend
// smoothly over a radius. Read from the "field" node of an "implicit" recipe (MeshGenerators.h lists the node
// kinds and their parameters); the bounds that hold the shape come with it.

#include "engine/core/math/Bounds.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

#include <vector>

namespace Engine {
class MeshParameters;
}

namespace Engine::Detail {

class SignedDistanceField {
public:
    // Reads the node and its children (Runtime::ArgumentError naming the parameter for a bad one).
    explicit SignedDistanceField(const MeshParameters& node);

    // The distance from the surface, negative inside (exact for single primitives, a close bound for blends).
    float Evaluate(const Vector3& point) const;
    // A box that holds the whole shape.
    const Bounds& bounds() const noexcept { return bounds_; }

private:
    enum class Kind {
        Sphere,
        Box,
        RoundedBox,
        Capsule,
        Segment,
        Cylinder,
        Torus,
        Cone,
        Ellipsoid,
        Union,
        Subtract,
        Intersect
    };
    struct Node {
        Kind kind = Kind::Sphere;
        // Into the node's own space: point -> inverseRotation * (point - position) / scale.
        Vector3 position;
        Quaternion inverseRotation = Quaternion::identity;
        float scale = 1.0F;
        // The primitive's sizes (which ones each kind uses: see Read).
        Vector3 size;
        Vector3 from;
        Vector3 to;
        float radius = 0.0F;
        float radius2 = 0.0F;
        float height = 0.0F;
        float blend = 0.0F;
        std::vector<Node> children;
        // In the parent's space.
        Bounds bounds;
    };

    static Node Read(const MeshParameters& node);
    static float Distance(const Node& node, const Vector3& point);
    static float Primitive(const Node& node, const Vector3& p);

    Node root_;
    Bounds bounds_;
};

} // namespace Engine::Detail
