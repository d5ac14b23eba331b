#pragma once
// An older pool of scene objects, part of the toolkit's obsolete module, in no namespace: PoolManager keeps one
// ObjectPool per object template, each pool keeps deactivated copies of its template on a stack,
// PoolableObjectInfo marks a copy as belonging to a pool, IPoolCallback lets components of a pooled object hear
// the pool, and ObjectPoolHelper (this header) offers the two entry calls. Nothing in the system calls it; it is
// separate from the framework's pool.
//
//     GameObject* bullet = ObjectPoolHelper::Clone(bulletTemplate, true);
//     ...
//     ObjectPoolHelper::ReturnToPool(bullet);
//
// Thread: the main thread only.

#include "engine/core/GameObject.h"
#include "host/pool/ObjectPool.h"

class ObjectPoolHelper {
public:
    ObjectPoolHelper() = delete;

    // While the application plays: the pool of the template's PoolableObjectInfo, or, for a template without one,
    // the manager's pool of it when `autocreatepool` (made on demand), or no pool; with a pool, its Pop. When that
    // gives nothing (not playing, no pool, an empty pool that does not extend itself), a plain copy of the
    // template named as the template, without a preAction call.
    static Engine::GameObject* Clone(Engine::GameObject* objectTemplate, bool autocreatepool = false,
                                     const ObjectPool::PreAction& preAction = nullptr);
    // A pooled copy goes back to its pool (PoolableObjectInfo::ReturnToPool); any other object is destroyed.
    static void ReturnToPool(Engine::GameObject* go);
};
