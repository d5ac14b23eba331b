#pragma once
// ComponentRegistry: the component types that templates can name and Instantiate can clone, by type name and
// by C++ type.
//
// A component type registers once, with BRINDLE_COMPONENT(Type) at namespace scope in the type's .cpp file, or
// with ComponentRegistry::Register<Type>() from code. The registration instantiates the content readers of the
// type's fields, and this header brings the JSON reader with it (detail/ContentCodec.h): include it from .cpp
// files only, so that headers naming a component stay light. The macro refuses to compile in a header. The type
// needs:
//   - BRINDLE_OBJECT(Type) and a registered type identity (BRINDLE_TYPE), whose full name ("Brindle.Play.Cannon")
//     or short name ("Cannon") content uses, and whose listed bases (Bases<...>) tell which reference fields of
//     registered types the component can fill (ComponentType::IsA);
//   - a field table, BRINDLE_FIELDS(Type, ...) or BRINDLE_DERIVED_FIELDS(Type, Base, ...); a component without
//     stored state declares an empty one, BRINDLE_FIELDS(Type). Its stored fields are what templates set and what
//     cloning copies (detail/ContentCodec.h); the registration does not compile without a table, so that no
//     component is cloned with its state silently dropped;
//   - a default constructor (AddComponent<Type>()).
// Cloning a live object whose components include an unregistered type is a Runtime::NotSupportedError that
// names the type, raised before anything is created.
//
// A note on static libraries: a registration runs when the object file holding it is linked into the program,
// and a linker takes from a static library only the object files that something it already has refers to. The
// game therefore links every room's library whole, and each test executable and fuzz target links its room's
// library and those of the rooms below it whole (CMakeLists.txt, brindle_link_rooms_whole), so every
// registration in those rooms' .cpp files is present even for a component that only content names. A program
// that links a room's library plainly (the benchmarks do) must refer to each such .cpp file itself.
//
// Thread: registration happens during static initialisation or on the main thread; lookups on the main thread.

#include "engine/assets/ComponentType.h"
#include "engine/assets/detail/ContentCodec.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Engine {

class ComponentRegistry {
public:
    template <class C> static const ComponentType& Register();

    // The type content calls `name`: a full name first, else the one registered type with that short name.
    // nullptr when there is none, or when the short name is ambiguous (Candidates lists the types).
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(const std::type_info& type);
    // The full names of the registered types with that short name (more than one: the name is ambiguous).
    static std::vector<std::string> Candidates(std::string_view shortName);

private:
    static const ComponentType& Add(const ComponentType& type);
};

template <class C> const ComponentType& ComponentRegistry::Register() {
    static_assert(std::is_base_of_v<Component, C>, "BRINDLE_COMPONENT registers components");
    static_assert(!std::is_base_of_v<Transform, C>, "the Transform is part of every template object already");
    static_assert(Runtime::Detail::HasDescription<C>,
                  "a component registered for templates has a registered type identity: BRINDLE_TYPE(Type, ...)");
    static_assert(Runtime::Detail::HasFieldTable<C>,
                  "a component registered for templates declares its stored fields: BRINDLE_FIELDS(Type, ...), "
                  "an empty BRINDLE_FIELDS(Type) when it has none");
    static const ComponentType& registered = Add(ComponentType(
        Runtime::TypeOf<C>(), std::type_index(typeid(C)), std::is_base_of_v<Behaviour, C>,
        ComponentType::Operations{
            [](GameObject& object) -> Component* { return object.AddComponent<C>(); },
            [](Component& target, const nlohmann::json& fields, ContentReader& reader) {
                Content::ReadRecord(fields, static_cast<C&>(target), reader);
            },
            [](const nlohmann::json& fields, ContentReader& reader) { Content::CheckRecord<C>(fields, reader); },
            [](const Component& source, Component& target, const CloneMap& clones) {
                Content::CloneFields(static_cast<const C&>(source), static_cast<C&>(target), clones);
            },
            [] { throw static_cast<C*>(nullptr); },
        }));
    return registered;
}

} // namespace Engine

#define BRINDLE_DETAIL_COMPONENT_CONCAT2(a, b) a##b
#define BRINDLE_DETAIL_COMPONENT_CONCAT(a, b) BRINDLE_DETAIL_COMPONENT_CONCAT2(a, b)

// Registers a component type for templates and cloning; at namespace scope in the type's .cpp file.
#define BRINDLE_COMPONENT(Type)                                                                                        \
    static_assert(__INCLUDE_LEVEL__ == 0, "BRINDLE_COMPONENT belongs in a .cpp file, not in a header "                 \
                                          "(engine/assets/ComponentRegistry.h)");                                      \
    [[maybe_unused]] static const ::Engine::ComponentType& BRINDLE_DETAIL_COMPONENT_CONCAT(                            \
        brindleComponent_, __COUNTER__) = ::Engine::ComponentRegistry::Register<Type>()
