/*
 * Fills a component type's record, storing both names at construction so that IsNamed only
 * compares strings.
 */
#include "engine/assets/ComponentType.h"

namespace Engine {

ComponentType::ComponentType(const Runtime::TypeInfo& type, std::type_index cppType, bool isBehaviour,
                             Operations operations)
    : type_(&type), cppType_(cppType), fullName_(type.FullName()), shortName_(ShortTypeName(type)),
      isBehaviour_(isBehaviour), operations_(operations) {}

std::string ShortTypeName(const Runtime::TypeInfo& type) {
    const std::string& name = type.Name();
    // "Play.Cannon+Shell" gives "Shell"; a name without any separator is returned whole.
    const std::size_t cut = name.find_last_of(".:+");
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

} // namespace Engine
