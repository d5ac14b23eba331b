#pragma once
// Renderer: the base of everything that draws a game object (MeshRenderer, SkinnedMeshRenderer and the line,
// trail, sprite and particle renderers): its materials, its shadow flags, its sorting, and its world bounds.
//
// Materials. sharedMaterials() is the list the renderer draws with, material i for sub-mesh i; the same Material
// object may be shared by many renderers, and changing it changes all of them. material() is this renderer's own
// material: the first access makes a copy of the first shared material (named "<name> (Instance)"), puts the copy
// in its place, so that from then on the copy is also sharedMaterial(), and returns it; later accesses return
// the same copy for as long as it stays in that place. materials() does the same for every entry. Setting a
// material through SetMaterial or SetMaterials takes the given objects as this renderer's own (no copy is made
// of them later). A renderer without materials gives nullptr from material() and sharedMaterial(). Cloning a
// renderer (Instantiate) copies the list of shared materials, not the own copies' ownership: the clone's first
// material() access makes its own copy.
//
// enabled (Behaviour) switches the drawing on and off; only enabled renderers whose object is active in the
// hierarchy draw. receiveShadows and shadowCastingMode are the shadow flags (the renderer draws a directional
// light and an ambient term, no shadow maps: the flags are kept for the game and the bounds code to read).
// sortingLayerID and sortingOrder order transparent renderers of one queue (higher orders draw later).
//
// bounds(): the world-space axis-aligned box around what the renderer draws (an empty box at its position when
// it draws nothing), recomputed on every read from the current mesh and transform.
//
// Content fields: "sharedMaterials" (list of material assets), "receiveShadows", "shadowCastingMode" ("Off",
// "On", "TwoSided", "ShadowsOnly"), "sortingLayerID", "sortingOrder".
//
// Thread: the main thread only.

#include "engine/assets/Material.h"
#include "engine/core/Behaviour.h"
#include "engine/core/detail/StoredField.h"
#include "engine/core/math/Bounds.h"
#include "engine/render/RenderGeometry.h"
#include "runtime/EnumInfo.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };
BRINDLE_ENUM(ShadowCastingMode, "Engine.Rendering", "ShadowCastingMode", Off, On, TwoSided, ShadowsOnly);

class Camera;

class Renderer : public Behaviour {
public:
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const noexcept { return sharedMaterials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The first shared material, or nullptr when there is none.
    std::shared_ptr<Material> sharedMaterial() const;
    // Replaces the first shared material (the list becomes one entry long when it was empty).
    void SetSharedMaterial(std::shared_ptr<Material> material);
    int materialCount() const noexcept { return static_cast<int>(sharedMaterials_.size()); }

    // This renderer's own copy of its first material (see the header); nullptr when it has none.
    std::shared_ptr<Material> material();
    // Makes `material` the first material and this renderer's own.
    void SetMaterial(std::shared_ptr<Material> material);
    // This renderer's own copies of every material, made as material() makes the first.
    std::vector<std::shared_ptr<Material>> materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);

    bool receiveShadows() const noexcept { return receiveShadows_; }
    void SetReceiveShadows(bool value) noexcept { receiveShadows_ = value; }
    ShadowCastingMode shadowCastingMode() const noexcept { return shadowCastingMode_; }
    void SetShadowCastingMode(ShadowCastingMode value) noexcept { shadowCastingMode_ = value; }

    int sortingLayerID() const noexcept { return sortingLayerID_; }
    void SetSortingLayerID(int value) noexcept {
        if (sortingLayerID_ != value) {
            sortingLayerID_ = value;
            ++sortingClock_;
        }
    }
    int sortingOrder() const noexcept { return sortingOrder_; }
    void SetSortingOrder(int value) noexcept {
        if (sortingOrder_ != value) {
            sortingOrder_ = value;
            ++sortingClock_;
        }
    }
    // Grows with every change of any renderer's sorting layer or order through the setters above, so that a pass
    // that gives renderers their order (the UI's) tells at once whether any was changed since (main thread only).
    static std::uint64_t sortingVersion() noexcept { return sortingClock_; }

    // World-space bounds of what the renderer draws.
    virtual Bounds bounds() const;

    // For renderers that make their triangles each frame (sprites, lines, trails, particles, text): appends this
    // frame's world-space triangles as seen by `camera` and answers true. Mesh renderers answer false and are
    // drawn from their mesh.
    virtual bool BuildGeometry(const Camera& camera, RenderGeometry& geometry);

    // Enabled, its object active in the hierarchy, and not being destroyed: the renderer is drawn.
    bool isDrawn() const noexcept { return isActiveAndEnabled() && !IsDestroying(); }

    // The renderers that are enabled and active now, in no particular order (for the render pass).
    static const std::vector<Renderer*>& Enabled() noexcept;

protected:
    Renderer() = default;

    void OnEnable() final;
    void OnDisable() final;

private:
    std::shared_ptr<Material> OwnCopy(std::size_t index);
    bool Owns(const std::shared_ptr<Material>& material) const;
    void Own(const std::shared_ptr<Material>& material);

    std::vector<std::shared_ptr<Material>> sharedMaterials_;
    // The materials this renderer made or was given as its own. Weak, so that a material freed after it left the
    // list can never be mistaken for a later one at the same address.
    std::vector<std::weak_ptr<Material>> ownMaterials_;
    bool receiveShadows_ = true;
    ShadowCastingMode shadowCastingMode_ = ShadowCastingMode::On;
    static inline std::uint64_t sortingClock_ = 0;
    int sortingLayerID_ = 0;
    int sortingOrder_ = 0;
    int enabledSlot_ = -1;

    BRINDLE_FIELDS(Renderer, BRINDLE_STORED_FIELD("sharedMaterials", sharedMaterials_),
                   BRINDLE_STORED_FIELD("receiveShadows", receiveShadows_),
                   BRINDLE_STORED_FIELD("shadowCastingMode", shadowCastingMode_),
                   BRINDLE_STORED_FIELD("sortingLayerID", sortingLayerID_),
                   BRINDLE_STORED_FIELD("sortingOrder", sortingOrder_))
};
BRINDLE_TYPE(Renderer, "Engine", "Renderer", Abstract);

} // namespace Engine
