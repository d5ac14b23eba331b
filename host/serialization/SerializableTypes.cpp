/*
 * Keeps one table from the address of a type's TypeInfo to its codec, filled by Add and read by Of
 * under the same lock.
 */
#include "host/serialization/SerializableTypes.h"

#include "host/ioc/Ioc.h"
#include "runtime/Errors.h"

#include <map>
#include <mutex>

namespace Modules::Zellum::Serialization {
namespace {

struct Registry {
    std::mutex mutex;
    std::map<const Runtime::TypeInfo*, SerializableTypes::Codec> codecs;
};

// The table is built on first use, which C++ makes thread-safe, so registering during static
// initialization finds it ready.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

void SerializableTypes::Add(const Runtime::TypeInfo& type, Codec codec) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    // A repeated type keeps its first codec, because emplace does not overwrite; a reference
    // already handed out by Of therefore never changes under its reader.
    registry.codecs.emplace(&type, codec);
}

const SerializableTypes::Codec& SerializableTypes::Of(const Runtime::TypeInfo& type) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    const auto found = registry.codecs.find(&type);
    if (found == registry.codecs.end()) {
        throw Runtime::NotSupportedError("The type '" + TypeNameHelper::GetTypeDisplayName(type) +
                                         "' cannot be serialized: it is not registered.");
    }
    // Entries are never removed, so the reference stays valid after the lock.
    return found->second;
}

} // namespace Modules::Zellum::Serialization
