/*
 * Both lookups search one ordered map and hand back copies; a missing key is an ordinary answer
 * for TryGetValue and an exception for Get.
 */
#include "host/storage/InMemoryKeyValueStorage.h"

#include "runtime/Errors.h"

namespace Modules::Zellum::Storage {

bool InMemoryKeyValueStorage::TryGetValue(const std::string& key, std::string& value) {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        // A miss empties the caller's string, so text left from an earlier lookup cannot pass for
        // this key's value.
        value.clear();
        return false;
    }
    value = found->second;
    return true;
}

std::string InMemoryKeyValueStorage::Get(const std::string& key) {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        throw Runtime::KeyNotFoundError("The given key '" + key + "' was not present in the dictionary.");
    }
    return found->second;
}

} // namespace Modules::Zellum::Storage
