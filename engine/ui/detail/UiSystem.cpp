#include "engine/ui/detail/UiSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/PerLoop.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/detail/CanvasWalk.h"
#include "engine/ui/layout/LayoutRebuilder.h"

#include <algorithm>
#include <cstdint>

namespace Engine::Detail {

namespace {

constexpr int kPassOrder = -100;
constexpr float kOverlayCameraDepth = 1.0e6F;

} // namespace

UiSystem::~UiSystem() {
    PerLoop<UiSystem>::Forget(this);
}

UiSystem& UiSystem::Current() {
    return PerLoop<UiSystem>::Current("The UI needs a running engine loop: create an Engine::Loop first.",
                                      [](Loop& loop, const std::shared_ptr<UiSystem>& made) {
                                          loop.AddHook(
                                              FramePhase::Render, "UI", [made] { made->Update(); }, kPassOrder);
                                      });
}

UiSystem* UiSystem::TryCurrent() noexcept {
    return PerLoop<UiSystem>::TryCurrent();
}

Camera* UiSystem::OverlayCamera() noexcept {
    UiSystem* system = TryCurrent();
    return system != nullptr ? system->overlayCamera_.Get() : nullptr;
}

std::vector<Canvas*> UiSystem::SortedRoots() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Canvas::Enabled()) {
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) {
            roots.push_back(canvas);
        }
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingLayerID != b->sortingLayerID) {
            return a->sortingLayerID < b->sortingLayerID;
        }
        if (a->sortingOrder != b->sortingOrder) {
            return a->sortingOrder < b->sortingOrder;
        }
        return a->enableSequence() < b->enableSequence();
    });
    return roots;
}

void UiSystem::Update() {
    const std::vector<Canvas*> roots = SortedRoots();
    for (Canvas* root : roots) {
        root->UpdatePlacement();
    }
    LayoutRebuilder::RebuildLayouts(roots);

    struct Entry {
        CanvasRenderer* renderer;
        // A particle system drawn among the elements (UiParticles), when renderer is null.
        Renderer* particles;
        Canvas* root;
        int sortingLayer;
        int sortingOrder;
        std::uint64_t sequence;
        float alpha;
        std::optional<Rect> clip;
        bool hidden;
    };
    std::vector<Entry> entries;
    std::vector<Ref<RectTransform>> sized;
    int overlayLayers = 0;
    for (Canvas* root : roots) {
        const bool overlay = root->effectiveRenderMode() == RenderMode::ScreenSpaceOverlay;
        WalkCanvas(*root, true, [&](GameObject& object, const UiComponents& components, const CanvasWalkState& state) {
            if (components.rect != nullptr) {
                sized.emplace_back(components.rect);
            }
            CanvasRenderer* renderer = components.renderer;
            if (renderer == nullptr) {
                const UiParticles* particles = components.particles;
                ParticleSystem* system = components.particleSystem;
                if (particles != nullptr && particles->isActiveAndEnabled() && system != nullptr) {
                    entries.push_back({nullptr, system, root, state.sortingCanvas->sortingLayerID,
                                       state.sortingCanvas->sortingOrder, state.sortingCanvas->enableSequence(), 1.0F,
                                       std::nullopt, false});
                }
                return;
            }
            if (overlay) {
                overlayLayers |= 1 << object.layer();
            }
            const Mask* mask = components.mask;
            const bool hidden = mask != nullptr && mask->isActiveAndEnabled() && !mask->showMaskGraphic;
            renderer->SetSource(components.rect, components.graphic, components.text);
            entries.push_back({renderer, nullptr, root, state.sortingCanvas->sortingLayerID,
                               state.sortingCanvas->sortingOrder, state.sortingCanvas->enableSequence(), state.alpha,
                               state.clip, hidden});
        });
    }
    // Elements of one sorting canvas keep their walk order; sorting canvases go by layer, order, then enabling.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.sortingLayer != b.sortingLayer) {
            return a.sortingLayer < b.sortingLayer;
        }
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder < b.sortingOrder;
        }
        return a.sequence < b.sequence;
    });
    const std::int32_t frame = Time::frameCount();
    // After the renderers of the default order 0 that share a camera with the UI.
    int order = 1;
    for (const Entry& entry : entries) {
        if (entry.renderer != nullptr) {
            entry.renderer->Assign(entry.root, order++, entry.alpha, entry.clip, entry.hidden, frame);
        } else {
            entry.particles->SetSortingLayerID(0);
            entry.particles->SetSortingOrder(order++);
        }
    }
    KeepOverlayCamera(overlayLayers);
    for (const Ref<RectTransform>& rect : sized) {
        if (RectTransform* live = rect.Get()) {
            live->NotifySizeIfChanged();
        }
    }
}

void UiSystem::KeepOverlayCamera(int overlayLayers) {
    Camera* camera = overlayCamera_.Get();
    if (overlayLayers == 0 || !Window::isOpen()) {
        if (camera != nullptr && camera->enabled()) {
            camera->SetEnabled(false);
        }
        return;
    }
    if (camera == nullptr) {
        GameObject* object = GameObject::Create("UI Overlay Camera");
        camera = object->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::Depth);
        camera->SetOrthographic(true);
        camera->SetDepth(kOverlayCameraDepth);
        camera->SetNearClipPlane(0.1F);
        camera->SetFarClipPlane(2000.0F);
        overlayCamera_ = camera;
    }
    camera->SetEnabled(true);
    camera->SetCullingMask(overlayLayers);
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    camera->SetOrthographicSize(height * 0.5F);
    camera->SetRect(Rect(0.0F, 0.0F, 1.0F, 1.0F));
    camera->transform()->SetPosition(Vector3(width * 0.5F, height * 0.5F, -1000.0F));
    camera->transform()->SetRotation(Quaternion::identity);
}

} // namespace Engine::Detail
