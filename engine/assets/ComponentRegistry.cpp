/*
 * Forwards registration and lookup of component types, by name or C++ type, to one shared
 * registry.
 */
#include "engine/assets/ComponentRegistry.h"

#include "engine/core/detail/NamedRegistry.h"

namespace Engine {
namespace {

// Built on first use, so registrations running during static initialisation find it ready
// whichever .cpp file is initialised first.
Detail::NamedRegistry<ComponentType>& TheRegistry() {
    static Detail::NamedRegistry<ComponentType> registry;
    return registry;
}

} // namespace

const ComponentType& ComponentRegistry::Add(const ComponentType& type) {
    return TheRegistry().Add(type);
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    return TheRegistry().Find(name);
}

const ComponentType* ComponentRegistry::Find(const std::type_info& type) {
    return TheRegistry().Find(std::type_index(type));
}

std::vector<std::string> ComponentRegistry::Candidates(std::string_view shortName) {
    return TheRegistry().Candidates(shortName);
}

} // namespace Engine
