/*
 * Keeps track of the object pools and finds or makes the one for a template. One manager is the
 * instance, held in a static reference that Awake sets and OnDestroy clears. pools_ lists the
 * pools known, while poolMap_ leads from a template's instance ID to one pool; Awake rebuilds both
 * from the child pools, and PoolForObject adds to both when a lookup finds none.
 */
#include "host/pool/PoolManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/math/Vector3.h"
#include "host/pool/ObjectPool.h"

#include <algorithm>

BRINDLE_COMPONENT(PoolManager);

namespace {

// The manager that woke first and is not destroyed.
Engine::Ref<PoolManager>& Current() {
    static Engine::Ref<PoolManager> current;
    return current;
}

} // namespace

PoolManager* PoolManager::InstanceIfExist() {
    return Current().Get();
}

PoolManager* PoolManager::Instance() {
    if (PoolManager* manager = InstanceIfExist()) {
        return manager;
    }
    Engine::GameObject* object = Engine::GameObject::Create("PoolManager");
    PoolManager* manager = object->AddComponent<PoolManager>();
    // A manager that woke while another was the instance (not possible here, the instance being none) or that
    // destroyed itself at once: the one registered, if any, answers.
    return InstanceIfExist() != nullptr ? InstanceIfExist() : manager;
}

void PoolManager::Awake() {
    if (InstanceIfExist() == nullptr) {
        Current() = this;
    } else if (InstanceIfExist() != this) {
        Engine::Debug::LogWarning("More than one PoolManager woke; the first one stays the instance.", this);
    }
    pools_.clear();
    poolMap_.clear();
    for (ObjectPool* pool : GetComponentsInChildren<ObjectPool>()) {
        Register(pool);
    }
}

void PoolManager::OnDestroy() {
    // The end of a second manager must not clear the reference to the first.
    if (Current().Get() == this) {
        Current() = nullptr;
    }
}

void PoolManager::Register(ObjectPool* pool) {
    // Listed before the template check, so a pool without a template or with a duplicate one shows
    // in Pools() though FindPool cannot reach it.
    pools_.emplace_back(pool);
    const Engine::GameObject* objectTemplate = pool->template_.Get();
    if (objectTemplate == nullptr) {
        Engine::Debug::LogError("ObjectPool has no object template: " + pool->gameObject()->name(), pool);
        return;
    }
    const auto [entry, added] = poolMap_.try_emplace(objectTemplate->GetInstanceID(), pool);
    if (!added) {
        Engine::Debug::LogError("Duplicate : " + objectTemplate->name(), pool);
    }
}

Engine::Transform* PoolManager::PoolObjectsRoot() {
    if (Engine::Transform* root = poolObjectsRoot_.Get()) {
        return root;
    }
    Engine::Transform* root = Engine::GameObject::Create("PoolObjectsRoot")->transform();
    poolObjectsRoot_ = root;
    return root;
}

ObjectPool* PoolManager::FindPool(const Engine::GameObject* objectTemplate) const {
    if (objectTemplate == nullptr) {
        return nullptr;
    }
    const auto found = poolMap_.find(objectTemplate->GetInstanceID());
    return found != poolMap_.end() ? found->second.Get() : nullptr;
}

ObjectPool* PoolManager::PoolForObject(Engine::GameObject* objectTemplate) {
    if (ObjectPool* pool = FindPool(objectTemplate)) {
        return pool;
    }
    if (objectTemplate == nullptr) {
        throw Runtime::ArgumentNullError("template");
    }
    Engine::GameObject* object = Engine::GameObject::Create(objectTemplate->name() + "Pool");
    object->transform()->SetPosition(Engine::Vector3{});
    object->transform()->SetParent(transform());
    ObjectPool* pool = object->AddComponent<ObjectPool>();
    pool->template_ = objectTemplate;
    // The new pool starts with nothing parked, as preInstantiateCount stays 0, so without this its
    // first Pop would give none.
    pool->autoExtend = true;
    pools_.emplace_back(pool);
    // Plain assignment, not try_emplace: the ID may still have an entry whose pool was destroyed,
    // which FindPool reports as none, and that entry has to be replaced.
    poolMap_[objectTemplate->GetInstanceID()] = pool;
    return pool;
}

void PoolManager::RemoveObjectPool(ObjectPool* pool) {
    const Engine::Ref<ObjectPool> handle(pool);
    const auto found = std::find(pools_.begin(), pools_.end(), handle);
    if (pool == nullptr || found == pools_.end()) {
        return;
    }
    pools_.erase(found);
    // Searched by pool rather than by template ID, since template_ is public and may have changed
    // after registration. One match at most: a pool is entered under one ID, and a duplicate has
    // no entry.
    for (auto entry = poolMap_.begin(); entry != poolMap_.end(); ++entry) {
        if (entry->second == handle) {
            poolMap_.erase(entry);
            break;
        }
    }
}

std::vector<ObjectPool*> PoolManager::Pools() const {
    std::vector<ObjectPool*> live;
    for (const auto& pool : pools_) {
        // A pool's destruction does not take it out of pools_, so dead entries are passed over
        // here.
        if (ObjectPool* object = pool.Get()) {
            live.push_back(object);
        }
    }
    return live;
}
