/*
 * Moves units between the idle queue and the in-use list, and copies the template when a new one
 * is needed. units_ owns the units while both lists and the pool's marks hold bare pointers, so a
 * unit has to leave those before it is freed. Returned units join the back of the queue and are
 * taken from the front.
 */
#include "framework/util/pool/UnitGroup.h"

#include "framework/util/pool/Pool.h"

#include <algorithm>

namespace Modules::General::Pool {

void UnitGroup::SetTemplate(Engine::GameObject* newTemplate) {
    if (newTemplate == nullptr) {
        return;
    }
    if (HasTemplate()) {
        Engine::Debug::LogError("You can't reset the template!");
        return;
    }
    liveTemplate_ = newTemplate;
    // The flag outlives the weak handle: after a live template is destroyed, the group still
    // refuses another one and CopyTemplate gives nullptr.
    templateSet_ = true;
}

void UnitGroup::SetTemplate(Engine::Component* newTemplate) {
    SetTemplate(newTemplate == nullptr ? nullptr : newTemplate->gameObject());
}

void UnitGroup::SetTemplate(std::shared_ptr<Engine::Template> newTemplate) {
    if (newTemplate == nullptr) {
        return;
    }
    if (HasTemplate()) {
        Engine::Debug::LogError("You can't reset the template!");
        return;
    }
    assetTemplate_ = std::move(newTemplate);
    templateSet_ = true;
}

void UnitGroup::RestoreUnit(PoolUnit* unit) {
    // Without the state check a unit returned twice would be queued twice and handed to two
    // takers.
    if (unit == nullptr || unit->State != PoolUnitStateType::Work) {
        return;
    }
    const auto found = std::find(workList.begin(), workList.end(), unit);
    if (found != workList.end()) {
        workList.erase(found);
    }
    idleList.push_back(unit);
    // Set before the pool's hook runs, so a Restore of the same unit from inside that hook stops
    // at the check above.
    unit->State = PoolUnitStateType::Idle;
    pool_.OnRestoreUnit(*unit);
}

void UnitGroup::Forget(PoolUnit* unit) {
    idleList.erase(std::remove(idleList.begin(), idleList.end(), unit), idleList.end());
    workList.erase(std::remove(workList.begin(), workList.end(), unit), workList.end());
    // Unmark needs the unit's key, so it comes before the erase that frees the unit.
    pool_.Unmark(unit->Key(), unit);
    units_.erase(std::remove_if(units_.begin(), units_.end(),
                                [unit](const std::unique_ptr<PoolUnit>& owned) { return owned.get() == unit; }),
                 units_.end());
}

PoolUnit* UnitGroup::TakeLiveIdleUnit() {
    while (!idleList.empty()) {
        PoolUnit* unit = idleList.front();
        if (unit->IsAlive()) {
            idleList.pop_front();
            return unit;
        }
        // Forget also removes the unit from idleList, which is what moves this loop on.
        Forget(unit);
    }
    return nullptr;
}

Engine::GameObject* UnitGroup::CopyTemplate() const {
    if (assetTemplate_ != nullptr) {
        return Engine::Instantiate(assetTemplate_);
    }
    const Engine::GameObject* original = liveTemplate_.Get();
    return original == nullptr ? nullptr : Engine::Instantiate(original);
}

PoolUnit* UnitGroup::Enter(std::unique_ptr<PoolUnit> unit) {
    PoolUnit* raw = unit.get();
    raw->SetParentList(this);
    // Growing the vector moves the unique_ptrs, not the units, so raw stays valid.
    units_.push_back(std::move(unit));
    pool_.CountCreated();
    pool_.MarkUnit(raw->Key(), raw);
    return raw;
}

void UnitGroup::OnTookUnit(PoolUnit& unit) {
    pool_.OnTookUnit(unit);
}

} // namespace Modules::General::Pool
