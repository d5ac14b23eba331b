/*
 * Holds the process-wide table from type name to entry, filled by Add and read by Find under one
 * mutex.
 */
#include "framework/runtime/KnownServiceTypes.h"

#include <map>
#include <mutex>

namespace Modules::General::InitializationQueue {

namespace {

struct Table {
    std::mutex mutex;
    // Entries are never removed, so the references handed out stay valid.
    std::map<std::string, KnownServiceTypes::Entry, std::less<>> byName;
};

// Created on first use, because registrations run during static initialisation in other files.
Table& GetTable() {
    static Table table;
    return table;
}

} // namespace

const KnownServiceTypes::Entry& KnownServiceTypes::Add(const Entry& entry) {
    Table& table = GetTable();
    const std::lock_guard lock(table.mutex);
    // With a name already present, emplace inserts nothing and first is the earlier entry.
    return table.byName.emplace(NameOf(*entry.type), entry).first->second;
}

const KnownServiceTypes::Entry* KnownServiceTypes::Find(std::string_view name) {
    Table& table = GetTable();
    const std::lock_guard lock(table.mutex);
    const auto found = table.byName.find(name);
    return found != table.byName.end() ? &found->second : nullptr;
}

} // namespace Modules::General::InitializationQueue
