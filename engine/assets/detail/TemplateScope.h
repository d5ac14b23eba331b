#pragma once
// The object references of a template (SceneReferences): node paths and component types from the template;
// objects and components from the clone being filled, or none while the template is only checked.
//
// Thread: the main thread only.

#include "engine/assets/ContentReader.h"
#include "engine/assets/Template.h"

#include <vector>

namespace Engine::Detail {

class TemplateScope final : public SceneReferences {
public:
    explicit TemplateScope(const Template& source) : source_(source) {}
    TemplateScope(const Template& source, const std::vector<GameObject*>& objects,
                  const std::vector<std::vector<Component*>>& components)
        : source_(source), objects_(&objects), components_(&components) {}

    int FindObject(std::string_view path) const override { return source_.FindNode(path); }

    std::vector<const ComponentType*> ComponentTypes(int node) const override {
        std::vector<const ComponentType*> types;
        for (const TemplateComponent& part : source_.nodes()[static_cast<std::size_t>(node)].components) {
            types.push_back(part.type);
        }
        return types;
    }

    GameObject* ObjectAt(int node) const override {
        return objects_ != nullptr ? (*objects_)[static_cast<std::size_t>(node)] : nullptr;
    }

    Component* ComponentAt(int node, int index) const override {
        return components_ != nullptr ? (*components_)[static_cast<std::size_t>(node)][static_cast<std::size_t>(index)]
                                      : nullptr;
    }

private:
    const Template& source_;
    const std::vector<GameObject*>* objects_ = nullptr;
    const std::vector<std::vector<Component*>>* components_ = nullptr;
};

} // namespace Engine::Detail
