/*
 * Turns a recipe's tree of shapes into a distance function. Read walks the parameters once, depth
 * first, checks them and works out each node's box from its children's or its own sizes. Evaluate
 * then walks the finished tree for each point: Distance carries the point into a node's space,
 * asks Primitive or the child nodes for a distance there, blends the children's results and scales
 * the answer back. The tree isn't changed after construction.
 */
#include "engine/assets/detail/SignedDistanceField.h"

#include "engine/assets/MeshGenerators.h"
#include "runtime/Errors.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace Engine::Detail {
namespace {

float Length2(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// The smooth minimum of two distances over the blend radius k (a polynomial blend; plain min for k = 0).
float SmoothUnion(float a, float b, float k) {
    if (k <= 0.0F) {
        return std::min(a, b);
    }
    // h is the share of a. Once the distances differ by k or more it clamps to 0 or 1 and the
    // plain minimum is left. With a = b = 0 and k = 0.2, h is 0.5 and the result is -0.05, so the
    // surface moves out by a quarter of k.
    const float h = std::clamp(0.5F + 0.5F * (b - a) / k, 0.0F, 1.0F);
    return b + (a - b) * h - k * h * (1.0F - h);
}

// Keeps what is inside a and outside b: negating b turns its inside out, and the larger distance
// wins. The blend adds up to k / 4, so it cuts away a little more and never adds material to a.
float SmoothSubtract(float a, float b, float k) {
    if (k <= 0.0F) {
        return std::max(a, -b);
    }
    const float h = std::clamp(0.5F - 0.5F * (b + a) / k, 0.0F, 1.0F);
    return a + (-b - a) * h + k * h * (1.0F - h);
}

// The larger distance wins, as a point must be inside both. The blend term is added here, so a
// smooth intersection lies within the sharp one and needs no wider bounds.
float SmoothIntersect(float a, float b, float k) {
    if (k <= 0.0F) {
        return std::max(a, b);
    }
    const float h = std::clamp(0.5F - 0.5F * (b - a) / k, 0.0F, 1.0F);
    return b + (a - b) * h + k * h * (1.0F - h);
}

Bounds Around(const Vector3& min, const Vector3& max) {
    Bounds bounds;
    bounds.SetMinMax(min, max);
    return bounds;
}

} // namespace

// bounds_ is read from root_, so root_ must stay declared before bounds_ in the class.
SignedDistanceField::SignedDistanceField(const MeshParameters& node) : root_(Read(node)), bounds_(root_.bounds) {}

// Calls itself for the children before it computes this node's bounds, because a combining node's
// box is built from theirs. A bad parameter at any depth throws, and no partial tree is left
// behind.
SignedDistanceField::Node SignedDistanceField::Read(const MeshParameters& parameters) {
    static const std::map<std::string, Kind, std::less<>> kinds = {
        {"sphere", Kind::Sphere},   {"box", Kind::Box},           {"roundedBox", Kind::RoundedBox},
        {"capsule", Kind::Capsule}, {"segment", Kind::Segment},   {"cylinder", Kind::Cylinder},
        {"torus", Kind::Torus},     {"cone", Kind::Cone},         {"ellipsoid", Kind::Ellipsoid},
        {"union", Kind::Union},     {"subtract", Kind::Subtract}, {"intersect", Kind::Intersect},
    };
    Node node;
    const std::string type = parameters.GetString("type", "");
    const auto found = kinds.find(type);
    if (found == kinds.end()) {
        throw Runtime::ArgumentError("A field node's 'type' must be one of sphere, box, roundedBox, capsule, segment, "
                                     "cylinder, torus, cone, ellipsoid, union, subtract or intersect.",
                                     parameters.PathOf("type"));
    }
    node.kind = found->second;
    node.position = parameters.GetVector3("position", Vector3::zero);
    const Quaternion rotation = Quaternion::Euler(parameters.GetVector3("rotation", Vector3::zero));
    // Stored inverted because Distance needs this direction for every point; the forward rotation
    // is used only for the bounds below.
    node.inverseRotation = Quaternion::Inverse(rotation);
    node.scale = parameters.GetPositive("scale", 1.0F);
    const auto error = [&parameters](const std::string& name, const std::string& message) {
        return Runtime::ArgumentError(message, parameters.PathOf(name));
    };

    // The shape's box in the node's own space. Primitives centred on the origin set only high, and
    // low is mirrored from it after the switch.
    Vector3 low;
    Vector3 high;
    switch (node.kind) {
    case Kind::Sphere:
        node.radius = parameters.GetPositive("radius", 0.5F);
        high = Vector3::one * node.radius;
        break;
    case Kind::Box:
        // Sizes are kept as half extents, the form Primitive compares with the point's absolute
        // coordinates.
        node.size = parameters.GetVector3("size", Vector3::one, true) * 0.5F;
        high = node.size;
        break;
    case Kind::RoundedBox:
        node.size = parameters.GetVector3("size", Vector3::one, true) * 0.5F;
        node.radius = parameters.GetPositive("radius", 0.1F);
        if (node.radius > std::min({node.size.x, node.size.y, node.size.z})) {
            throw error("radius", "A rounded box's radius must not exceed half its smallest side.");
        }
        high = node.size;
        break;
    case Kind::Capsule:
        node.radius = parameters.GetPositive("radius", 0.25F);
        node.height = parameters.GetPositive("height", 1.0F);
        if (node.height < 2.0F * node.radius) {
            throw error("height", "A capsule's height must be at least twice its radius.");
        }
        high = Vector3(node.radius, node.height * 0.5F, node.radius);
        break;
    case Kind::Segment:
        node.from = parameters.GetVector3("from", Vector3(0.0F, -0.5F, 0.0F));
        node.to = parameters.GetVector3("to", Vector3(0.0F, 0.5F, 0.0F));
        node.radius = parameters.GetPositive("radius", 0.1F);
        low = Vector3::Min(node.from, node.to) - Vector3::one * node.radius;
        high = Vector3::Max(node.from, node.to) + Vector3::one * node.radius;
        break;
    case Kind::Cylinder:
        node.radius = parameters.GetPositive("radius", 0.5F);
        node.height = parameters.GetPositive("height", 1.0F);
        high = Vector3(node.radius, node.height * 0.5F, node.radius);
        break;
    case Kind::Torus:
        node.radius = parameters.GetPositive("majorRadius", 0.5F);
        node.radius2 = parameters.GetPositive("minorRadius", 0.15F);
        if (node.radius2 >= node.radius) {
            throw error("minorRadius", "A torus's minor radius must be below its major radius.");
        }
        high = Vector3(node.radius + node.radius2, node.radius2, node.radius + node.radius2);
        break;
    case Kind::Cone:
        node.radius = parameters.GetPositive("radius", 0.5F);
        node.radius2 = parameters.GetFloat("topRadius", 0.0F);
        node.height = parameters.GetPositive("height", 1.0F);
        if (node.radius2 < 0.0F) {
            throw error("topRadius", "A cone's top radius must not be negative.");
        }
        // Either end may be the wider one, so the box takes the larger radius.
        high = Vector3(std::max(node.radius, node.radius2), node.height * 0.5F, std::max(node.radius, node.radius2));
        break;
    case Kind::Ellipsoid:
        // Radii are already half extents, so they are not halved as a box's size is.
        node.size = parameters.GetVector3("radii", Vector3(0.5F, 0.25F, 0.5F), true);
        high = node.size;
        break;
    case Kind::Union:
    case Kind::Subtract:
    case Kind::Intersect: {
        node.blend = parameters.GetFloat("blend", 0.0F);
        if (node.blend < 0.0F) {
            throw error("blend", "A blend radius must not be negative.");
        }
        const std::vector<const MeshParameters*> children = parameters.GetObjects("children");
        if (children.empty()) {
            throw error("children", "A combining node needs its 'children'.");
        }
        for (const MeshParameters* child : children) {
            node.children.push_back(Read(*child));
        }
        // For a subtraction the first child's box stands unchanged, since removing the others
        // cannot make the shape larger. Child boxes are already in this node's space.
        Bounds inner = node.children.front().bounds;
        for (std::size_t i = 1; i < node.children.size(); ++i) {
            const Bounds& other = node.children[i].bounds;
            if (node.kind == Kind::Union) {
                inner.Encapsulate(other);
            } else if (node.kind == Kind::Intersect) {
                const Vector3 min = Vector3::Max(inner.min(), other.min());
                const Vector3 max = Vector3::Min(inner.max(), other.max());
                // Boxes that merely touch are refused too, as they share no volume. The negated
                // test also refuses NaN coordinates.
                if (!(min.x < max.x && min.y < max.y && min.z < max.z)) {
                    throw error("children", "The children of an intersection do not overlap.");
                }
                inner = Around(min, max);
            }
        }
        // A smooth union bulges out by up to a quarter of the blend radius.
        if (node.kind == Kind::Union) {
            inner.Expand(node.blend);
        }
        low = inner.min();
        high = inner.max();
        break;
    }
    }
    // A segment may lie off centre, and combining nodes have taken both corners from their
    // children, so mirroring would spoil their boxes.
    if (node.kind != Kind::Segment && node.kind != Kind::Union && node.kind != Kind::Subtract &&
        node.kind != Kind::Intersect) {
        low = high * -1.0F;
    }
    // The node's box in its parent's space: its corners turned, scaled and moved.
    Bounds placed;
    bool first = true;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of corner picks one axis's end: 5 is binary 101, so it takes high.x, low.y and
        // high.z. All eight are needed because a rotation can make any of them the extreme one.
        const Vector3 local((corner & 1) != 0 ? high.x : low.x, (corner & 2) != 0 ? high.y : low.y,
                            (corner & 4) != 0 ? high.z : low.z);
        // Scale, then rotate, then move: Distance undoes these steps in the reverse order, and the
        // two must stay matched.
        const Vector3 point = rotation * (local * node.scale) + node.position;
        if (first) {
            // The box starts at the first corner so that the parent's origin isn't drawn into it
            // when the node lies elsewhere.
            placed = Bounds(point, Vector3::zero);
            first = false;
        } else {
            placed.Encapsulate(point);
        }
    }
    node.bounds = placed;
    return node;
}

float SignedDistanceField::Evaluate(const Vector3& point) const {
    return Distance(root_, point);
}

// The point comes in the parent's space and the distance goes back in the parent's units. A sphere
// of radius 0.5 with scale 2 at (3, 0, 0), asked about (5, 0, 0), sees the local point (1, 0, 0),
// finds 0.5 and returns 1.
float SignedDistanceField::Distance(const Node& node, const Vector3& point) {
    const Vector3 local = (node.inverseRotation * (point - node.position)) * (1.0F / node.scale);
    float d = 0.0F;
    switch (node.kind) {
    case Kind::Union:
    case Kind::Subtract:
    case Kind::Intersect: {
        // The result is multiplied by the scale at the end, so the blend is divided by it first:
        // 0.2 at scale 2 blends over 0.1 locally and over 0.2 in the parent's space.
        const float blend = node.blend / node.scale;
        d = Distance(node.children.front(), local);
        // Children are folded in from left to right. For a subtraction the first is the body and
        // each later one is cut from it, so their order matters.
        for (std::size_t i = 1; i < node.children.size(); ++i) {
            const float other = Distance(node.children[i], local);
            d = node.kind == Kind::Union      ? SmoothUnion(d, other, blend)
                : node.kind == Kind::Subtract ? SmoothSubtract(d, other, blend)
                                              : SmoothIntersect(d, other, blend);
        }
        break;
    }
    default:
        d = Primitive(node, local);
        break;
    }
    // One factor converts the distance because the scale is uniform; separate factors per axis
    // would not allow this.
    return d * node.scale;
}

// Expects p in the node's own space, before scaling back. Combining kinds are handled in Distance
// and don't reach the default case.
float SignedDistanceField::Primitive(const Node& node, const Vector3& p) {
    switch (node.kind) {
    case Kind::Sphere:
        return p.magnitude() - node.radius;
    case Kind::Box:
    case Kind::RoundedBox: {
        const float r = node.kind == Kind::RoundedBox ? node.radius : 0.0F;
        const Vector3 q(std::fabs(p.x) - node.size.x + r, std::fabs(p.y) - node.size.y + r,
                        std::fabs(p.z) - node.size.z + r);
        const Vector3 outside(std::max(q.x, 0.0F), std::max(q.y, 0.0F), std::max(q.z, 0.0F));
        // The first term counts outside the box and the second inside it; one of them is zero.
        // With half extents of 0.5 and r = 0, the point (0.8, 0.9, 0) gives q = (0.3, 0.4, -0.5)
        // and a distance of 0.5, while the centre gives -0.5. For a rounded box, q measures a core
        // shrunk by r, and subtracting r grows it back with round edges.
        return outside.magnitude() + std::min(std::max({q.x, q.y, q.z}), 0.0F) - r;
    }
    case Kind::Capsule: {
        // Half the straight part, as the height includes both caps: height 1 and radius 0.25 leave
        // 0.25. Read's height check keeps it from going negative, which std::clamp needs for its
        // limits to be in order.
        const float reach = node.height * 0.5F - node.radius;
        const Vector3 q(p.x, p.y - std::clamp(p.y, -reach, reach), p.z);
        return q.magnitude() - node.radius;
    }
    case Kind::Segment: {
        const Vector3 pa = p - node.from;
        const Vector3 ba = node.to - node.from;
        // This is the squared length, which the projection divides by. When both ends coincide it
        // is zero, t stays 0 and the shape is a sphere around that point.
        const float length = Vector3::Dot(ba, ba);
        const float t = length > 0.0F ? std::clamp(Vector3::Dot(pa, ba) / length, 0.0F, 1.0F) : 0.0F;
        return (pa - ba * t).magnitude() - node.radius;
    }
    case Kind::Cylinder: {
        // The cylinder is treated as a rectangle in the plane of radius and height, with the same
        // outside and inside terms as the box.
        const float dx = Length2(p.x, p.z) - node.radius;
        const float dy = std::fabs(p.y) - node.height * 0.5F;
        return std::min(std::max(dx, dy), 0.0F) + Length2(std::max(dx, 0.0F), std::max(dy, 0.0F));
    }
    case Kind::Torus:
        // The ring lies in the xz plane around the y axis. The inner length is the distance from
        // the axis, the outer one the distance from the ring's centre circle.
        return Length2(Length2(p.x, p.z) - node.radius, p.y) - node.radius2;
    case Kind::Cone: {
        // A cone cut flat at both ends: radius at the bottom (y = -height / 2), topRadius at the top.
        const float h = node.height * 0.5F;
        const float r1 = node.radius;
        const float r2 = node.radius2;
        const float qx = Length2(p.x, p.z);
        const float qy = p.y;
        const float k2x = r2 - r1;
        const float k2y = 2.0F * h;
        // (cax, cay) is the offset from the nearer flat end, chosen by the sign of y, and (cbx,
        // cby) the offset from the closest point of the slanted side. The height is positive, so
        // the division for t cannot be by zero.
        const float cax = qx - std::min(qx, qy < 0.0F ? r1 : r2);
        const float cay = std::fabs(qy) - h;
        const float t = std::clamp(((r2 - qx) * k2x + (h - qy) * k2y) / (k2x * k2x + k2y * k2y), 0.0F, 1.0F);
        const float cbx = qx - r2 + k2x * t;
        const float cby = qy - h + k2y * t;
        // A point is inside only when it is within both end planes and inward of the side. The
        // squares are compared first, so one root serves both offsets.
        const float sign = (cbx < 0.0F && cay < 0.0F) ? -1.0F : 1.0F;
        return sign * std::sqrt(std::min(cax * cax + cay * cay, cbx * cbx + cby * cby));
    }
    case Kind::Ellipsoid: {
        const Vector3& r = node.size;
        // An estimate rather than the true distance, though its sign is right and it is zero on
        // the surface, where k0 is 1. With radii (0.5, 0.25, 0.5), the point (1, 0, 0) gives k0 =
        // 2, k1 = 4 and a result of 0.5.
        const float k0 = Vector3(p.x / r.x, p.y / r.y, p.z / r.z).magnitude();
        const float k1 = Vector3(p.x / (r.x * r.x), p.y / (r.y * r.y), p.z / (r.z * r.z)).magnitude();
        // At the centre k0 and k1 are both zero and the quotient is undefined; the nearest surface
        // there is one smallest radius away.
        if (k1 <= 0.0F) {
            return -std::min({r.x, r.y, r.z});
        }
        return k0 * (k0 - 1.0F) / k1;
    }
    default:
        return 0.0F;
    }
}

} // namespace Engine::Detail
