// The renderer on a hidden 540 x 960 window (under Xvfb with Mesa's llvmpipe on this machine), beside the library
// underneath drawing the same triangles, in the same run:
//   engine frame   one frame of the render phase: 200 mesh objects (about 50k triangles), 1,000 sprites and 2,000
//                  glyphs of text (20 text meshes), each camera's clear, sort, batching and draws, then glFinish;
//                  reported as frames a second (fps) and the CPU time of our side (cpu_ms: the render phase's
//                  call, before the driver is waited for)
//   raw OpenGL     the same triangles prepared once in one buffer and drawn with one call of a trivial shader,
//                  then glFinish: the floor the device sets
// Run it with a display: xvfb-run -a build/release/bench_RenderBench.

#include "engine/assets/MeshGenerators.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Render.h"
#include "engine/text/TextGenerator.h"
#include "engine/text/TextMesh.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// State shared by both benchmarks. `triangles` counts everything an engine frame shows, while
// `rawVertices` holds only the sphere meshes, unindexed in world space with nine floats to a
// triangle; RawOpenGl makes up the difference.
struct Scene {
    std::unique_ptr<Engine::Loop> loop;
    int triangles = 0;
    int glyphs = 0;
    std::vector<float> rawVertices;
};

// Opens the window first, since the scene and the later GL calls depend on it, then fills the
// scene and totals its triangles. Returns null when the window can't be opened. Nothing here
// deletes the returned scene.
Scene* Build() {
    Engine::WindowSettings settings;
    settings.hidden = true;
    settings.vsync = false;
    settings.resizable = false;
    std::string error;
    if (!Engine::Window::Open(settings, error)) {
        std::fprintf(stderr, "RenderBench needs a display: %s\n", error.c_str());
        return nullptr;
    }
    auto* scene = new Scene();
    // Nothing in this benchmark advances the clock or runs a loop frame. Frames are drawn by
    // calling RenderCameras directly, so the objects stay where they are placed below.
    scene->loop = std::make_unique<Engine::Loop>(std::make_shared<Engine::ManualClock>());
    Engine::Window::Sync();

    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->transform()->SetPosition(Engine::Vector3(0, 0, -20));
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    Engine::GameObject::Create("Sun")->AddComponent<Engine::Light>();

    // 200 lit meshes of about 250 triangles each.
    const auto mesh = Engine::MeshGenerators::Generate(
        "sphere", Engine::MeshParameters(nlohmann::json{{"longitudeSegments", 16}, {"latitudeSegments", 9}}));
    const int meshTriangles = static_cast<int>(mesh->triangles().size() / 3);
    auto lit = std::make_shared<Engine::Material>("Standard");
    lit->SetColor(Engine::Color(0.8F, 0.3F, 0.2F, 1));
    for (int index = 0; index < 200; ++index) {
        Engine::GameObject* object = Engine::GameObject::Create("Mesh");
        // A grid of 20 columns and 10 rows; `index / 20` must stay an integer division to give the
        // row. Index 45 is column 5, row 2, so x = -4.5 and y = 2 * 1.2 - 6 = -3.6.
        object->transform()->SetPosition(
            Engine::Vector3(static_cast<float>(index % 20) - 9.5F, static_cast<float>(index / 20) * 1.2F - 6, 5));
        object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
        object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(lit);
        scene->triangles += meshTriangles;
        // The raw loop draws the same triangles, positioned once.
        const Engine::Matrix4x4 model = object->transform()->localToWorldMatrix();
        // Walking the index list writes a shared vertex once for each triangle that uses it, which
        // is what an unindexed glDrawArrays needs. The matrix is read after SetPosition, so the
        // points already include the object's place.
        for (int corner : mesh->triangles()) {
            const Engine::Vector3 point = model.MultiplyPoint3x4(mesh->vertices()[static_cast<std::size_t>(corner)]);
            scene->rawVertices.insert(scene->rawVertices.end(), {point.x, point.y, point.z});
        }
    }

    // 1,000 sprites.
    auto texture = std::make_shared<Engine::Texture2D>(16, 16);
    texture->SetPixels32(std::vector<Engine::Color32>(256, Engine::Color32(255, 255, 255, 255)));
    texture->Apply();
    const auto sprite = Engine::Sprite::Create(texture, Engine::Rect(0, 0, 16, 16), Engine::Vector2(0.5F, 0.5F), 40);
    for (int index = 0; index < 1000; ++index) {
        auto* renderer = Engine::GameObject::Create("Sprite")->AddComponent<Engine::SpriteRenderer>();
        renderer->sprite = sprite;
        renderer->color = Engine::Color(0.2F, 0.6F, 1.0F, 0.8F);
        // 40 columns and 25 rows: x runs from -10 to 9.5 and y from 1 to 13.
        renderer->transform()->SetPosition(
            Engine::Vector3(static_cast<float>(index % 40) * 0.5F - 10, static_cast<float>(index / 40) * 0.5F + 1, 0));
        // A quad is two triangles. Sprites are only counted here and add nothing to `rawVertices`.
        scene->triangles += 2;
    }

    // 2,000 glyphs: 20 text meshes of 100 visible characters.
    // 100 visible characters: Latin, digits, Cyrillic and Chinese, without blanks.
    std::string line;
    const char* parts[] = {"GrindItDown", "0123456789", "Квадрат", "越界不要", "QuickBrownFox"};
    // Decoding counts characters, where `line.size()` would count the two or three bytes of each
    // Cyrillic or Chinese one. The five parts hold 11, 10, 7, 4 and 13 characters, so two rounds
    // give 90 and the next part makes 101. The 5 must match the number of parts.
    for (int part = 0; Engine::TextGenerator::Decode(line).size() < 100; part = (part + 1) % 5) {
        line += parts[part];
    }
    // Trims the text to exactly 100 characters by encoding the first 100 code points as UTF-8
    // again, because a cut by bytes could split a character. The loop above guarantees that 100
    // exist.
    const std::u32string codes = Engine::TextGenerator::Decode(line);
    line.clear();
    for (std::size_t index = 0; index < 100; ++index) {
        const char32_t c = codes[index];
        if (c < 0x80) {
            line += static_cast<char>(c);
        } else if (c < 0x800) {
            // Two-byte form: К is U+041A, which gives 0xD0 and 0x9A.
            line += static_cast<char>(0xC0 | (c >> 6));
            line += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // Three-byte form: 越 is U+8D8A, which gives 0xE8, 0xB6 and 0x8A. It covers code points
            // below 0x10000, so text added to `parts` must stay under that.
            line += static_cast<char>(0xE0 | (c >> 12));
            line += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            line += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    for (int index = 0; index < 20; ++index) {
        auto* text = Engine::GameObject::Create("Text")->AddComponent<Engine::TextMesh>();
        text->text = line;
        text->characterSize = 0.3F;
        text->rectSize = Engine::Vector2(18, 1);
        text->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
        text->transform()->SetPosition(Engine::Vector3(0, static_cast<float>(index) * 0.6F - 12, -2));
    }
    // The glyph count below comes from each text's last layout, so a frame is rendered before it
    // is read. This also keeps the first frame out of the timed loops.
    Engine::Graphics::RenderCameras();
    for (Engine::TextMesh* text : Engine::Object::FindObjectsOfType<Engine::TextMesh>()) {
        scene->glyphs += static_cast<int>(text->lastLayout().quads.size());
    }
    // Must follow the glyph loop. It uses the quads really laid out, not an assumed 2,000.
    scene->triangles += scene->glyphs * 2;
    return scene;
}

// The benchmark library may call a benchmark function several times while it settles the iteration
// count, so the static keeps the scene from being built again. A null result is kept as well:
// after a failed open, both benchmarks skip without another try.
Scene* TheScene() {
    static Scene* scene = Build();
    return scene;
}

void EngineFrame(benchmark::State& state) {
    Scene* scene = TheScene();
    if (scene == nullptr) {
        state.SkipWithError("no display");
        return;
    }
    double cpuSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Engine::Graphics::RenderCameras();
        // Elapsed time up to the return of RenderCameras. It is taken before glFinish, so the wait
        // for the drawing to complete counts in the iteration but not in `cpu_ms`.
        cpuSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        glFinish();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["cpu_ms"] = cpuSeconds * 1000.0 / static_cast<double>(state.iterations());
    state.counters["draw_calls"] = Engine::Graphics::lastDrawCalls();
    state.counters["triangles"] = scene->triangles;
    state.counters["glyphs"] = scene->glyphs;
}
// Real time makes the `fps` rate a wall-clock one; by default it would rest on this thread's CPU
// time, which can miss time spent waiting in glFinish.
BENCHMARK(EngineFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void RawOpenGl(benchmark::State& state) {
    Scene* scene = TheScene();
    if (scene == nullptr) {
        state.SkipWithError("no display");
        return;
    }
    const char* vertexSource = "#version 330 core\nlayout(location = 0) in vec3 p; uniform mat4 m;"
                               "void main() { gl_Position = m * vec4(p, 1.0); }";
    const char* fragmentSource = "#version 330 core\nout vec4 c; void main() { c = vec4(0.8, 0.3, 0.2, 1.0); }";
    const unsigned vertex = glCreateShader(GL_VERTEX_SHADER);
    glShaderSource(vertex, 1, &vertexSource, nullptr);
    glCompileShader(vertex);
    const unsigned fragment = glCreateShader(GL_FRAGMENT_SHADER);
    glShaderSource(fragment, 1, &fragmentSource, nullptr);
    glCompileShader(fragment);
    const unsigned program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // The same count of triangles as the engine's frame: the meshes' and as many again as sprites and glyphs make.
    std::vector<float> vertices = scene->rawVertices;
    // Repeats the sphere triangles until the count matches. With 2,000 glyphs the shortfall is
    // 2,000 + 4,000 triangles, or 54,000 floats. The min stops the last copy at the exact total.
    // The source is the scene's vector because a vector can't insert a range of itself, and it
    // must not be empty or the loop would never advance.
    while (static_cast<int>(vertices.size() / 9) < scene->triangles) {
        vertices.insert(
            vertices.end(), scene->rawVertices.begin(),
            scene->rawVertices.begin() +
                static_cast<std::ptrdiff_t>(std::min<std::size_t>(
                    scene->rawVertices.size(), static_cast<std::size_t>(scene->triangles) * 9 - vertices.size())));
    }
    unsigned vao = 0;
    unsigned buffer = 0;
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &buffer);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // Records the currently bound buffer in the vertex array, so both must be bound by now. Stride
    // 0 means tightly packed positions.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    // Falls back to the first camera when none counts as main; `front()` relies on the one Build
    // created.
    const Engine::Camera* camera =
        Engine::Camera::main() != nullptr ? Engine::Camera::main() : Engine::Camera::allCameras().front();
    const Engine::Matrix4x4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
    double cpuSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The engine has already rendered in this context, so the state is set again each frame.
        // The scissor test and depth mask come before glClear because both limit what it clears.
        glViewport(0, 0, Engine::Screen::width(), Engine::Screen::height());
        glDisable(GL_SCISSOR_TEST);
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(program);
        glUniformMatrix4fv(glGetUniformLocation(program, "m"), 1, GL_FALSE, viewProjection.values.data());
        glBindVertexArray(vao);
        // Three floats to a vertex, so this is the vertex count, not the triangle count.
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / 3));
        cpuSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        glFinish();
    }
    // The GL objects are made anew on each call of this function, so they are released here,
    // outside the timed loop.
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vao);
    glDeleteProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["cpu_ms"] = cpuSeconds * 1000.0 / static_cast<double>(state.iterations());
    state.counters["triangles"] = static_cast<double>(vertices.size() / 9);
}
BENCHMARK(RawOpenGl)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
