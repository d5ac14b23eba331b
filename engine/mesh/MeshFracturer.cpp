/*
 * Cuts greedily, always dividing the piece of largest volume. The lists out and volumes are
 * matched by index: a successful cut puts the negative half in the old piece's slot and appends
 * the positive half to both, so the count grows by one, while a miss leaves both unchanged.
 */
#include "engine/mesh/MeshFracturer.h"

#include "engine/core/RandomGenerator.h"
#include "engine/mesh/MeshVolume.h"
#include "engine/mesh/PlaneSplitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr int kMissesAllowed = 8;

double VolumeOf(const MeshData& data) {
    double sum = 0.0;
    // The signed sums are added before the absolute value is taken, because one sub-mesh alone may
    // be an open surface whose volume means nothing by itself.
    for (const auto& subMesh : data.subMeshes) {
        sum += MeshVolume::Calculate(data.vertices, subMesh, 1.0F);
    }
    return std::fabs(sum);
}

} // namespace

void MeshFracturer::Fracture(const Mesh& mesh, int pieces, int seed, int capSubMesh, std::vector<MeshData>& out) {
    out.clear();
    out.push_back(mesh.GetMeshData());
    const int capIndex = capSubMesh < 0 ? mesh.subMeshCount() : capSubMesh;
    RandomGenerator random(seed);
    const auto uniform = [&random](float low, float high) {
        return low + static_cast<float>(random.NextDouble()) * (high - low);
    };
    PlaneSplitter splitter;
    MeshSplit split;
    Mesh piece("Piece");
    std::vector<double> volumes{VolumeOf(out.front())};
    int misses = 0;
    while (static_cast<int>(out.size()) < pieces && misses < kMissesAllowed) {
        const auto largest =
            static_cast<std::size_t>(std::max_element(volumes.begin(), volumes.end()) - volumes.begin());
        // A copy, since the swap below takes its contents and a miss must leave the stored piece
        // intact.
        MeshData data = out[largest];
        if (data.subMeshes.size() < static_cast<std::size_t>(capIndex) + 1) {
            data.subMeshes.resize(static_cast<std::size_t>(capIndex) + 1);
        }
        piece.SwapMeshData(data);
        const Bounds bounds = piece.bounds();
        // At most a quarter of the extents from the centre on each axis, which keeps the plane
        // well inside the bounds.
        const Vector3 through =
            bounds.center + Vector3::Scale(bounds.extents, Vector3(uniform(-0.25F, 0.25F), uniform(-0.25F, 0.25F),
                                                                   uniform(-0.25F, 0.25F)));
        // A uniform direction: z uniform in [-1, 1], the angle about z uniform.
        const float z = uniform(-1.0F, 1.0F);
        const float angle = uniform(0.0F, 2.0F * std::numbers::pi_v<float>);
        // Gives the normal unit length: z = 0.6 leaves a ring of 0.8. The max guards the root
        // against a rounding error below zero.
        const float ring = std::sqrt(std::max(0.0F, 1.0F - z * z));
        const Vector3 normal(ring * std::cos(angle), ring * std::sin(angle), z);
        if (!splitter.Split(piece, Plane(normal, through), capIndex, split)) {
            ++misses;
            continue;
        }
        misses = 0;
        volumes[largest] = VolumeOf(split.negative);
        out[largest] = split.negative;
        volumes.push_back(VolumeOf(split.positive));
        out.push_back(split.positive);
    }
}

} // namespace Engine
