/*
 * Sends a unit back through its group, and narrows its scene target to a game object, with nullptr
 * for a component.
 */
#include "framework/util/pool/PoolUnit.h"

#include "framework/util/pool/UnitGroup.h"

namespace Modules::General::Pool {

void PoolUnit::Restore() {
    if (parentList_ != nullptr) {
        parentList_->RestoreUnit(this);
    }
}

Engine::GameObject* PoolUnit::GetTargetGo() const {
    return dynamic_cast<Engine::GameObject*>(sceneTarget_.Get());
}

} // namespace Modules::General::Pool
