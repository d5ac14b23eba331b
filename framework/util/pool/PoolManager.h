#pragma once
// PoolManager: the pools of reusable objects, by name, with the default pool "Pool", and the two anchor objects
// the pooled scene objects hang under: a scene object "PoolManager" with the children "Work" and "Idle" (inactive).
//
// The anchors belong to the active scene and go with it at a scene load, taking the pooled objects under them
// along. They are made again when next needed, and the pools forget the units that died, so that after a load
// taking from a pool gives a new live copy.
//
// Thread: the main thread only; the anchors need a running Loop.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/util/pool/Pool.h"

#include <map>
#include <memory>
#include <string>

namespace Modules::General::Pool {

class PoolManager {
public:
    // The one manager, made on first use.
    static PoolManager& Instance();
    // Forgets every pool and the anchors (tests, a new engine run).
    static void Reset();

    // The pool named "Pool".
    Pool& DefaultPool();
    // The pool of that name, made when missing.
    Pool& MakePool(const std::string& poolName);

    Engine::Transform* WorkAnchor();
    Engine::Transform* IdleAnchor();

private:
    PoolManager() = default;
    void EnsureAnchors();

    std::map<std::string, std::unique_ptr<Pool>> pools;
    Pool* defaultPool = nullptr;
    Engine::Ref<Engine::GameObject> root_;
    Engine::Ref<Engine::Transform> workAnchor_;
    Engine::Ref<Engine::Transform> idleAnchor_;
};

} // namespace Modules::General::Pool
