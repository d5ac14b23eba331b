/*
 * Keeps a renderer's material list and the list of enabled renderers. One material list serves
 * both kinds of access: the shared getters read it as it is, while material() and materials() go
 * through OwnCopy, which puts a private copy into the slot when the entry is not yet this
 * renderer's own. Which entries are private is remembered apart, in ownMaterials_, and checked by
 * Owns. OnEnable and OnDisable put a renderer into the list behind Enabled() and take it out
 * again.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"
#include "engine/render/detail/EnabledList.h"

#include <algorithm>

namespace Engine {

namespace {

Detail::EnabledList<Renderer>& EnabledRenderers() {
    static Detail::EnabledList<Renderer> list;
    return list;
}

} // namespace

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    sharedMaterials_ = std::move(materials);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return sharedMaterials_.empty() ? nullptr : sharedMaterials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials_.empty()) {
        sharedMaterials_.push_back(std::move(material));
    } else {
        sharedMaterials_.front() = std::move(material);
    }
}

// index must be below sharedMaterials_.size(). slot is a reference into that list, so assigning
// the copy also changes what the shared getters return.
std::shared_ptr<Material> Renderer::OwnCopy(std::size_t index) {
    std::shared_ptr<Material>& slot = sharedMaterials_[index];
    if (slot == nullptr) {
        return nullptr;
    }
    if (!Owns(slot)) {
        auto copy = std::make_shared<Material>(*slot);
        copy->SetName(slot->name() + " (Instance)");
        slot = std::move(copy);
        Own(slot);
    }
    return slot;
}

// Callers rule out null first: an expired entry locks to null and would match it.
bool Renderer::Owns(const std::shared_ptr<Material>& material) const {
    return std::any_of(ownMaterials_.begin(), ownMaterials_.end(),
                       [&material](const std::weak_ptr<Material>& own) { return own.lock() == material; });
}

void Renderer::Own(const std::shared_ptr<Material>& material) {
    if (material == nullptr || Owns(material)) {
        return;
    }
    // Copies that are gone leave the list, so that it stays as short as the materials alive.
    ownMaterials_.erase(std::remove_if(ownMaterials_.begin(), ownMaterials_.end(),
                                       [](const std::weak_ptr<Material>& own) { return own.expired(); }),
                        ownMaterials_.end());
    ownMaterials_.push_back(material);
}

std::shared_ptr<Material> Renderer::material() {
    return sharedMaterials_.empty() ? nullptr : OwnCopy(0);
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    Own(material);
    SetSharedMaterial(std::move(material));
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    std::vector<std::shared_ptr<Material>> copies;
    copies.reserve(sharedMaterials_.size());
    // Slots are copied one by one, so a list {M, M} with M not owned becomes two different copies.
    for (std::size_t index = 0; index < sharedMaterials_.size(); ++index) {
        copies.push_back(OwnCopy(index));
    }
    return copies;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    // Ownership is recorded before the list is moved away; Own passes over null entries.
    for (const auto& material : materials) {
        Own(material);
    }
    sharedMaterials_ = std::move(materials);
}

Bounds Renderer::bounds() const {
    return Bounds(transform()->position(), Vector3::zero);
}

bool Renderer::BuildGeometry(const Camera& /*camera*/, RenderGeometry& /*geometry*/) {
    return false;
}

const std::vector<Renderer*>& Renderer::Enabled() noexcept {
    return EnabledRenderers().items();
}

void Renderer::OnEnable() {
    EnabledRenderers().Add(this, enabledSlot_);
}

void Renderer::OnDisable() {
    EnabledRenderers().Remove(enabledSlot_);
}

} // namespace Engine
