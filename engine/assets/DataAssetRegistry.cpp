/*
 * Holds the program's one table of data asset types and forwards registration and lookups to it.
 * Register in the header builds a DataAssetType and passes it to Add; content readers then find it
 * by name or by C++ type.
 */
#include "engine/assets/DataAssetRegistry.h"

#include "engine/assets/ComponentType.h"
#include "engine/core/detail/NamedRegistry.h"

namespace Engine {
namespace {

Detail::NamedRegistry<DataAssetType>& TheRegistry() {
    // Constructed on first use, so registrations made during static initialisation work whichever
    // .cpp file is initialised first.
    static Detail::NamedRegistry<DataAssetType> registry;
    return registry;
}

} // namespace

DataAssetType::DataAssetType(const Runtime::TypeInfo& type, std::type_index cppType, CreateFunction create,
                             ReadFunction read)
    : type_(&type), cppType_(cppType), fullName_(type.FullName()), shortName_(ShortTypeName(type)), create_(create),
      read_(read) {}

const DataAssetType& DataAssetRegistry::Add(const DataAssetType& type) {
    return TheRegistry().Add(type);
}

const DataAssetType* DataAssetRegistry::Find(std::string_view name) {
    return TheRegistry().Find(name);
}

const DataAssetType* DataAssetRegistry::Find(const std::type_info& type) {
    return TheRegistry().Find(std::type_index(type));
}

std::vector<std::string> DataAssetRegistry::Candidates(std::string_view shortName) {
    return TheRegistry().Candidates(shortName);
}

} // namespace Engine
