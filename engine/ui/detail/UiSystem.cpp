/*
 * Runs the UI pass once per frame from a hook in the loop's render phase: it orders the root
 * canvases, brings their layouts and cached elements up to date, and hands each renderer its place
 * in the drawing order. Update drives it all and picks the cheapest route per canvas: nothing,
 * Refresh for soft changes, or a full Walk. Each root's Kept holds its cache and draw entries
 * between frames, and order_ is the merged, sorted list of those entries. An epoch number and the
 * frame of the last pass let Draws tell whether an assignment still holds. The order of the steps
 * in Update matters, since the walks read sizes that the layouts set.
 */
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
#include <iterator>

namespace Engine::Detail {

namespace {

constexpr int kPassOrder = -100;
constexpr float kOverlayCameraDepth = 1.0e6F;

} // namespace

UiSystem::~UiSystem() {
    PerLoop<UiSystem>::Forget(this);
}

UiSystem& UiSystem::Current() {
    // The hook's lambda holds a shared pointer, so the system lives at least as long as the loop
    // keeps the hook.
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

// True only for an assignment from the current epoch, in a frame whose pass has already reached
// its assignment stage. Epoch 0 stands for never assigned and is refused.
bool UiSystem::Draws(std::uint64_t epoch) noexcept {
    const UiSystem* system = TryCurrent();
    return system != nullptr && epoch != 0 && system->epoch_ == epoch && system->passFrame_ == Time::frameCount();
}

// Roots are compared by sorting layer, then order, then the sequence in which they were enabled,
// so canvases with equal settings keep a steady order from frame to frame.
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

// The map is keyed by address, so the enable sequence is compared as well: a canvas enabled again,
// or another one at the same address, does not get the old cache.
const CanvasCache* UiSystem::CacheOf(const Canvas& root) noexcept {
    const UiSystem* system = TryCurrent();
    if (system == nullptr) {
        return nullptr;
    }
    const auto found = system->kept_.find(&root);
    if (found == system->kept_.end() || found->second->enableSequence != root.enableSequence()) {
        return nullptr;
    }
    return &found->second->cache;
}

// Placement comes first for all roots, then layouts and walks per root, then the merged order, the
// renderers' assignments, the overlay camera and finally the size notifications.
void UiSystem::Update() {
    const std::vector<Canvas*> roots = SortedRoots();
    for (Canvas* root : roots) {
        root->UpdatePlacement();
    }
    LayoutRebuilder::BeginPass();
    // A marked layout may lie under any canvas: every tree is walked again.
    const bool marked = LayoutRebuilder::anyMarked();
    bool reorder = roots != lastRoots_;
    // These are kept as Ref and looked up again at the end, because the list outlives the walks
    // and the notifications themselves can run other code.
    std::vector<Ref<RectTransform>> sized;
    for (Canvas* root : roots) {
        std::unique_ptr<Kept>& slot = kept_[root];
        // A slot from an earlier enabling is replaced whole, so no entries or cached records carry
        // over.
        if (slot == nullptr || slot->enableSequence != root->enableSequence()) {
            slot = std::make_unique<Kept>();
            slot->enableSequence = root->enableSequence();
        }
        Kept& kept = *slot;
        const bool sameMode = kept.renderMode == static_cast<int>(root->effectiveRenderMode());
        // Structure is the starting assumption: a marked layout or a changed render mode skips
        // both checks and leads straight to a full walk.
        CanvasChange change = CanvasChange::Structure;
        if (!marked && sameMode && kept.cache.Confirmed(*root)) {
            change = CanvasChange::None;
        } else if (!marked && sameMode) {
            // Taken before the check, so that a change made after it is never confirmed.
            const std::uint64_t version = root->transform()->treeVersion();
            change = kept.cache.Check(*root, soft_);
            if (change == CanvasChange::None) {
                kept.cache.Confirm(version);
            }
        }
        // A successful Refresh leaves the entries as they were, so reorder stays unset. When
        // Refresh gives up, control falls through to the full walk below.
        if (change == CanvasChange::Soft && Refresh(*root, kept, soft_, sized)) {
            continue;
        }
        if (change != CanvasChange::None) {
            Walk(*root, kept, sized);
            reorder = true;
        }
    }
    LayoutRebuilder::EndPass(roots);
    // Drops what is kept for canvases that are no longer roots. The search compares addresses only
    // and does not dereference the key, which may belong to a destroyed canvas.
    for (auto it = kept_.begin(); it != kept_.end();) {
        const bool live = std::find(roots.begin(), roots.end(), it->first) != roots.end();
        it = live ? std::next(it) : kept_.erase(it);
    }
    if (reorder) {
        // order_ holds copies of the entries, so it has to be rebuilt whenever a walk replaced
        // some or the set of roots changed.
        order_.clear();
        for (Canvas* root : roots) {
            const Kept& kept = *kept_[root];
            order_.insert(order_.end(), kept.entries.begin(), kept.entries.end());
        }
        // Elements of one sorting canvas keep their walk order; sorting canvases go by layer, order, then enabling.
        std::stable_sort(order_.begin(), order_.end(), [](const Entry& a, const Entry& b) {
            if (a.sortingLayer != b.sortingLayer) {
                return a.sortingLayer < b.sortingLayer;
            }
            if (a.sortingOrder != b.sortingOrder) {
                return a.sortingOrder < b.sortingOrder;
            }
            return a.sequence < b.sequence;
        });
        lastRoots_ = roots;
    }
    // Set before the renderers are assigned; together with epoch_ it is what Draws compares.
    passFrame_ = Time::frameCount();
    int overlayLayers = 0;
    for (Canvas* root : roots) {
        overlayLayers |= kept_[root]->overlayLayers;
    }
    // The entries change only with a walk or another set of roots (reorder); a renderer's sorting set by hand is
    // given back.
    if (reorder || epoch_ == 0 || Renderer::sortingVersion() != sortingVersion_) {
        // Only new entries start a new epoch. When just a sorting version changed, the same
        // entries are handed out again under the current epoch.
        if (reorder || epoch_ == 0) {
            epoch_ = ++epochClock_;
        }
        // After the renderers of the default order 0 that share a camera with the UI.
        int order = 1;
        for (const Entry& entry : order_) {
            if (entry.renderer != nullptr) {
                // Renderers and particle systems draw from one counter, so an image, particles and
                // another image get 1, 2 and 3 and interleave as in the hierarchy.
                entry.renderer->Assign(entry.root, order++, entry.alpha, entry.clip, entry.hidden, epoch_);
            } else {
                entry.particles->SetSortingLayerID(0);
                entry.particles->SetSortingOrder(order++);
            }
        }
        // Read after the loop, so that changes made by these assignments are not taken for a
        // change by hand in the next pass.
        sortingVersion_ = Renderer::sortingVersion();
    }
    KeepOverlayCamera(overlayLayers);
    // Notifications come last, when the order and the camera are settled, so code that reacts to a
    // size sees a finished pass.
    for (const Ref<RectTransform>& rect : sized) {
        if (RectTransform* live = rect.Get()) {
            live->NotifySizeIfChanged();
        }
    }
}

// Rebuilds everything kept for one root. Layouts run first because the walk copies each element's
// rectangle into its renderer. The cache expects Begin, one Add per visited object, then Finish
// with the layout roots.
void UiSystem::Walk(Canvas& root, Kept& kept, std::vector<Ref<RectTransform>>& sized) {
    const std::vector<RectTransform*> layoutRoots = LayoutRebuilder::RebuildCanvasLayouts(root);
    kept.entries.clear();
    kept.overlayLayers = 0;
    kept.cache.Begin();
    kept.renderMode = static_cast<int>(root.effectiveRenderMode());
    const bool overlay = root.effectiveRenderMode() == RenderMode::ScreenSpaceOverlay;
    WalkCanvas(root, true, [&](GameObject& object, const UiComponents& components, const CanvasWalkState& state) {
        // Added before the early return below, so objects without a renderer are recorded too.
        kept.cache.Add(object, components, state);
        if (components.rect != nullptr) {
            sized.emplace_back(components.rect);
        }
        CanvasRenderer* renderer = components.renderer;
        if (renderer == nullptr) {
            const UiParticles* particles = components.particles;
            ParticleSystem* system = components.particleSystem;
            if (particles != nullptr && particles->isActiveAndEnabled() && system != nullptr) {
                // Reached only when the object has no CanvasRenderer. Particles take the sorting
                // of their canvas, but are entered with full alpha and no clip, whatever groups
                // and masks lie above.
                kept.entries.push_back({nullptr, system, &root, state.sortingCanvas->sortingLayerID,
                                        state.sortingCanvas->sortingOrder, state.sortingCanvas->enableSequence(), 1.0F,
                                        std::nullopt, false});
            }
            return;
        }
        if (overlay) {
            // One bit per layer: an element on layer 5 adds 32 to the mask that the overlay camera
            // later culls by.
            kept.overlayLayers |= 1 << object.layer();
        }
        const Mask* mask = components.mask;
        // An enabled mask with showMaskGraphic off hides its own picture, while the clip it gives
        // its children comes from the walk and is unaffected.
        const bool hidden = mask != nullptr && mask->isActiveAndEnabled() && !mask->showMaskGraphic;
        renderer->SetSource(components.rect, components.graphic, components.text);
        if (components.rect != nullptr) {
            renderer->SetLocalRect(components.rect->rect());
        }
        kept.entries.push_back({renderer, nullptr, &root, state.sortingCanvas->sortingLayerID,
                                state.sortingCanvas->sortingOrder, state.sortingCanvas->enableSequence(), state.alpha,
                                state.clip, hidden});
    });
    kept.cache.Finish(layoutRoots);
}

// Updates only the touched elements, using the records of the last walk. Returning false changes
// nothing and tells Update to do a full walk instead.
bool UiSystem::Refresh(Canvas& root, Kept& kept, const std::vector<int>& soft, std::vector<Ref<RectTransform>>& sized) {
    CanvasCache& cache = kept.cache;
    // The masks' rectangles in the root's space cut what lies below them: a move above or at one changes them.
    if (cache.clips()) {
        return false;
    }
    cache.ClearTouched();
    for (const int index : soft) {
        cache.TouchSubtree(index);
    }
    // A layout depends on its root's size (and so on the elements above it) and on everything below it.
    for (const int index : cache.layoutRoots()) {
        if (cache.AnyTouchedIn(index)) {
            RectTransform* rect = cache.records()[static_cast<std::size_t>(index)].components.rect;
            // A layout that did change may have moved anything under it, so its whole subtree is
            // touched. Layout roots later in the list then see those touches.
            if (LayoutRebuilder::RebuildIfChanged(*rect, root)) {
                cache.TouchSubtree(index);
            }
        }
    }
    const auto count = static_cast<int>(cache.records().size());
    // Records were added in walk order, parents before children, so a parent's Transform is synced
    // before its children's. Sync also has to precede the cache's refresh, and the record is read
    // only after that.
    for (int index = 0; index < count; ++index) {
        if (!cache.touched(index)) {
            continue;
        }
        if (RectTransform* rect = cache.records()[static_cast<std::size_t>(index)].components.rect) {
            rect->Sync();
            sized.emplace_back(rect);
        }
        cache.Refresh(index);
        const CanvasCache::Record& record = cache.records()[static_cast<std::size_t>(index)];
        if (record.components.renderer != nullptr && record.components.rect != nullptr) {
            record.components.renderer->SetLocalRect(record.local);
        }
    }
    return true;
}

// Switches the camera off rather than destroying it when no overlay element needs it or no window
// is open, so the same one is reused later.
void UiSystem::KeepOverlayCamera(int overlayLayers) {
    Camera* camera = overlayCamera_.Get();
    if (overlayLayers == 0 || !Window::isOpen()) {
        if (camera != nullptr && camera->enabled()) {
            camera->SetEnabled(false);
        }
        return;
    }
    // Covers both the first use and a camera that no longer exists. The settings in this block are
    // made once; those below are repeated every pass because the layers and the screen size can
    // change.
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
    // Half the height as orthographic size makes one world unit one pixel. On a 1920 by 1080
    // screen the size is 540 and the camera stands at (960, 540), so the view covers x from 0 to
    // 1920 and y from 0 to 1080. At z = -1000 with a far plane of 2000, it reaches to z = 1000,
    // with the plane z = 0 midway.
    camera->SetOrthographicSize(height * 0.5F);
    camera->SetRect(Rect(0.0F, 0.0F, 1.0F, 1.0F));
    camera->transform()->SetPosition(Vector3(width * 0.5F, height * 0.5F, -1000.0F));
    camera->transform()->SetRotation(Quaternion::identity);
}

} // namespace Engine::Detail
