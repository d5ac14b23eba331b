/*
 * Keeps the single manager in a function-local slot and builds the named pools and the pair of
 * scene anchors on demand. The map owns the pools, so a Pool reference stays valid until Reset
 * frees the manager. Both anchor getters first run EnsureAnchors, which remakes the root and its
 * two children together as soon as one of them has died, so ask for an anchor again after a scene
 * load instead of keeping the pointer.
 */
#include "framework/util/pool/PoolManager.h"

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace Modules::General::Pool {

namespace {

std::unique_ptr<PoolManager>& Slot() {
    static std::unique_ptr<PoolManager> instance;
    return instance;
}

Engine::Transform* MakeAnchor(const char* name, Engine::Transform* parent) {
    Engine::GameObject* anchor = Engine::GameObject::Create(name);
    Engine::Transform* transform = anchor->transform();
    transform->SetParent(parent, false);
    transform->SetLocalPosition(Engine::Vector3::zero);
    transform->SetLocalRotation(Engine::Quaternion::identity);
    transform->SetLocalScale(Engine::Vector3::one);
    return transform;
}

} // namespace

PoolManager& PoolManager::Instance() {
    std::unique_ptr<PoolManager>& instance = Slot();
    if (instance == nullptr) {
        instance.reset(new PoolManager());
    }
    return *instance;
}

void PoolManager::Reset() {
    Slot().reset();
}

Pool& PoolManager::DefaultPool() {
    if (defaultPool == nullptr) {
        defaultPool = &MakePool("Pool");
    }
    return *defaultPool;
}

Pool& PoolManager::MakePool(const std::string& poolName) {
    // For a new name operator[] inserts a null entry, which the check below fills; a known name
    // gives back the same pool.
    std::unique_ptr<Pool>& pool = pools[poolName];
    if (pool == nullptr) {
        pool = std::make_unique<Pool>(*this);
    }
    return *pool;
}

Engine::Transform* PoolManager::WorkAnchor() {
    EnsureAnchors();
    return workAnchor_.Get();
}

Engine::Transform* PoolManager::IdleAnchor() {
    EnsureAnchors();
    return idleAnchor_.Get();
}

void PoolManager::EnsureAnchors() {
    if (root_ && workAnchor_ && idleAnchor_) {
        return;
    }
    // The root can still be alive when just one child has died; destroying it first avoids leaving
    // a second "PoolManager" object in the scene.
    if (Engine::GameObject* old = root_.Get()) {
        Engine::Object::Destroy(old);
    }
    Engine::GameObject* root = Engine::GameObject::Create("PoolManager");
    root_ = root;
    workAnchor_ = MakeAnchor("Work", root->transform());
    Engine::Transform* idle = MakeAnchor("Idle", root->transform());
    idle->gameObject()->SetActive(false);
    idleAnchor_ = idle;
}

} // namespace Modules::General::Pool
