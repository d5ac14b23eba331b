/*
 * Keeps one table for the whole program that maps a type's identity to its constructor list. Store
 * fills an entry and Find reads it, both under the table's mutex.
 */
#include "runtime/ioc/ConstructorTable.h"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace IocCore {

namespace {

struct ListTable {
    std::mutex mutex;
    // The key is the TypeInfo's address. Lists are const once stored, so callers can read them
    // after the lock is released.
    std::unordered_map<const Runtime::TypeInfo*, std::unique_ptr<const std::vector<ConstructorInfo>>> lists;
};

// The local static is built on the first call, so registration also works during static
// initialisation.
ListTable& Table() {
    static ListTable table;
    return table;
}

} // namespace

const std::vector<ConstructorInfo>* ConstructorTable::Find(const Runtime::TypeInfo& type) {
    ListTable& table = Table();
    std::lock_guard lock(table.mutex);
    const auto found = table.lists.find(&type);
    return found == table.lists.end() ? nullptr : found->second.get();
}

const std::vector<ConstructorInfo>& ConstructorTable::Store(const Runtime::TypeInfo& type,
                                                            std::vector<ConstructorInfo> list) {
    ListTable& table = Table();
    std::lock_guard lock(table.mutex);
    auto& slot = table.lists[&type];
    // Null means operator[] has just created the entry; otherwise the new list is dropped.
    if (slot == nullptr) {
        slot = std::make_unique<const std::vector<ConstructorInfo>>(std::move(list));
    }
    return *slot;
}

} // namespace IocCore
