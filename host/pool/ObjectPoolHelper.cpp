/*
 * Gives callers a copy of a template and takes it back, through a pool where there is one. Clone
 * falls back to a plain Instantiate when the pool path gives nothing, and ReturnToPool decides by
 * the object's PoolableObjectInfo.
 */
#include "host/pool/ObjectPoolHelper.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "host/pool/PoolManager.h"
#include "host/pool/PoolableObjectInfo.h"
#include "runtime/Errors.h"

Engine::GameObject* ObjectPoolHelper::Clone(Engine::GameObject* objectTemplate, bool autocreatepool,
                                            const ObjectPool::PreAction& preAction) {
    if (objectTemplate == nullptr) {
        throw Runtime::ArgumentNullError("template");
    }
    Engine::GameObject* result = nullptr;
    if (Engine::Application::isPlaying()) {
        ObjectPool* pool = nullptr;
        // A template with its own mark settles the choice: autocreatepool is not looked at, even
        // if GetPool gives none.
        if (PoolableObjectInfo* info = objectTemplate->GetComponent<PoolableObjectInfo>()) {
            pool = info->GetPool();
        } else if (autocreatepool) {
            pool = PoolManager::Instance()->PoolForObject(objectTemplate);
        }
        if (pool != nullptr) {
            result = pool->Pop(preAction);
        }
    }
    // An empty pool with autoExtend off also ends here, so its size does not limit how many
    // objects callers get.
    if (result == nullptr) {
        result = Engine::Instantiate(objectTemplate);
        if (result != nullptr) {
            result->SetName(objectTemplate->name());
        }
    }
    return result;
}

void ObjectPoolHelper::ReturnToPool(Engine::GameObject* go) {
    if (go == nullptr) {
        return;
    }
    if (PoolableObjectInfo* info = go->GetComponent<PoolableObjectInfo>()) {
        info->ReturnToPool();
    } else {
        Engine::Object::Destroy(go);
    }
}
