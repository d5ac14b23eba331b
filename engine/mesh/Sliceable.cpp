/*
 * Splits an object's meshes along a plane, keeping one half on the object and giving the other to
 * a new one. Slice first splits the meshes into scratch buffers and records each hit as a Cut, so
 * a plane that misses leaves the object untouched. Only then does MakePositive build the second
 * object, and its CloneMap leads from each original filter and renderer to the copy. Listeners,
 * hook and callback run last, because they may destroy what the slice works on.
 */
#include "engine/mesh/Sliceable.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/World.h"
#include "engine/mesh/ISliceListener.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

#include <typeinfo>

namespace Engine {
namespace {

// One splitter and its buffers for every slice: slicing happens on the main thread only, one slice at a time
// (a slice inside a listener of another gets buffers of its own).
struct Scratch {
    PlaneSplitter splitter;
    std::vector<MeshSplit> splits;
    bool busy = false;
};

Scratch& SharedScratch() {
    static Scratch scratch;
    return scratch;
}

struct Cut {
    MeshFilter* filter;
    Renderer* renderer;
    bool addCapMaterial;
    std::size_t split;
};

// The new object beside the sliced one, with copies of its components but the colliders, left inactive.
GameObject* MakePositive(GameObject& object, CloneMap& clones) {
    GameObject* positive = GameObject::Create(object.name());
    positive->SetActive(false);
    positive->SetLayer(object.layer());
    positive->SetTag(object.tag());
    Transform& from = *object.transform();
    Transform& to = *positive->transform();
    to.SetParent(from.parent(), false);
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());
    clones.emplace(&object, positive);
    clones.emplace(&from, &to);
    // Copies are added in one pass and filled in a second: a field may refer to a component
    // further down the list, whose copy must already be in clones when copyFields runs.
    std::vector<std::pair<const Component*, const ComponentType*>> copied;
    for (Component* component : object.GetComponents<Component>()) {
        if (dynamic_cast<Transform*>(component) != nullptr || dynamic_cast<Collider*>(component) != nullptr) {
            continue;
        }
        const ComponentType* type = ComponentRegistry::Find(typeid(*component));
        if (type == nullptr) {
            continue;
        }
        Component* copy = type->operations().add(*positive);
        clones.emplace(component, copy);
        copied.emplace_back(component, type);
    }
    for (const auto& [source, type] : copied) {
        Component* copy = static_cast<Component*>(clones.at(source));
        type->operations().copyFields(*source, *copy, clones);
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(source)) {
            static_cast<Behaviour*>(copy)->SetEnabled(behaviour->enabled());
        }
    }
    return positive;
}

} // namespace

SliceData Sliceable::GetSliceData(const Plane& worldPlane) {
    SliceData data;
    data.plane = worldPlane;
    data.cutter = std::make_shared<ColliderCutter>(*gameObject(), worldPlane);
    return data;
}

void Sliceable::Slice(const Plane& worldPlane, const Callback& callback) {
    Detail::World& world = Detail::World::Get();
    // Keeps this component's memory while a listener or the callback destroys it.
    const Detail::World::Pin pin(world);
    const Ref<Sliceable> self = this;
    GameObject& object = *gameObject();
    const SliceData data = GetSliceData(worldPlane);
    // Uses data.plane rather than worldPlane, since an override of GetSliceData may have changed
    // it.
    const Plane local = PlaneSplitter::ToLocal(data.plane, object.transform()->localToWorldMatrix());

    Scratch& shared = SharedScratch();
    Scratch own;
    Scratch& scratch = shared.busy ? own : shared;
    scratch.busy = true;
    // Clears the flag on every way out, exceptions included. It stays set through the callback, so
    // a slice started there also works in buffers of its own.
    struct Release {
        Scratch& scratch;
        ~Release() { scratch.busy = false; }
    } release{scratch};

    std::vector<Cut> cuts;
    for (MeshFilter* filter : object.GetComponents<MeshFilter>()) {
        const Mesh* mesh = filter->sharedMesh().get();
        if (mesh == nullptr) {
            continue;
        }
        Renderer* renderer = object.GetComponent<Renderer>();
        int capIndex = mesh->subMeshCount();
        bool addCapMaterial = false;
        if (renderer != nullptr) {
            const auto& materials = renderer->sharedMaterials();
            // The last sub-mesh takes the caps only when materials and sub-meshes match in number
            // and the last material is the cap material. With 2 of each, capIndex is 1, the
            // existing cap sub-mesh; with 1 sub-mesh under another material it is also 1, but that
            // names a new sub-mesh.
            const bool reuse = !materials.empty() && static_cast<int>(materials.size()) == mesh->subMeshCount() &&
                               materials.back() == capMaterial_;
            capIndex = reuse ? mesh->subMeshCount() - 1 : mesh->subMeshCount();
            addCapMaterial = !reuse;
        } else if (mesh->subMeshCount() > 1) {
            // With no renderer there is no material to compare, so the last of several sub-meshes
            // is taken as the cap one.
            capIndex = mesh->subMeshCount() - 1;
        }
        if (scratch.splits.size() <= cuts.size()) {
            scratch.splits.resize(cuts.size() + 1);
        }
        if (scratch.splitter.Split(*mesh, local, capIndex, scratch.splits[cuts.size()])) {
            cuts.push_back({filter, renderer, addCapMaterial, cuts.size()});
        }
    }

    SliceResult result;
    if (!cuts.empty()) {
        result.cut = true;
        CloneMap clones;
        GameObject* positive = MakePositive(object, clones);
        for (const Cut& cut : cuts) {
            MeshSplit& split = scratch.splits[cut.split];
            auto* positiveFilter =
                static_cast<MeshFilter*>(clones.count(cut.filter) != 0 ? clones.at(cut.filter) : nullptr);
            const std::string name = cut.filter->sharedMesh()->name();
            // Null when the filter has no copy. This step comes before the use_count test: if the
            // copied fields made the new filter hold the original mesh too, that reference must go
            // before the count can be 1.
            if (positiveFilter != nullptr) {
                auto mesh = std::make_shared<Mesh>(name);
                mesh->SwapMeshData(split.positive);
                positiveFilter->SetSharedMesh(std::move(mesh));
            }
            // A mesh only this filter holds is changed in place (its old arrays become the next slice's scratch);
            // one that is shared stays as it is.
            if (cut.filter->sharedMesh().use_count() == 1) {
                cut.filter->sharedMesh()->SwapMeshData(split.negative);
            } else {
                auto mesh = std::make_shared<Mesh>(name);
                mesh->SwapMeshData(split.negative);
                cut.filter->SetSharedMesh(std::move(mesh));
            }
            if (cut.addCapMaterial) {
                for (Renderer* renderer :
                     {cut.renderer,
                      static_cast<Renderer*>(clones.count(cut.renderer) != 0 ? clones.at(cut.renderer) : nullptr)}) {
                    if (renderer != nullptr) {
                        auto materials = renderer->sharedMaterials();
                        // The mesh already includes its cap sub-mesh here, so one less than its
                        // count is the number of materials before the cap. With 3 sub-meshes and 1
                        // material, the list grows to 2 with a null entry, then the cap material
                        // lands at index 2.
                        materials.resize(static_cast<std::size_t>(cut.filter->sharedMesh()->subMeshCount()) - 1);
                        materials.push_back(capMaterial_);
                        renderer->SetSharedMaterials(std::move(materials));
                    }
                }
            }
            result.meshes.push_back(
                {cut.filter, positiveFilter, std::move(split.negativeLoops), std::move(split.positiveLoops)});
        }
        if (data.cutter) {
            data.cutter->Cut(positive);
        }
        positive->SetActive(object.activeSelf());
        result.negative = &object;
        result.positive = positive;

        // Held as Refs because a listener may destroy another one or the sliced object; both are
        // looked up again before each call.
        std::vector<Ref<ISliceListener>> listeners;
        for (ISliceListener* listener : object.GetComponents<ISliceListener>()) {
            listeners.emplace_back(listener);
        }
        for (const Ref<ISliceListener>& listener : listeners) {
            ISliceListener* target = listener.Get();
            GameObject* negative = result.negative.Get();
            if (target == nullptr || negative == nullptr) {
                continue;
            }
            Guard::Call(dynamic_cast<const Object*>(target),
                        [&] { target->OnSliced(*negative, *negative, result.positive.Get()); });
        }
    }
    // Reached even when nothing was cut. The hook needs this component alive, while the callback
    // runs even if a listener has destroyed it.
    if (self) {
        Guard::Call(this, [this, &result] { OnAfterSlice(result); });
    }
    if (callback) {
        callback(result);
    }
}

} // namespace Engine
