// The shapes made by revolving a profile about the y axis: "lathe", "capsule" and "torus".

#include "engine/assets/MeshGenerators.h"
#include "engine/assets/detail/CreasedSurface.h"
#include "engine/assets/detail/ShapeGenerators.h"
#include "engine/core/math/Mathf.h"
#include "runtime/Errors.h"

#include <algorithm>
#include <cmath>

namespace Engine::Detail {
namespace {

// Twice the signed area of the polygon (x = radius, y = height), counter-clockwise positive.
double TwiceArea(const std::vector<Vector2>& points) {
    double sum = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2& a = points[i];
        const Vector2& b = points[(i + 1) % points.size()];
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return sum;
}

// Revolves the profile, counter-clockwise in (radius, y) so that its outside is on the right of its direction,
// through `segments` steps about y. A closed profile also joins its last point to its first.
void Revolve(const std::vector<Vector2>& profile, bool closed, int segments, float creaseDegrees, Mesh& mesh) {
    const std::size_t count = profile.size();
    const std::size_t spans = closed ? count : count - 1;
    std::vector<float> along(spans + 1, 0.0F);
    for (std::size_t i = 0; i < spans; ++i) {
        along[i + 1] = along[i] + (profile[(i + 1) % count] - profile[i]).magnitude();
    }
    // Each column's angle once, the seam's column reusing the first's, so the seam's positions are identical.
    std::vector<float> cosine(static_cast<std::size_t>(segments));
    std::vector<float> sine(static_cast<std::size_t>(segments));
    for (int j = 0; j < segments; ++j) {
        const float phi = 2.0F * Mathf::PI * static_cast<float>(j) / static_cast<float>(segments);
        cosine[static_cast<std::size_t>(j)] = std::cos(phi);
        sine[static_cast<std::size_t>(j)] = std::sin(phi);
    }
    const auto at = [&](std::size_t i, int j) {
        const Vector2& p = profile[i % count];
        const auto column = static_cast<std::size_t>(j % segments);
        return Vector3(p.x * cosine[column], p.y, p.x * sine[column]);
    };
    const auto uv = [&](std::size_t i, int j) {
        return Vector2(static_cast<float>(j) / static_cast<float>(segments), along[i] / along[spans]);
    };
    CreasedSurface surface;
    for (std::size_t i = 0; i < spans; ++i) {
        for (int j = 0; j < segments; ++j) {
            surface.AddQuad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1), uv(i, j), uv(i + 1, j),
                            uv(i + 1, j + 1), uv(i, j + 1));
        }
    }
    surface.Into(mesh, creaseDegrees);
}

float Crease(const MeshParameters& parameters) {
    return static_cast<float>(parameters.GetInt("creaseAngle", 40, 0, 80));
}

} // namespace

void Lathe(Mesh& mesh, const MeshParameters& parameters) {
    std::vector<Vector2> profile = parameters.GetPoints("profile", {Vector2(0.5F, -0.5F), Vector2(0.5F, 0.5F)}, 2);
    const int segments = parameters.GetInt("segments", 32, 3, 256);
    const float crease = Crease(parameters);
    for (std::size_t i = 0; i < profile.size(); ++i) {
        if (profile[i].x < 0.0F) {
            throw Runtime::ArgumentError("A lathe profile's radii must not be negative.", "profile");
        }
        if (i > 0 && profile[i] == profile[i - 1]) {
            throw Runtime::ArgumentError("A lathe profile must not repeat a point.", "profile");
        }
    }
    // Where the profile ends off the axis, a flat cap closes it there: the profile runs on to the axis.
    if (profile.front().x > 0.0F) {
        profile.insert(profile.begin(), Vector2(0.0F, profile.front().y));
    }
    if (profile.back().x > 0.0F) {
        profile.emplace_back(0.0F, profile.back().y);
    }
    const double area = TwiceArea(profile);
    if (!(std::fabs(area) > 1e-12)) {
        throw Runtime::ArgumentError("A lathe profile must enclose an area with the axis.", "profile");
    }
    if (area < 0.0) {
        std::reverse(profile.begin(), profile.end());
    }
    Revolve(profile, false, segments, crease, mesh);
}

void Capsule(Mesh& mesh, const MeshParameters& parameters) {
    const float radius = parameters.GetPositive("radius", 0.25F);
    const float height = parameters.GetPositive("height", 1.0F);
    const int segments = parameters.GetInt("segments", 24, 3, 256);
    const int rings = parameters.GetInt("rings", 6, 1, 64);
    if (height < 2.0F * radius) {
        throw Runtime::ArgumentError("A capsule's height must be at least twice its radius.", "height");
    }
    // From the bottom pole up: the lower half circle, then the upper one.
    std::vector<Vector2> profile;
    for (const float side : {-1.0F, 1.0F}) {
        const float centre = side * (height * 0.5F - radius);
        for (int k = 0; k <= rings; ++k) {
            const float angle = Mathf::PI * 0.5F *
                                (side < 0.0F ? static_cast<float>(k - rings) : static_cast<float>(k)) /
                                static_cast<float>(rings);
            const bool pole = (side < 0.0F && k == 0) || (side > 0.0F && k == rings);
            const Vector2 point(pole ? 0.0F : radius * std::cos(angle),
                                pole ? side * height * 0.5F : centre + radius * std::sin(angle));
            if (profile.empty() || !(profile.back() == point)) {
                profile.push_back(point);
            }
        }
    }
    Revolve(profile, false, segments, 80.0F, mesh);
}

void Torus(Mesh& mesh, const MeshParameters& parameters) {
    const float major = parameters.GetPositive("majorRadius", 0.5F);
    const float minor = parameters.GetPositive("minorRadius", 0.15F);
    const int segments = parameters.GetInt("segments", 32, 3, 256);
    const int sides = parameters.GetInt("sides", 12, 3, 256);
    if (minor >= major) {
        throw Runtime::ArgumentError("A torus's minor radius must be below its major radius.", "minorRadius");
    }
    std::vector<Vector2> profile;
    for (int k = 0; k < sides; ++k) {
        const float angle = 2.0F * Mathf::PI * static_cast<float>(k) / static_cast<float>(sides);
        profile.emplace_back(major + minor * std::cos(angle), minor * std::sin(angle));
    }
    Revolve(profile, true, segments, 80.0F, mesh);
}

} // namespace Engine::Detail
