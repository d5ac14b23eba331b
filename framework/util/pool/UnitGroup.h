#pragma once
// UnitGroup: the units of one pool made from one template: the idle ones in the order of their return (the first
// returned is the first reused) and the ones in use. Scene units are copies of the template (a live game object or
// a template asset); any other type of unit is made with its default constructor.
//
// A scene unit can die while pooled (a scene load destroys what hung under the pool's anchors): TakeUnit skips
// such units and forgets them, so it never hands out a destroyed object.
//
// Thread: the main thread only.

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/util/pool/PoolUnit.h"

#include <deque>
#include <memory>
#include <type_traits>
#include <vector>

namespace Modules::General::Pool {

class Pool;

class UnitGroup {
public:
    explicit UnitGroup(Pool& pool) : pool_(pool) {}
    UnitGroup(const UnitGroup&) = delete;
    UnitGroup& operator=(const UnitGroup&) = delete;

    // Sets the template once: a component gives its game object. A second template is refused with the error
    // "You can't reset the template!" in the engine's log.
    void SetTemplate(Engine::GameObject* newTemplate);
    void SetTemplate(Engine::Component* newTemplate);
    void SetTemplate(std::shared_ptr<Engine::Template> newTemplate);

    // The first live idle unit (dead ones are forgotten on the way), else a new one; in use from now on. nullptr
    // when no unit can be made.
    template <class T> T* TakeUnit() {
        PoolUnit* unit = TakeLiveIdleUnit();
        if (unit == nullptr) {
            unit = CreateNewUnit<T>();
            if (unit == nullptr) {
                return nullptr;
            }
        }
        workList.push_back(unit);
        unit->State = PoolUnitStateType::Work;
        OnTookUnit(*unit);
        return unit->TargetAs<T>();
    }

    // Parks a unit in use: nothing for a missing unit or one that is not in use.
    void RestoreUnit(PoolUnit* unit);

    // A new unit for a T (see the header), entered with the pool; nullptr when none can be made (no live template,
    // no T on the copy: the copy is destroyed again).
    template <class T> PoolUnit* CreateNewUnit() {
        std::unique_ptr<PoolUnit> unit;
        if constexpr (std::is_same_v<T, Engine::GameObject> || std::is_base_of_v<Engine::Component, T>) {
            Engine::GameObject* copy = CopyTemplate();
            if (copy == nullptr) {
                return nullptr;
            }
            if constexpr (std::is_same_v<T, Engine::GameObject>) {
                unit = PoolUnit::ForSceneObject<T>(copy);
            } else {
                T* component = copy->GetComponent<T>();
                if (component == nullptr) {
                    Engine::Object::Destroy(copy);
                    return nullptr;
                }
                unit = PoolUnit::ForSceneObject<T>(component);
            }
        } else {
            static_assert(std::is_default_constructible_v<T>, "a plain pooled type needs a default constructor");
            unit = PoolUnit::ForPlainObject<T>(std::make_shared<T>());
        }
        return Enter(std::move(unit));
    }

    const std::deque<PoolUnit*>& IdleList() const noexcept { return idleList; }
    const std::vector<PoolUnit*>& WorkList() const noexcept { return workList; }

    // Forgets a dead unit: out of the lists and the pool's marks, and freed.
    void Forget(PoolUnit* unit);

private:
    PoolUnit* TakeLiveIdleUnit();
    Engine::GameObject* CopyTemplate() const;
    PoolUnit* Enter(std::unique_ptr<PoolUnit> unit);
    void OnTookUnit(PoolUnit& unit);
    bool HasTemplate() const { return templateSet_; }

    Pool& pool_;
    std::deque<PoolUnit*> idleList;
    std::vector<PoolUnit*> workList;
    std::vector<std::unique_ptr<PoolUnit>> units_;
    Engine::Ref<Engine::GameObject> liveTemplate_;
    std::shared_ptr<Engine::Template> assetTemplate_;
    bool templateSet_ = false;
};

} // namespace Modules::General::Pool
