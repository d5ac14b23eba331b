// Slicing beside a plain linear pass over the same mesh's vertices (the signed distance of every vertex to the
// plane, summed), measured in the same run:
//   slice      PlaneSplitter::Split of a UV sphere of about 500, 2,000 and 10,000 triangles through its middle, caps
//              included, plus clipping a box collider's hull by the same plane into both sides (ConvexHull::Clip of
//              the box's polyhedron and the hull meshes the cutter builds of them); mean per slice (us) and the ratio
//              to the plain pass
//   grinding   a grindable of about 10,000 triangles split at its limit height into two parts, then 600 frames of
//              grinding: a box sweep, a slice of each part it meets by the grinder's plane (which creeps 1 mm into
//              the grindable per frame; the positive pieces are destroyed at the frame's end) and both parts'
//              volumes; mean and p99 of that work per frame (us), the plain pass over both parts' vertices, and the
//              parts' vertex and triangle counts at the start and after the 600 frames
// Targets: slice 10k <= 200 us and within 40x the plain pass; grinding p99 <= 500 us; the parts' size after 600
// frames within 2x of the start.

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/MeshGenerators.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Transform.h"
#include "engine/mesh/ConvexHull.h"
#include "engine/mesh/ISliceListener.h"
#include "engine/mesh/MeshVolume.h"
#include "engine/mesh/PlaneSplitter.h"
#include "engine/mesh/Sliceable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <vector>

namespace SliceBench {

// The grindable's parts: a sliceable that destroys every positive piece, as the grinder's parts do.
class Part : public Engine::Sliceable, public Engine::ISliceListener {
public:
    BRINDLE_OBJECT(Part)
    void OnSliced(Engine::GameObject& /*sliced*/, Engine::GameObject& /*negative*/,
                  Engine::GameObject* positive) override {
        if (destroyPositive && positive != nullptr) {
            Engine::Object::Destroy(positive);
        }
    }
    bool destroyPositive = false;
    BRINDLE_DERIVED_FIELDS(Part, Engine::Sliceable, BRINDLE_FIELD(destroyPositive))
};
BRINDLE_TYPE(Part, "Bench", "Part", Bases<Engine::Sliceable>);
BRINDLE_COMPONENT(Part);

} // namespace SliceBench

namespace {

using Clock = std::chrono::steady_clock;

double MicrosecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

std::shared_ptr<Engine::Mesh> Sphere(int longitude, int latitude) {
    return Engine::MeshGenerators::Generate(
        "sphere", Engine::MeshParameters(nlohmann::json{
                      {"radius", 1.0}, {"longitudeSegments", longitude}, {"latitudeSegments", latitude}}));
}

// The plain pass: every vertex's signed distance to the plane, summed.
__attribute__((noinline)) float PlainPass(const std::vector<Engine::Vector3>& vertices, const Engine::Plane& plane) {
    float sum = 0.0F;
    for (const Engine::Vector3& v : vertices) {
        sum += Engine::Vector3::Dot(plane.normal, v) + plane.distance;
    }
    return sum;
}

void BM_Slice(benchmark::State& state) {
    const int longitude = static_cast<int>(state.range(0));
    const int latitude = static_cast<int>(state.range(1));
    const auto mesh = Sphere(longitude, latitude);
    const Engine::Plane plane(Engine::Vector3::Normalize({0.1F, 1.0F, 0.05F}), Engine::Vector3(0, 0.1F, 0));
    Engine::ConvexPolyhedron box;
    Engine::ConvexHull::Box(Engine::Vector3::zero, Engine::Vector3::one, box);
    Engine::PlaneSplitter splitter;
    Engine::MeshSplit split;
    Engine::ConvexPolyhedron negative;
    Engine::ConvexPolyhedron positive;
    Engine::MeshData hull;
    double ours = 0.0;
    double plain = 0.0;
    std::int64_t slices = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        const bool cut = splitter.Split(*mesh, plane, -1, split);
        Engine::ConvexHull::Clip(box, plane, negative, positive);
        for (const Engine::ConvexPolyhedron* part : {&negative, &positive}) {
            Engine::ConvexHull::ToMesh(*part, hull);
        }
        ours += MicrosecondsSince(start);
        benchmark::DoNotOptimize(cut);
        benchmark::DoNotOptimize(hull.vertices.data());
        start = Clock::now();
        benchmark::DoNotOptimize(PlainPass(mesh->vertices(), plane));
        plain += MicrosecondsSince(start);
        ++slices;
    }
    const std::size_t triangles = mesh->triangles().size() / 3;
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["slice_us"] = ours / static_cast<double>(slices);
    state.counters["plain_us"] = plain / static_cast<double>(slices);
    state.counters["slice_x"] = ours / plain;
}

// One grindable: the mesh object, split at y = 0.4 into the part to cut (above, the new piece) and the part to save.
struct Grindable {
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    std::unique_ptr<Engine::Loop> loop = std::make_unique<Engine::Loop>(clock);
    Engine::GameObject* toSave = nullptr;
    Engine::GameObject* toCut = nullptr;

    Grindable() {
        // The benchmark links the engine plainly: the components the slicer copies register here (see
        // ComponentRegistry.h), as the whole-archive link of the game does for every registration.
        Engine::ComponentRegistry::Register<Engine::MeshFilter>();
        Engine::ComponentRegistry::Register<Engine::MeshRenderer>();
        toSave = Engine::GameObject::Create("Grindable_Base");
        toSave->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Sphere(72, 70));
        toSave->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials(
            {std::make_shared<Engine::Material>("Standard")});
        toSave->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
        auto* part = toSave->AddComponent<SliceBench::Part>();
        part->SetCapMaterial(std::make_shared<Engine::Material>("Standard", "Cap"));
        part->Slice(Engine::Plane(Engine::Vector3::up, Engine::Vector3(0, 0.4F, 0)),
                    [this](const Engine::SliceResult& result) { toCut = result.positive.Get(); });
        for (Engine::GameObject* object : {toSave, toCut}) {
            object->GetComponent<SliceBench::Part>()->destroyPositive = true;
        }
    }

    Engine::Mesh& MeshOf(Engine::GameObject* object) const {
        return *object->GetComponent<Engine::MeshFilter>()->sharedMesh();
    }
    std::size_t Vertices() const { return MeshOf(toSave).vertices().size() + MeshOf(toCut).vertices().size(); }
    std::size_t Triangles() const { return (MeshOf(toSave).triangles().size() + MeshOf(toCut).triangles().size()) / 3; }
};

void BM_GrindingFrame(benchmark::State& state) {
    constexpr int kFrames = 600;
    for (auto _ : state) {
        Grindable grindable;
        const double startVertices = static_cast<double>(grindable.Vertices());
        const double startTriangles = static_cast<double>(grindable.Triangles());
        std::vector<double> frames;
        double plain = 0.0;
        std::array<Engine::RaycastHit, 20> hits;
        float volume = 0.0F;
        for (int frame = 0; frame < kFrames; ++frame) {
            // The grinder's plane faces +x and creeps 1 mm into the grindable each frame, from x = 0.95.
            const float depth = 0.95F - 0.001F * static_cast<float>(frame);
            const Engine::Plane plane(Engine::Vector3::right, Engine::Vector3(depth, 0, 0));
            const Clock::time_point start = Clock::now();
            const int count =
                Engine::Physics::BoxCastNonAlloc({depth, 3, 0}, {0.05F, 0.05F, 0.5F}, Engine::Vector3::down, hits);
            std::vector<SliceBench::Part*> parts;
            for (int i = 0; i < count; ++i) {
                Engine::Collider* collider = hits[static_cast<std::size_t>(i)].collider.Get();
                auto* part = collider != nullptr ? collider->GetComponentInParent<SliceBench::Part>() : nullptr;
                if (part != nullptr && std::find(parts.begin(), parts.end(), part) == parts.end()) {
                    parts.push_back(part);
                }
            }
            for (SliceBench::Part* part : parts) {
                part->Slice(plane, nullptr);
            }
            volume += Engine::MeshVolume::Calculate(grindable.MeshOf(grindable.toSave));
            volume += Engine::MeshVolume::Calculate(grindable.MeshOf(grindable.toCut));
            frames.push_back(MicrosecondsSince(start));
            const Clock::time_point plainStart = Clock::now();
            benchmark::DoNotOptimize(PlainPass(grindable.MeshOf(grindable.toSave).vertices(), plane));
            benchmark::DoNotOptimize(PlainPass(grindable.MeshOf(grindable.toCut).vertices(), plane));
            plain += MicrosecondsSince(plainStart);
            grindable.clock->Advance(1.0 / 60.0);
            grindable.loop->RunFrame();
        }
        benchmark::DoNotOptimize(volume);
        std::vector<double> sorted = frames;
        std::sort(sorted.begin(), sorted.end());
        double sum = 0.0;
        for (const double f : frames) {
            sum += f;
        }
        state.counters["frame_mean_us"] = sum / kFrames;
        state.counters["frame_p99_us"] = sorted[static_cast<std::size_t>(kFrames * 99 / 100)];
        state.counters["plain_us"] = plain / kFrames;
        state.counters["vertices_start"] = startVertices;
        state.counters["vertices_end"] = static_cast<double>(grindable.Vertices());
        state.counters["triangles_start"] = startTriangles;
        state.counters["triangles_end"] = static_cast<double>(grindable.Triangles());
        state.counters["size_x"] = static_cast<double>(grindable.Triangles()) / startTriangles;
    }
}

BENCHMARK(BM_Slice)->Args({16, 16})->Args({32, 32})->Args({72, 70})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GrindingFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
