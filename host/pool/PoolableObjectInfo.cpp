/*
 * Returning a copy uses the pool reference as it stands; here only CheckPool, which GetPool also
 * runs, fills an empty one from the manager, and the answer is kept for later calls.
 */
#include "host/pool/PoolableObjectInfo.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "host/pool/ObjectPool.h"
#include "host/pool/PoolManager.h"

BRINDLE_COMPONENT(PoolableObjectInfo);

void PoolableObjectInfo::ReturnToPool() {
    ObjectPool* pool = poolReference.Get();
    if (pool != nullptr && !inPool) {
        pool->Push(gameObject());
    }
}

ObjectPool* PoolableObjectInfo::GetPool() {
    CheckPool();
    return poolReference.Get();
}

void PoolableObjectInfo::CheckPool() {
    if (!poolReference) {
        poolReference = PoolManager::Instance()->PoolForObject(gameObject());
    }
}
