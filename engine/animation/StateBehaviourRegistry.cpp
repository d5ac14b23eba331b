/*
 * Keeps the single table of state behaviour types, which registration fills and lookups by name
 * read.
 */
#include "engine/animation/StateBehaviourRegistry.h"

#include "engine/assets/ComponentType.h"
#include "engine/core/detail/NamedRegistry.h"

namespace Engine {
namespace {

// Built on first use, so a registration from another file's static initialiser finds the table
// ready in whatever order the files initialise.
Detail::NamedRegistry<StateBehaviourType>& TheRegistry() {
    static Detail::NamedRegistry<StateBehaviourType> registry;
    return registry;
}

} // namespace

StateBehaviourType::StateBehaviourType(const Runtime::TypeInfo& type, std::type_index cppType, CreateFunction create)
    : type_(&type), cppType_(cppType), fullName_(type.FullName()), shortName_(ShortTypeName(type)), create_(create) {}

const StateBehaviourType& StateBehaviourRegistry::Add(const StateBehaviourType& type) {
    return TheRegistry().Add(type);
}

const StateBehaviourType* StateBehaviourRegistry::Find(std::string_view name) {
    return TheRegistry().Find(name);
}

} // namespace Engine
