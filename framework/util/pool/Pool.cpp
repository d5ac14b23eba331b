/*
 * Keeps one UnitGroup per template id and a map from object addresses to the units that hold them.
 * Both take overloads go through TakeFrom; RestoreAt finds the unit by address and passes it to
 * its parent list. The two hooks move an object under the work anchor when taken and under the
 * idle anchor when restored.
 */
#include "framework/util/pool/Pool.h"

#include "framework/util/pool/IPoolRestorable.h"
#include "framework/util/pool/PoolManager.h"
#include "runtime/Errors.h"

namespace Modules::General::Pool {

Engine::GameObject* Pool::TakeSceneObject(Engine::GameObject* sceneTemplate) {
    return TakeFrom(sceneTemplate);
}

Engine::GameObject* Pool::TakeSceneObject(const std::shared_ptr<Engine::Template>& sceneTemplate) {
    return TakeFrom(sceneTemplate);
}

UnitGroup& Pool::GroupOf(std::int32_t templateId) {
    // The first request for an id inserts a null entry, which is filled in place through the
    // reference.
    std::unique_ptr<UnitGroup>& group = poolCache[templateId];
    if (group == nullptr) {
        group = std::make_unique<UnitGroup>(*this);
    }
    return *group;
}

void Pool::MarkUnit(const void* target, PoolUnit* holder) {
    unitGroupMark[target] = holder;
}

void Pool::Unmark(const void* target, const PoolUnit* holder) {
    const auto found = unitGroupMark.find(target);
    // An address can be marked again for another unit, so a holder removes only its own mark and a
    // newer one stays.
    if (found != unitGroupMark.end() && found->second == holder) {
        unitGroupMark.erase(found);
    }
}

bool Pool::RestoreAt(const void* target) {
    // The address serves purely as a key and is not dereferenced, since its object may be gone.
    const auto found = unitGroupMark.find(target);
    if (found == unitGroupMark.end()) {
        return false;
    }
    PoolUnit* unit = found->second;
    if (!unit->IsAlive()) {
        // The object was destroyed; whatever now lives at its address is not the pool's.
        if (unit->ParentList() != nullptr) {
            unit->ParentList()->Forget(unit);
        } else {
            unitGroupMark.erase(found);
        }
        return false;
    }
    if (unit->ParentList() != nullptr) {
        unit->ParentList()->RestoreUnit(unit);
    }
    return true;
}

void Pool::OnTookUnit(PoolUnit& unit) {
    if (Engine::GameObject* target = unit.GetTargetGo()) {
        target->transform()->SetParent(poolManager_.WorkAnchor(), true);
    }
}

void Pool::OnRestoreUnit(PoolUnit& unit) {
    Engine::GameObject* target = unit.GetTargetGo();
    if (target == nullptr) {
        return;
    }
    // The reference is taken before the callbacks so that it can be tested after them, when the
    // raw pointer may dangle.
    const Engine::Ref<Engine::GameObject> kept(target);
    for (IPoolRestorable* restorable : target->GetComponents<IPoolRestorable>()) {
        restorable->Restore();
    }
    // A Restore may have destroyed the object.
    if (kept) {
        target->transform()->SetParent(poolManager_.IdleAnchor(), true);
    }
}

} // namespace Modules::General::Pool
