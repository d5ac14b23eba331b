/*
 * Keeps one process-wide table of reader and writer pairs, filled by Add and searched linearly by
 * Find, both under the same lock. Entries are never removed.
 */
#include "framework/data/serialization/SerializedValueTypes.h"

#include "runtime/ioc/TypeNameFormatter.h"

#include <deque>
#include <mutex>

namespace Serialization {
namespace {

std::mutex& Lock() {
    // Built on first use, so registration from another file's static initialiser finds it ready.
    static std::mutex mutex;
    return mutex;
}

// A deque keeps the entries where they are, so the references handed out stay valid.
std::deque<SerializedValueTypes::Entry>& Entries() {
    static std::deque<SerializedValueTypes::Entry> entries;
    return entries;
}

} // namespace

const SerializedValueTypes::Entry& SerializedValueTypes::Add(Entry entry) {
    const std::lock_guard lock(Lock());
    for (const Entry& existing : Entries()) {
        // The first entry of a name wins; a later one is dropped and its caller gets the existing
        // entry.
        if (existing.name == entry.name) {
            return existing;
        }
    }
    return Entries().emplace_back(std::move(entry));
}

const SerializedValueTypes::Entry* SerializedValueTypes::Find(std::string_view name) {
    const std::lock_guard lock(Lock());
    for (const Entry& entry : Entries()) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

std::string SerializedValueTypes::NameOf(const Runtime::TypeInfo& type) {
    return IocCore::TypeNameFormatter::GetTypeDisplayName(type);
}

} // namespace Serialization
