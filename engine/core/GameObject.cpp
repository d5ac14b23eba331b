#include "engine/core/GameObject.h"

#include "engine/core/Transform.h"
#include "engine/core/detail/World.h"
#include "runtime/Errors.h"

namespace Engine {

namespace Detail {
namespace {
GameObject* constructingOwner = nullptr;
} // namespace

ComponentConstruction::ComponentConstruction(GameObject& owner) noexcept : previous_(constructingOwner) {
    constructingOwner = &owner;
}

ComponentConstruction::~ComponentConstruction() {
    constructingOwner = previous_;
}

GameObject* ComponentConstruction::Owner() noexcept {
    return constructingOwner;
}
} // namespace Detail

GameObject::GameObject(std::string name, Scene& scene) : Object(std::move(name)), scene_(&scene) {}

GameObject::~GameObject() {
    // Last added first, so the Transform (the first) is still there for the other components' destructors.
    while (!components_.empty()) {
        components_.pop_back();
    }
}

GameObject* GameObject::Create(std::string name) {
    return Detail::World::Get().CreateGameObject(std::move(name));
}

GameObject* GameObject::Find(std::string_view name) {
    return Detail::World::Get().Find(name);
}

bool GameObject::activeInHierarchy() const noexcept {
    return Detail::World::IsActiveInHierarchy(*this);
}

void GameObject::SetActive(bool value) {
    Detail::World::Get().SetActive(*this, value);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        throw Runtime::ArgumentOutOfRangeError("layer", "A layer is an index from 0 to 31.");
    }
    if (layer_ != layer) {
        layer_ = layer;
        transform_->MarkTreeChanged();
    }
}

bool GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t phases) {
    return Detail::World::Get().Attach(*this, std::move(component), phases);
}

const GameObject* GameObject::ParentObject() const noexcept {
    const Transform* parent = transform_->parent();
    return parent != nullptr ? parent->gameObject() : nullptr;
}

void GameObject::VisitSubtree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
    if (!includeInactive && !activeInHierarchy()) {
        return;
    }
    // An explicit stack keeps deep hierarchies off the call stack; children are pushed in reverse so they
    // come off in child order.
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* object = stack.back();
        stack.pop_back();
        if (visit(*object)) {
            return;
        }
        const Transform& node = *object->transform_;
        for (int i = node.childCount() - 1; i >= 0; --i) {
            const GameObject* child = node.GetChild(i)->gameObject();
            // The parent is active in the hierarchy, so the child is when it is active itself and not dying.
            if (includeInactive || (child->activeSelf_ && !child->IsDestroying())) {
                stack.push_back(child);
            }
        }
    }
}

} // namespace Engine
