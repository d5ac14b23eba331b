#pragma once
// PoolableObjectInfo: marks a copy as belonging to an ObjectPool. A pooled copy is either active and out of its
// pool (inPool false) or deactivated on its pool's stack (inPool true).
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

class ObjectPool;

class PoolableObjectInfo final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(PoolableObjectInfo)

    // The pool the copy belongs to (none until it is known).
    Engine::Ref<ObjectPool> poolReference;
    bool inPool = false;

    // Settings of the editor that no operation reads.
    float distanceToPutToPoolX = 0.0F;
    float distanceToPutToPoolRightX = 0.0F;
    float distanceToPutToPoolY = 0.0F;
    float distanceToPutToPoolZ = -30.0F;
    bool checkX = false;
    bool checkRightX = false;
    bool checkY = false;
    bool checkZ = true;
    bool isDisappearDistanceZFixed = false;
    bool checkLifeTime = false;
    float lifeTime = 0.0F;
    float lifeTimeCounter = 0.0F;

    // Parks the copy in its pool when it has one and is not in it already; otherwise does nothing.
    void ReturnToPool();
    // The pool, found first when it is not known (CheckPool).
    ObjectPool* GetPool();
    // When the pool is not known, it becomes PoolManager::Instance()->PoolForObject of this copy's own object.
    void CheckPool();
    // The copy's transform.
    Engine::Transform* CachedTransform() const { return transform(); }

    BRINDLE_FIELDS(PoolableObjectInfo, BRINDLE_FIELD(poolReference), BRINDLE_FIELD(inPool),
                   BRINDLE_FIELD(distanceToPutToPoolX), BRINDLE_FIELD(distanceToPutToPoolRightX),
                   BRINDLE_FIELD(distanceToPutToPoolY), BRINDLE_FIELD(distanceToPutToPoolZ), BRINDLE_FIELD(checkX),
                   BRINDLE_FIELD(checkRightX), BRINDLE_FIELD(checkY), BRINDLE_FIELD(checkZ),
                   BRINDLE_FIELD(isDisappearDistanceZFixed), BRINDLE_FIELD(checkLifeTime), BRINDLE_FIELD(lifeTime),
                   BRINDLE_FIELD(lifeTimeCounter))
};
BRINDLE_TYPE(PoolableObjectInfo, "", "PoolableObjectInfo");
