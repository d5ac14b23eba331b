// The UI's cost per frame, beside a plain loop over the same rectangles in the same run:
//   ui      a 540 x 960 camera canvas of 300 image elements: three vertical layout groups of 50 elements each and
//           150 free elements, of which 100 move every frame, while one element of one group changes its preferred
//           height every frame (so one layout is rebuilt per frame); per frame: the UI pass (placement, the changed
//           layout, the elements' transforms and drawing order), the pointer's ray test at a held finger, and the
//           batch build (every canvas renderer's triangles for the camera, as the render pass collects them)
//   still   the same canvas where nothing changes from frame to frame (the second case, changing:0): the same UI
//           work per frame, with nothing moved and no preferred height changed
//   plain   the same work without the kit: each element's rectangle from its anchors and size, its four corners
//           through its world matrix into one vertex and index array, and a point-in-rectangle test over all
// Each figure is the mean per frame over 600 frames in microseconds; per_element_ns is the UI's frame ÷ 300 and
// ui_x the UI's figure over the plain loop's.

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderGeometry.h"
#include "engine/ui/Ui.h"
#include "engine/ui/detail/UiSystem.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace Engine;

double MicrosecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

constexpr int kFrames = 600;
constexpr int kGroups = 3;
constexpr int kPerGroup = 50;
constexpr int kFree = 150;
constexpr int kMoving = 100;
constexpr int kElements = kGroups * kPerGroup + kFree;

RectTransform* Element(const std::string& name, Component* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 size) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetParent(parent->transform(), false);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetSizeDelta(size);
    return rect;
}

struct Scene {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::unique_ptr<Loop> loop = std::make_unique<Loop>(clock);
    Camera* camera = nullptr;
    std::vector<RectTransform*> moving;
    std::vector<LayoutElement*> changing;
    std::vector<CanvasRenderer*> renderers;

    Scene() {
        Screen::SetSize(540, 960);
        camera = GameObject::Create("GuiCamera")->AddComponent<Camera>();
        camera->SetOrthographic(true);
        GameObject* root = GameObject::Create("GuiRoot");
        auto* canvas = root->AddComponent<Canvas>();
        canvas->renderMode = RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = camera;
        root->AddComponent<GraphicRaycaster>();
        for (int group = 0; group < kGroups; ++group) {
            const float left = static_cast<float>(group) / kGroups;
            RectTransform* column = Element("Column", canvas, {left, 0.5F}, {left + 1.0F / kGroups, 1}, {0, 0});
            auto* layout = column->gameObject()->AddComponent<VerticalLayoutGroup>();
            layout->SetSpacing(2);
            layout->SetChildForceExpandHeight(false);
            for (int index = 0; index < kPerGroup; ++index) {
                RectTransform* row = Element("Row", column, {0, 1}, {0, 1}, {100, 8});
                row->gameObject()->AddComponent<Image>();
                auto* element = row->gameObject()->AddComponent<LayoutElement>();
                element->SetPreferredHeight(6);
                if (group == 0) {
                    changing.push_back(element);
                }
            }
        }
        for (int index = 0; index < kFree; ++index) {
            RectTransform* free = Element("Free", canvas, {0.5F, 0.25F}, {0.5F, 0.25F}, {20, 20});
            free->gameObject()->AddComponent<Image>();
            if (index < kMoving) {
                moving.push_back(free);
            }
        }
        for (Renderer* renderer : Renderer::Enabled()) {
            if (auto* canvasRenderer = dynamic_cast<CanvasRenderer*>(renderer)) {
                renderers.push_back(canvasRenderer);
            }
        }
        clock->Advance(1.0 / 60.0);
        loop->RunFrame();
    }

    void Move(int frame) {
        for (std::size_t index = 0; index < moving.size(); ++index) {
            const float phase = static_cast<float>(frame) * 0.05F + static_cast<float>(index);
            moving[index]->SetAnchoredPosition(Vector2(200.0F * std::sin(phase), 200.0F * std::cos(phase)));
        }
        changing[static_cast<std::size_t>(frame) % changing.size()]->SetPreferredHeight(6.0F +
                                                                                        static_cast<float>(frame % 3));
    }
};

// The plain loop's data: each element's anchors, size, place and world matrix, as the kit holds them.
struct PlainElement {
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 sizeDelta;
    Vector2 position;
    Matrix4x4 toWorld;
};

__attribute__((noinline)) int PlainFrame(std::vector<PlainElement>& elements, RenderGeometry& geometry,
                                         const Vector2& parentSize, const Vector2& pointer) {
    geometry.Clear();
    int hits = 0;
    for (const PlainElement& element : elements) {
        const Vector2 size = parentSize * (element.anchorMax - element.anchorMin) + element.sizeDelta;
        const Rect rect(element.position - size * 0.5F, size);
        RenderVertex corners[4];
        const Vector2 points[4] = {rect.min(), Vector2(rect.xMin(), rect.yMax()), rect.max(),
                                   Vector2(rect.xMax(), rect.yMin())};
        for (int corner = 0; corner < 4; ++corner) {
            corners[corner].position = element.toWorld.MultiplyPoint3x4(Vector3(points[corner].x, points[corner].y, 0));
        }
        geometry.AddQuad(corners[0], corners[1], corners[2], corners[3]);
        hits += rect.Contains(pointer) ? 1 : 0;
    }
    return hits;
}

void BM_UiFrame(benchmark::State& state) {
    const bool changing = state.range(0) != 0;
    for (auto _ : state) {
        Scene scene;
        Detail::UiSystem& system = Detail::UiSystem::Current();
        RenderGeometry geometry;
        std::vector<PlainElement> plain;
        for (CanvasRenderer* renderer : scene.renderers) {
            const auto* rect = renderer->GetComponent<RectTransform>();
            plain.push_back({rect->anchorMin(), rect->anchorMax(), rect->sizeDelta(), rect->anchoredPosition(),
                             renderer->transform()->localToWorldMatrix()});
        }
        RenderGeometry plainGeometry;
        const Vector2 pointer(270, 300);
        double pass = 0.0;
        double events = 0.0;
        double batch = 0.0;
        double baseline = 0.0;
        std::size_t hits = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            if (changing) {
                scene.Move(frame);
            }
            Clock::time_point start = Clock::now();
            system.Update();
            pass += MicrosecondsSince(start);
            start = Clock::now();
            hits += GraphicRaycaster::RaycastAll(pointer).size();
            events += MicrosecondsSince(start);
            start = Clock::now();
            std::size_t vertices = 0;
            for (CanvasRenderer* renderer : scene.renderers) {
                geometry.Clear();
                renderer->BuildGeometry(*scene.camera, geometry);
                vertices += geometry.vertices.size();
            }
            batch += MicrosecondsSince(start);
            benchmark::DoNotOptimize(vertices);
            start = Clock::now();
            hits += static_cast<std::size_t>(PlainFrame(plain, plainGeometry, Vector2(180, 480), pointer));
            baseline += MicrosecondsSince(start);
        }
        benchmark::DoNotOptimize(hits);
        const double ui = (pass + events + batch) / kFrames;
        state.counters["pass_us"] = pass / kFrames;
        state.counters["event_us"] = events / kFrames;
        state.counters["batch_us"] = batch / kFrames;
        state.counters["ui_us"] = ui;
        state.counters["per_element_ns"] = ui * 1000.0 / kElements;
        state.counters["plain_us"] = baseline / kFrames;
        state.counters["ui_x"] = ui / (baseline / kFrames);
        state.counters["layouts_rebuilt"] = LayoutRebuilder::lastRebuildCount();
    }
}

BENCHMARK(BM_UiFrame)->ArgName("changing")->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
