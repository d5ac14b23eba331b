#pragma once
// Pool: one named pool of the PoolManager: a unit group per template (by the template's instance id) and the
// marks that tell, for each object it handed out, which unit it is.
//
// Objects in use hang under the manager's "Work" anchor, returned ones under its inactive "Idle" anchor, so a
// returned object disappears from the scene without being destroyed and keeps its own active flag. Returning calls
// Restore on the object's own IPoolRestorable components first.
//
// Thread: the main thread only.

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "framework/util/pool/PoolUnit.h"
#include "framework/util/pool/UnitGroup.h"
#include "runtime/Errors.h"

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>

namespace Modules::General::Pool {

class PoolManager;

class Pool {
public:
    explicit Pool(PoolManager& poolManager) : poolManager_(poolManager) {}
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    // A copy of the template, in use (a returned one when there is one). The template must be given
    // (Runtime::ArgumentNullError "template").
    Engine::GameObject* TakeSceneObject(Engine::GameObject* sceneTemplate);
    Engine::GameObject* TakeSceneObject(const std::shared_ptr<Engine::Template>& sceneTemplate);

    // The unit group of a template's instance id, made when missing.
    UnitGroup& GroupOf(std::int32_t templateId);

    // Returns an object the pool handed out to its group; false, changing nothing, for any other object (one
    // destroyed meanwhile included). Returning an idle object again changes nothing and answers true.
    template <class T> bool Restore(const T* target) { return RestoreAt(PoolUnit::Address(target)); }

    // Records (or replaces) the unit of a target.
    void MarkUnit(const void* target, PoolUnit* holder);
    void Unmark(const void* target, const PoolUnit* holder);

    // The anchor moves of taking and returning (see the header).
    void OnTookUnit(PoolUnit& unit);
    void OnRestoreUnit(PoolUnit& unit);

    // How many units this pool ever created.
    std::int32_t CreatedCount() const noexcept { return createdCount_; }
    void CountCreated() noexcept { ++createdCount_; }

private:
    bool RestoreAt(const void* target);

    template <class Template> Engine::GameObject* TakeFrom(const Template& sceneTemplate) {
        if (sceneTemplate == nullptr) {
            throw Runtime::ArgumentNullError("template");
        }
        const std::int32_t key = sceneTemplate->GetInstanceID();
        const bool known = poolCache.find(key) != poolCache.end();
        UnitGroup& group = GroupOf(key);
        if (!known) {
            group.SetTemplate(sceneTemplate);
        }
        return group.TakeUnit<Engine::GameObject>();
    }

    PoolManager& poolManager_;
    std::map<std::int32_t, std::unique_ptr<UnitGroup>> poolCache;
    std::unordered_map<const void*, PoolUnit*> unitGroupMark;
    std::int32_t createdCount_ = 0;
};

} // namespace Modules::General::Pool
