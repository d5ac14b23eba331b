/*
 * Copies a template or a live object tree into new game objects. Both entry points build the
 * hierarchy under an inactive root, place that root, add the components and only then fill their
 * fields, so a reference can point at a component later in the tree. InstantiateTemplate reads the
 * fields from content, while InstantiateObject first lists the live tree with Collect and remaps
 * references through a CloneMap. Both lists must hold a parent before its children, because one
 * forward loop builds the tree. Activation comes last, outside the cleanup that destroys a partial
 * clone.
 */
#include "engine/assets/Instantiate.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ContentReader.h"
#include "engine/assets/detail/TemplateScope.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "runtime/Errors.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine::Detail {
namespace {

[[noreturn]] void ThrowNullOriginal() {
    throw Runtime::ArgumentError("The Object you want to instantiate is null.", "original");
}

// The original root's pose, both as it is relative to its parent and in the world.
struct Pose {
    // The first three values are relative to the parent, the last three are in the world; Place
    // picks the set that suits the request.
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// Puts the (inactive) clone root where the caller asked for it.
void Place(GameObject& root, const Placement& placement, const Pose& pose) {
    Transform& transform = *root.transform();
    // One given value is enough for this branch; the missing one falls back to the original's
    // world value.
    if (placement.position || placement.rotation) {
        transform.SetParent(placement.parent, false);
        transform.SetLocalScale(pose.localScale);
        // World values are set after the parent, since SetParent with false keeps local values and
        // would move the root again. Under an unrotated, unscaled parent at x = 10, a position of
        // x = 3 ends as local x = -7.
        transform.SetPosition(placement.position.value_or(pose.position));
        transform.SetRotation(placement.rotation.value_or(pose.rotation));
    } else if (placement.instantiateInWorldSpace) {
        // Still a root of its scene here, so local values are world values; the parent then keeps them.
        transform.SetLocalPosition(pose.position);
        transform.SetLocalRotation(pose.rotation);
        transform.SetLocalScale(pose.scale);
        transform.SetParent(placement.parent, true);
    } else {
        transform.SetParent(placement.parent, false);
        transform.SetLocalPosition(pose.localPosition);
        transform.SetLocalRotation(pose.localRotation);
        transform.SetLocalScale(pose.localScale);
    }
}

// A child of the clone with its own flags and local pose; it stays asleep because the root is inactive.
GameObject* CreateChild(const std::string& name, GameObject& parent, bool active, const Vector3& position,
                        const Quaternion& rotation, const Vector3& scale) {
    GameObject* child = GameObject::Create(name);
    child->transform()->SetParent(parent.transform(), false);
    child->SetActive(active);
    child->transform()->SetLocalPosition(position);
    child->transform()->SetLocalRotation(rotation);
    child->transform()->SetLocalScale(scale);
    return child;
}

// Passing enabled as false is allowed only for a Behaviour, because the cast below is unchecked.
Component* AddClonedComponent(const ComponentType& type, GameObject& object, bool enabled) {
    Component* component = type.operations().add(object);
    // Throwing here keeps null out of the callers' lists, which they dereference without a test
    // when filling fields.
    if (component == nullptr) {
        throw Runtime::InvalidOperationError("The component " + type.fullName() + " could not be added to '" +
                                             object.name() + "'.");
    }
    if (!enabled) {
        static_cast<Behaviour*>(component)->SetEnabled(false);
    }
    return component;
}

// A template's clones read asset references from what the template loaded with itself.
class TemplateAssets final : public AssetReferences {
public:
    explicit TemplateAssets(const Template& source) : source_(source) {}
    std::shared_ptr<Object> Find(const std::string& path, const LoadKind& kind) override {
        return source_.Dependency(path, *kind.type);
    }

private:
    // Held by reference, so the template must outlive this object; InstantiateTemplate keeps it as
    // a local for one call.
    const Template& source_;
};

struct SourceObject {
    const GameObject* object;
    // Index of the parent in the list that Collect fills, or -1 for the root.
    int parent;
    // Names below the root joined by '/', empty for the root itself; used in the error text.
    std::string path;
    std::vector<std::pair<const Component*, const ComponentType*>> components;
};

void Collect(const GameObject& object, int parent, const std::string& path, std::vector<SourceObject>& sources) {
    SourceObject source{&object, parent, path, {}};
    for (const Component* component : object.GetComponents<Component>()) {
        // A clone's game object already has its own Transform, and the pose is copied separately,
        // so adding another would be wrong.
        if (dynamic_cast<const Transform*>(component) != nullptr) {
            continue;
        }
        // typeid of the dereferenced pointer gives the component's actual class, not Component.
        const ComponentType* type = ComponentRegistry::Find(typeid(*component));
        if (type == nullptr) {
            throw Runtime::NotSupportedError("The component " + component->GetType().FullName() + " on '" +
                                             (path.empty() ? object.name() : path) +
                                             "' cannot be cloned: its type is not registered with BRINDLE_COMPONENT.");
        }
        source.components.emplace_back(component, type);
    }
    // Taken before the push, so it is this object's own position. A root with children A and B,
    // where A has a child C, is listed as root, A, C, B with parents -1, 0, 1, 0.
    const auto index = static_cast<int>(sources.size());
    sources.push_back(std::move(source));
    const Transform* transform = object.transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        const GameObject* child = transform->GetChild(i)->gameObject();
        Collect(*child, index, path.empty() ? child->name() : path + "/" + child->name(), sources);
    }
}

} // namespace

GameObject* InstantiateTemplate(const Template* original, const Placement& placement) {
    if (original == nullptr) {
        ThrowNullOriginal();
    }
    const std::vector<TemplateNode>& nodes = original->nodes();
    // Node 0 is the root, so the template must have at least one node.
    const TemplateNode& top = nodes.front();
    GameObject* root = GameObject::Create(top.name + kCloneSuffix);
    // Done before any component is added, so that none wakes with unfilled fields.
    root->SetActive(false);
    // Read again after activation, when waking code may have destroyed the root.
    const Ref<GameObject> handle(root);
    try {
        // Both lists run parallel to nodes: objects[i] and components[i][k] belong to nodes[i] and
        // its k-th component.
        std::vector<GameObject*> objects(nodes.size(), nullptr);
        std::vector<std::vector<Component*>> components(nodes.size());
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const TemplateNode& node = nodes[i];
            GameObject* object =
                i == 0 ? root
                       : CreateChild(node.name, *objects[static_cast<std::size_t>(node.parent)], node.active,
                                     node.localPosition, node.localRotation, node.localScale);
            object->SetLayer(node.layer);
            object->SetTag(node.tag);
            objects[i] = object;
        }
        // A template's root has no parent, so its local pose also serves as the world pose.
        Place(*root, placement,
              {top.localPosition, top.localRotation, top.localScale, top.localPosition, top.localRotation,
               top.localScale});
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            for (const TemplateComponent& part : nodes[i].components) {
                components[i].push_back(AddClonedComponent(*part.type, *objects[i], part.enabled));
            }
        }
        TemplateScope scope(*original, objects, components);
        TemplateAssets assets(*original);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            for (std::size_t k = 0; k < nodes[i].components.size(); ++k) {
                const TemplateComponent& part = nodes[i].components[k];
                // A reader for each component, so an error names that component's place in the
                // file, followed by ".fields".
                ContentReader reader(original->file(), part.location + ".fields", &scope, &assets);
                part.type->operations().readFields(*components[i][k], *part.fields, reader);
            }
        }
    } catch (...) {
        Object::DestroyImmediate(handle.Get());
        throw;
    }
    if (top.active) {
        root->SetActive(true);
    }
    return handle.Get();
}

Object* InstantiateObject(const GameObject* original, const Placement& placement, const Object* wanted) {
    if (original == nullptr) {
        ThrowNullOriginal();
    }
    // Everything is read first: the checks fail before anything exists, and an original that is also the
    // parent is copied as it was.
    std::vector<SourceObject> sources;
    // Throws on an unregistered component type, at which point there is no clone to clean up.
    Collect(*original, -1, "", sources);
    const Transform& originalTransform = *original->transform();
    const Pose pose{originalTransform.localPosition(), originalTransform.localRotation(),
                    originalTransform.localScale(),    originalTransform.position(),
                    originalTransform.rotation(),      originalTransform.lossyScale()};

    GameObject* root = GameObject::Create(original->name() + kCloneSuffix);
    root->SetActive(false);
    const Ref<GameObject> handle(root);
    // Separate from the root's handle, because waking code may destroy the wanted component and
    // leave the root alive.
    Ref<Object> result;
    try {
        CloneMap clones;
        std::vector<GameObject*> objects(sources.size(), nullptr);
        for (std::size_t i = 0; i < sources.size(); ++i) {
            const GameObject& source = *sources[i].object;
            const Transform& transform = *source.transform();
            GameObject* object = i == 0
                                     ? root
                                     : CreateChild(source.name(), *objects[static_cast<std::size_t>(sources[i].parent)],
                                                   source.activeSelf(), transform.localPosition(),
                                                   transform.localRotation(), transform.localScale());
            object->SetLayer(source.layer());
            object->SetTag(source.tag());
            objects[i] = object;
            // The game object and its Transform are entered here because Collect leaves Transforms
            // out of the component list; without the second entry, references to a Transform could
            // not be remapped.
            clones[&source] = object;
            clones[&transform] = object->transform();
        }
        Place(*root, placement, pose);
        std::vector<std::pair<const Component*, Component*>> pairs;
        for (std::size_t i = 0; i < sources.size(); ++i) {
            for (const auto& [component, type] : sources[i].components) {
                const auto* behaviour = dynamic_cast<const Behaviour*>(component);
                // Components that are not behaviours have no enabled flag and count as enabled,
                // which keeps the cast in AddClonedComponent valid.
                Component* clone = AddClonedComponent(*type, *objects[i], behaviour == nullptr || behaviour->enabled());
                clones[component] = clone;
                pairs.emplace_back(component, clone);
            }
        }
        // The map is complete by now. If a root component refers to one on a child, copying inside
        // the loop above would not yet find the child's clone.
        for (const auto& [component, clone] : pairs) {
            // This lookup succeeds because Collect has already refused any component whose type is
            // not registered.
            ComponentRegistry::Find(typeid(*component))->operations().copyFields(*component, *clone, clones);
        }
        // Without a wanted object the original itself is looked up, which gives the clone's root.
        // An object outside the copied tree has no entry and gives null.
        const auto found = clones.find(wanted != nullptr ? wanted : original);
        result = found != clones.end() ? found->second : nullptr;
    } catch (...) {
        Object::DestroyImmediate(handle.Get());
        throw;
    }
    // Tests the original's own flag, not whether its parents are active. The clone's root was
    // forced inactive, so an inactive original simply leaves it that way.
    if (original->activeSelf()) {
        root->SetActive(true);
    }
    return result.Get();
}

} // namespace Engine::Detail
