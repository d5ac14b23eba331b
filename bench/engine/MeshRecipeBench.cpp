// The cost of making each kind of model recipe at a typical size, beside a plain pass over as many vertices
// (every vertex moved by a matrix and summed), measured in the same run:
//   recipe_us   MeshGenerators::Generate of the recipe (the whole mesh with normals and texture coordinates)
//   plain_us    the plain pass over the same number of vertices as the recipe makes
//   recipe_x    the ratio of the two
// The counters also give the mesh's vertex and triangle counts. Recipes are made once per load (and shared), so
// these are load-time costs, not per-frame ones.

#include "engine/assets/MeshGenerators.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Quaternion.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

double MicrosecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

struct Recipe {
    const char* name;
    const char* generator;
    Json parameters;
};

// Typical grindable-sized recipes: a bat-like lathe, a star extrusion, a bevelled crate, a capsule, a ring and a
// blended implicit bone.
const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = {
        {"lathe", "lathe",
         Json{{"profile",
               {{0.04, -0.5},
                {0.05, -0.45},
                {0.04, -0.4},
                {0.045, -0.1},
                {0.06, 0.1},
                {0.08, 0.3},
                {0.085, 0.45},
                {0.07, 0.5}}},
              {"segments", 32}}},
        {"extrusion", "extrusion",
         Json{{"outline",
               {{0, 0.5},
                {0.12, 0.16},
                {0.48, 0.15},
                {0.19, -0.06},
                {0.29, -0.4},
                {0, -0.2},
                {-0.29, -0.4},
                {-0.19, -0.06},
                {-0.48, 0.15},
                {-0.12, 0.16}}},
              {"depth", 0.2},
              {"bevel", 0.03},
              {"bevelSegments", 3}}},
        {"roundedBox", "roundedBox", Json{{"size", {0.6, 0.4, 0.4}}, {"radius", 0.05}, {"segments", 4}}},
        {"capsule", "capsule", Json{{"radius", 0.2}, {"height", 1}}},
        {"torus", "torus", Json{{"majorRadius", 0.4}, {"minorRadius", 0.1}}},
        {"implicit", "implicit",
         Json::parse(R"({"resolution": 48, "maxTriangles": 1500, "field": {"type": "union", "blend": 0.08, "children": [
             {"type": "capsule", "radius": 0.07, "height": 0.9},
             {"type": "sphere", "radius": 0.1, "position": [0.06, 0.42, 0]},
             {"type": "sphere", "radius": 0.1, "position": [-0.06, 0.42, 0]},
             {"type": "sphere", "radius": 0.1, "position": [0.06, -0.42, 0]},
             {"type": "sphere", "radius": 0.1, "position": [-0.06, -0.42, 0]}]}})")},
    };
    return recipes;
}

// The plain pass: every vertex moved by the matrix, summed.
__attribute__((noinline)) float PlainPass(const std::vector<Engine::Vector3>& vertices, const Engine::Matrix4x4& m) {
    float sum = 0.0F;
    for (const Engine::Vector3& v : vertices) {
        const Engine::Vector3 moved = m.MultiplyPoint3x4(v);
        sum += moved.x + moved.y + moved.z;
    }
    return sum;
}

void BM_Recipe(benchmark::State& state) {
    const Recipe& recipe = Recipes()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(recipe.name);
    const Engine::MeshParameters parameters(recipe.parameters);
    const Engine::Matrix4x4 matrix = Engine::Matrix4x4::TRS(
        Engine::Vector3(1, 2, 3), Engine::Quaternion::Euler(10, 20, 30), Engine::Vector3(1.5F, 1.5F, 1.5F));
    double ours = 0.0;
    double plain = 0.0;
    std::int64_t runs = 0;
    std::size_t vertices = 0;
    std::size_t triangles = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        const auto mesh = Engine::MeshGenerators::Generate(recipe.generator, parameters);
        ours += MicrosecondsSince(start);
        benchmark::DoNotOptimize(mesh->vertices().data());
        start = Clock::now();
        benchmark::DoNotOptimize(PlainPass(mesh->vertices(), matrix));
        plain += MicrosecondsSince(start);
        vertices = mesh->vertices().size();
        triangles = mesh->GetTriangles(0).size() / 3;
        ++runs;
    }
    state.counters["vertices"] = static_cast<double>(vertices);
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["recipe_us"] = ours / static_cast<double>(runs);
    state.counters["plain_us"] = plain / static_cast<double>(runs);
    state.counters["recipe_x"] = ours / plain;
}

} // namespace

BENCHMARK(BM_Recipe)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
