/*
 * Looks a data asset type up by name in the registry and lets the type found build the instance.
 */
#include "engine/assets/ScriptableObject.h"

#include "engine/assets/DataAssetRegistry.h"

namespace Engine {

std::shared_ptr<ScriptableObject> ScriptableObject::CreateInstance(std::string_view typeName) {
    const DataAssetType* type = DataAssetRegistry::Find(typeName);
    return type != nullptr ? type->Create() : nullptr;
}

} // namespace Engine
