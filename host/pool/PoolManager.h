#pragma once
// PoolManager: the single manager of the object pools, one ObjectPool per object template, keyed by the
// template's instance id. Its pools are children of its own object.
//
// Instance() is the live manager, or a new scene object named "PoolManager" with a new PoolManager component.
// The first manager that wakes is the instance until it is destroyed; a second one logs a warning and stays out.
// When it wakes, the manager collects the active ObjectPool components on its object and its children: one without
// a template logs the error "ObjectPool has no object template: <pool name>", a second pool of a template already
// taken logs "Duplicate : <template name>" and only the first serves.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class ObjectPool;

class PoolManager final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(PoolManager)

    // The live manager, made on demand.
    static PoolManager* Instance();
    // The live manager, or none.
    static PoolManager* InstanceIfExist();

    // The transform under which pools without a Parent park their copies: a scene object "PoolObjectsRoot",
    // made on first use.
    Engine::Transform* PoolObjectsRoot();
    // The pool of `objectTemplate`, or none.
    ObjectPool* FindPool(const Engine::GameObject* objectTemplate) const;
    // The pool of `objectTemplate`, made when there is none: a scene object named after the template with "Pool"
    // appended, at the world origin under the manager, with an ObjectPool of that template that extends itself.
    ObjectPool* PoolForObject(Engine::GameObject* objectTemplate);
    // Forgets `pool` (its object stays).
    void RemoveObjectPool(ObjectPool* pool);
    // The pools, in the order they were registered.
    std::vector<ObjectPool*> Pools() const;

    BRINDLE_FIELDS(PoolManager)

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Register(ObjectPool* pool);

    std::vector<Engine::Ref<ObjectPool>> pools_;
    std::unordered_map<std::int32_t, Engine::Ref<ObjectPool>> poolMap_;
    Engine::Ref<Engine::Transform> poolObjectsRoot_;
};
BRINDLE_TYPE(PoolManager, "", "PoolManager");
