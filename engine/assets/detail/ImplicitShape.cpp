// "implicit": a signed-distance shape with optional noise, meshed to a closed surface and simplified to a budget.

#include "engine/assets/MeshGenerators.h"
#include "engine/assets/detail/ImplicitMesher.h"
#include "engine/assets/detail/MeshSimplifier.h"
#include "engine/assets/detail/SeededNoise.h"
#include "engine/assets/detail/ShapeGenerators.h"
#include "engine/assets/detail/SignedDistanceField.h"
#include "engine/core/math/Mathf.h"
#include "runtime/Errors.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>

namespace Engine::Detail {

void Implicit(Mesh& mesh, const MeshParameters& parameters) {
    const MeshParameters* node = parameters.GetObject("field");
    const MeshParameters fallback(nlohmann::json{{"type", "sphere"}, {"radius", 0.5}});
    const SignedDistanceField shape(node != nullptr ? *node : fallback);
    const int resolution = parameters.GetInt("resolution", 48, 8, 256);
    const int maxTriangles = parameters.GetInt("maxTriangles", 2000, 0, 1000000);

    float amplitude = 0.0F;
    float frequency = 1.0F;
    std::optional<SeededNoise> noise;
    if (const MeshParameters* settings = parameters.GetObject("noise")) {
        amplitude = settings->GetFloat("amplitude", 0.05F);
        frequency = settings->GetPositive("frequency", 4.0F);
        const int seed = settings->GetInt("seed", 1, 0, 2147483647);
        const int octaves = settings->GetInt("octaves", 3, 1, 8);
        if (amplitude < 0.0F) {
            throw Runtime::ArgumentError("Noise amplitude must not be negative.", settings->PathOf("amplitude"));
        }
        noise.emplace(static_cast<std::uint32_t>(seed), octaves);
    }
    const auto field = [&](const Vector3& p) {
        const float d = shape.Evaluate(p);
        return noise ? d + amplitude * noise->Sample(p * frequency) : d;
    };
    Bounds bounds = shape.bounds();
    bounds.Expand(2.0F * amplitude);
    // Two cells of margin: the samples on the boundary are outside however the shape touches its bounds.
    const ImplicitMesher::Grid grid = ImplicitMesher::Cover(bounds, resolution, 2);
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    ImplicitMesher::Run(field, grid, vertices, triangles);
    if (triangles.empty()) {
        throw Runtime::ArgumentError(
            "The field has nothing inside it that this resolution can mesh (too thin, or nothing left).", "field");
    }
    if (maxTriangles > 0) {
        triangles = MeshSimplifier::Simplify(vertices, triangles, static_cast<std::size_t>(maxTriangles));
    }
    mesh.Clear();
    mesh.SetVertices(std::move(vertices));
    mesh.SetTriangles(std::move(triangles));
    mesh.Optimize();

    // Normals along the field's gradient (central differences a quarter cell wide), except where the gradient
    // leans away from a face at the vertex (at sharp edges and tips, where it belongs to one side only): there the
    // faces' own area-weighted normal. Texture coordinates wrap round y (u by the angle about the centre, v by
    // height).
    const std::vector<Vector3>& points = mesh.vertices();
    const std::vector<int>& faces = mesh.GetTriangles(0);
    std::vector<Vector3> faceSum(points.size(), Vector3::zero);
    for (std::size_t i = 0; i < faces.size(); i += 3) {
        const Vector3& a = points[static_cast<std::size_t>(faces[i])];
        const Vector3 face = Vector3::Cross(points[static_cast<std::size_t>(faces[i + 1])] - a,
                                            points[static_cast<std::size_t>(faces[i + 2])] - a);
        for (std::size_t k = 0; k < 3; ++k) {
            faceSum[static_cast<std::size_t>(faces[i + k])] += face;
        }
    }
    const float step = 0.25F * grid.cell;
    std::vector<Vector3> normals;
    normals.reserve(points.size());
    for (std::size_t v = 0; v < points.size(); ++v) {
        const Vector3& p = points[v];
        const Vector3 gradient(field(p + Vector3(step, 0.0F, 0.0F)) - field(p - Vector3(step, 0.0F, 0.0F)),
                               field(p + Vector3(0.0F, step, 0.0F)) - field(p - Vector3(0.0F, step, 0.0F)),
                               field(p + Vector3(0.0F, 0.0F, step)) - field(p - Vector3(0.0F, 0.0F, step)));
        const float length = gradient.magnitude();
        normals.push_back(length > 0.0F ? gradient * (1.0F / length) : Vector3::zero);
    }
    std::vector<char> leans(points.size(), 0);
    for (std::size_t i = 0; i < faces.size(); i += 3) {
        const Vector3& a = points[static_cast<std::size_t>(faces[i])];
        const Vector3 face = Vector3::Cross(points[static_cast<std::size_t>(faces[i + 1])] - a,
                                            points[static_cast<std::size_t>(faces[i + 2])] - a);
        for (std::size_t k = 0; k < 3; ++k) {
            const auto v = static_cast<std::size_t>(faces[i + k]);
            if (!(Vector3::Dot(normals[v], face) > 0.0F)) {
                leans[v] = 1;
            }
        }
    }
    const Vector3 centre = bounds.center;
    const Vector3 low = bounds.min();
    const float height = bounds.size().y;
    std::vector<Vector2> uv;
    uv.reserve(points.size());
    for (std::size_t v = 0; v < points.size(); ++v) {
        if (leans[v] != 0) {
            // Divided here: the sum of small faces is below what Normalize treats as zero.
            const float length = faceSum[v].magnitude();
            normals[v] = length > 0.0F ? faceSum[v] * (1.0F / length) : Vector3::up;
        }
        const Vector3& p = points[v];
        uv.emplace_back(0.5F + std::atan2(p.z - centre.z, p.x - centre.x) / (2.0F * Mathf::PI),
                        height > 0.0F ? (p.y - low.y) / height : 0.0F);
    }
    mesh.SetNormals(std::move(normals));
    mesh.SetUVs(std::move(uv));
}

} // namespace Engine::Detail
