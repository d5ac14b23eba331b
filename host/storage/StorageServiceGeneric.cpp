/*
 * Chooses between two engine folders by scope, asking the engine again on each call and keeping no
 * path.
 */
#include "host/storage/StorageServiceGeneric.h"

#include "engine/files/Paths.h"

namespace Modules::Zellum::Storage {

std::string StorageServiceGeneric::GetScopeLocation(StorageScope scope) {
    if (scope == StorageScope::Cache) {
        return Engine::Paths::temporaryCachePath();
    }
    if (scope == StorageScope::Roaming || scope == StorageScope::Local) {
        return GetScopeDefaultLocation(Engine::Paths::persistentDataPath(), scope);
    }
    // Reached for Undefined and for values outside the enum; the call does not return.
    ThrowUndefinedScope(scope);
}

} // namespace Modules::Zellum::Storage
