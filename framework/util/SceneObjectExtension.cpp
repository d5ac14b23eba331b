#include "framework/util/SceneObjectExtension.h"

#include "engine/render/Renderer.h"

Engine::Component* SceneObjectExtension::GetComponentOnlyInParent(const Engine::GameObject* go,
                                                                  const Runtime::TypeInfo& type) {
    if (go == nullptr) {
        return nullptr;
    }
    for (const Engine::Transform* parent = go->transform()->parent(); parent != nullptr; parent = parent->parent()) {
        if (!parent->gameObject()->activeInHierarchy()) {
            continue;
        }
        for (Engine::Component* component : parent->gameObject()->GetComponents<Engine::Component>()) {
            if (type.IsAssignableFrom(component->GetType())) {
                return component;
            }
        }
    }
    return nullptr;
}

void SceneObjectExtension::SetLayerRecursively(Engine::GameObject* go, int newLayer) {
    if (go == nullptr) {
        return;
    }
    go->SetLayer(newLayer);
    const Engine::Transform* transform = go->transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        SetLayerRecursively(transform->GetChild(i)->gameObject(), newLayer);
    }
}

void SceneObjectExtension::SetSortingLayerRecursively(Engine::GameObject* go, int newLayer,
                                                      std::optional<int> newOrder) {
    if (go == nullptr) {
        return;
    }
    if (auto* renderer = go->GetComponent<Engine::Renderer>()) {
        renderer->SetSortingLayerID(newLayer);
        if (newOrder.has_value()) {
            renderer->SetSortingOrder(*newOrder);
        }
    }
    const Engine::Transform* transform = go->transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        SetSortingLayerRecursively(transform->GetChild(i)->gameObject(), newLayer, newOrder);
    }
}
