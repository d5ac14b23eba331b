#pragma once
// PoolUnit: one pooled object: a scene object (a game object or one of its components, held by a weak handle,
// since the scene owns it and a scene load may destroy it) or a plain object (owned by the unit), with the group
// it belongs to and its state.
//
// Thread: the main thread only.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/util/pool/PoolUnitStateType.h"
#include "runtime/Errors.h"

#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Modules::General::Pool {

class UnitGroup;

class PoolUnit {
public:
    // A scene object (game object or component) of type T.
    template <class T> static std::unique_ptr<PoolUnit> ForSceneObject(T* target) {
        auto unit = std::unique_ptr<PoolUnit>(new PoolUnit(typeid(T), Address(target)));
        unit->sceneTarget_ = Engine::Ref<Engine::Object>(target);
        unit->raw_ = target;
        return unit;
    }
    // A plain object of type T, owned by the unit.
    template <class T> static std::unique_ptr<PoolUnit> ForPlainObject(std::shared_ptr<T> target) {
        auto unit = std::unique_ptr<PoolUnit>(new PoolUnit(typeid(T), Address(target.get())));
        unit->raw_ = target.get();
        unit->plainTarget_ = std::move(target);
        return unit;
    }

    // Returns the unit to the pool through its group; nothing when it has none.
    void Restore();
    // The target when it is a live game object, else nullptr.
    Engine::GameObject* GetTargetGo() const;
    void SetParentList(UnitGroup* list) noexcept { parentList_ = list; }
    UnitGroup* ParentList() const noexcept { return parentList_; }

    PoolUnitStateType State = PoolUnitStateType::Idle;

    // A plain target, or a scene target that has not been destroyed.
    bool IsAlive() const { return plainTarget_ != nullptr || sceneTarget_.Get() != nullptr; }
    // The address the pool knows the target by (that of the whole object).
    const void* Key() const noexcept { return key_; }
    // The target as the type it was made for; Runtime::InvalidCastError for another type.
    template <class T> T* TargetAs() const {
        if (std::type_index(typeid(T)) != type_) {
            throw Runtime::InvalidCastError("The pooled unit is not a " + std::string(typeid(T).name()) + ".");
        }
        return IsAlive() ? static_cast<T*>(raw_) : nullptr;
    }

    // The address of the whole object behind a pointer.
    template <class T> static const void* Address(const T* target) {
        if constexpr (std::is_polymorphic_v<T>) {
            return target == nullptr ? nullptr : dynamic_cast<const void*>(target);
        } else {
            return target;
        }
    }

private:
    PoolUnit(const std::type_info& type, const void* key) : type_(type), key_(key) {}

    std::type_index type_;
    const void* key_;
    // The target as its own type (valid while IsAlive).
    void* raw_ = nullptr;
    Engine::Ref<Engine::Object> sceneTarget_;
    std::shared_ptr<void> plainTarget_;
    UnitGroup* parentList_ = nullptr;
};

} // namespace Modules::General::Pool
