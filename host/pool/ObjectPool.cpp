/*
 * Parks deactivated scene objects on a stack and hands them out again, copying a template when
 * none is left and extending is allowed. Push and Pop mirror each other around PushObject and
 * PopObject, which touch the stack alone. The inPool flag on an object's PoolableObjectInfo ties
 * the two together by telling whether it is parked.
 */
#include "host/pool/ObjectPool.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "host/pool/IPoolCallback.h"
#include "host/pool/PoolManager.h"
#include "host/pool/PoolableObjectInfo.h"
#include "runtime/Errors.h"

BRINDLE_COMPONENT(ObjectPool);

namespace {

// The copy's mark, added to an object pushed that is no pool's copy yet.
PoolableObjectInfo& InfoOf(Engine::GameObject& go, ObjectPool& pool) {
    if (PoolableObjectInfo* info = go.GetComponent<PoolableObjectInfo>()) {
        return *info;
    }
    PoolableObjectInfo* info = go.AddComponent<PoolableObjectInfo>();
    if (info == nullptr) {
        throw Runtime::InvalidOperationError("The pooled object destroyed its PoolableObjectInfo as it woke.");
    }
    info->poolReference = &pool;
    return *info;
}

} // namespace

void ObjectPool::Start() {
    // Set before the loop, because Push reads Parent and without one would put these copies under
    // the manager's root.
    Parent = transform();
    for (int i = 0; i < preInstantiateCount; ++i) {
        Push(CreateNewObject());
    }
}

void ObjectPool::Push(Engine::GameObject* go) {
    if (go == nullptr) {
        throw Runtime::ArgumentNullError("go");
    }
    PoolableObjectInfo& info = InfoOf(*go, *this);
    // Parked already: a second push would put the copy on the stack twice and hand it out twice.
    if (info.inPool) {
        return;
    }
    // Set before the callbacks run, so one that pushes the same object again returns at the check
    // above.
    info.inPool = true;
    PushObject(go);

    // Both rounds come before SetActive(false), since the search through the children passes over
    // inactive ones.
    for (IPoolCallback* callback : go->GetComponentsInChildren<IPoolCallback>()) {
        callback->OnReturnToPool();
    }
    for (IPoolCallback* callback : go->GetComponents<IPoolCallback>()) {
        callback->OnPush();
    }

    go->transform()->SetPosition(GO_POOL_POSITION);
    Engine::Transform* parent = Parent.Get();
    go->transform()->SetParent(parent != nullptr ? parent : PoolManager::Instance()->PoolObjectsRoot());
    go->SetActive(false);
    currentCount = GetObjectsCount();
}

Engine::GameObject* ObjectPool::Pop(const PreAction& preAction) {
    Engine::GameObject* go = PopObject();
    if (go == nullptr) {
        if (!autoExtend) {
            currentCount = GetObjectsCount();
            return nullptr;
        }
        go = CreateNewObject();
    }
    go->SetActive(true);
    // Cleared before preAction and the callbacks; with the flag left on, a later Push would return
    // early and the copy would not go back on the stack.
    InfoOf(*go, *this).inPool = false;
    if (preAction) {
        preAction(go);
    }

    for (IPoolCallback* callback : go->GetComponentsInChildren<IPoolCallback>()) {
        callback->OnCreateFromPool();
    }
    for (IPoolCallback* callback : go->GetComponents<IPoolCallback>()) {
        callback->OnPop();
    }
    currentCount = GetObjectsCount();
    return go;
}

int ObjectPool::GetObjectsCount() const {
    return static_cast<int>(stack_.size());
}

void ObjectPool::PushObject(Engine::GameObject* go) {
    stack_.emplace_back(go);
}

Engine::GameObject* ObjectPool::PopObject() {
    // Destroyed copies are dropped on the way: with a live A below a destroyed B, B is discarded,
    // A is returned and the count falls from 2 to 0.
    while (!stack_.empty()) {
        Engine::GameObject* go = stack_.back().Get();
        stack_.pop_back();
        if (go != nullptr && !go->IsDestroying()) {
            return go;
        }
    }
    return nullptr;
}

Engine::GameObject* ObjectPool::CreateNewObject() {
    const Engine::GameObject* original = template_.Get();
    if (original == nullptr) {
        throw Runtime::InvalidOperationError("The pool has no object template: " + gameObject()->name());
    }
    Engine::GameObject* copy = Engine::Instantiate(original);
    if (copy == nullptr) {
        throw Runtime::InvalidOperationError("The copy of " + original->name() + " destroyed itself as it woke.");
    }
    copy->SetName(original->name());
    // InfoOf leaves the pool of a mark the copy already has as it is, so the reference is set here
    // to cover that case too.
    InfoOf(*copy, *this).poolReference = this;
    return copy;
}
