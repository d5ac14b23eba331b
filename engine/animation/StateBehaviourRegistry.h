#pragma once
// StateBehaviourRegistry: the state behaviour types (StateBehaviour.h) that controllers can name, by full or short
// type name, with what makes an instance.
//
// A type registers with BRINDLE_STATE_BEHAVIOUR(Type) at namespace scope in its .cpp file (registering again
// changes nothing). It needs BRINDLE_OBJECT, a type identity (BRINDLE_TYPE) and a default constructor. As with
// components, a registration is in a program only when its object file is linked in (ComponentRegistry.h).
//
// Thread: registration during static initialisation or on the main thread; lookups on the main thread.

#include "engine/animation/StateBehaviour.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Engine {

class StateBehaviourType {
public:
    using CreateFunction = std::unique_ptr<StateBehaviour> (*)();

    StateBehaviourType(const Runtime::TypeInfo& type, std::type_index cppType, CreateFunction create);

    const Runtime::TypeInfo& type() const noexcept { return *type_; }
    std::type_index cppType() const noexcept { return cppType_; }
    const std::string& fullName() const noexcept { return fullName_; }
    const std::string& shortName() const noexcept { return shortName_; }
    std::unique_ptr<StateBehaviour> Create() const { return create_(); }

private:
    const Runtime::TypeInfo* type_;
    std::type_index cppType_;
    std::string fullName_;
    std::string shortName_;
    CreateFunction create_;
};

class StateBehaviourRegistry {
public:
    template <class T> static const StateBehaviourType& Register() {
        static_assert(std::is_base_of_v<StateBehaviour, T>, "BRINDLE_STATE_BEHAVIOUR registers StateBehaviour types");
        static const StateBehaviourType& registered =
            Add(StateBehaviourType(Runtime::TypeOf<T>(), std::type_index(typeid(T)),
                                   []() -> std::unique_ptr<StateBehaviour> { return std::make_unique<T>(); }));
        return registered;
    }

    // A full name first, else the one registered type with that short name; nullptr when there is none or the
    // short name is ambiguous.
    static const StateBehaviourType* Find(std::string_view name);

private:
    static const StateBehaviourType& Add(const StateBehaviourType& type);
};

} // namespace Engine

#define BRINDLE_DETAIL_STATE_BEHAVIOUR_CONCAT2(a, b) a##b
#define BRINDLE_DETAIL_STATE_BEHAVIOUR_CONCAT(a, b) BRINDLE_DETAIL_STATE_BEHAVIOUR_CONCAT2(a, b)

// Registers a state behaviour type so that controllers can name it; at namespace scope in the type's .cpp file.
#define BRINDLE_STATE_BEHAVIOUR(Type)                                                                                  \
    [[maybe_unused]] static const ::Engine::StateBehaviourType& BRINDLE_DETAIL_STATE_BEHAVIOUR_CONCAT(                 \
        brindleStateBehaviour_, __COUNTER__) = ::Engine::StateBehaviourRegistry::Register<Type>()
