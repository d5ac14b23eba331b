/*
 * Keeps one process-wide table from an element type's identity to the function that builds its
 * array, and uses it to turn untyped services into a typed array. Record fills the table and Build
 * reads it, both under the table's mutex. A type with no entry still gets an array, held as plain
 * objects.
 */
#include "runtime/ioc/ServiceCollectionTypes.h"

#include <mutex>
#include <unordered_map>

namespace IocCore {

namespace {

using Builder = std::shared_ptr<Runtime::Object> (*)(const Runtime::TypeInfo&,
                                                     const std::vector<std::shared_ptr<Runtime::Object>>&,
                                                     std::optional<std::size_t>&);

struct BuilderTable {
    std::mutex mutex;
    std::unordered_map<const Runtime::TypeInfo*, Builder> builders;
};

// Constructed on the first call, so a Record made during static initialisation still finds a ready
// table.
BuilderTable& Table() {
    static BuilderTable table;
    return table;
}

} // namespace

std::shared_ptr<Runtime::Object> ServiceArrayBuilders::Build(const Runtime::TypeInfo& elementType,
                                                             const std::vector<std::shared_ptr<Runtime::Object>>& items,
                                                             std::optional<std::size_t>& mismatch) {
    Builder builder = nullptr;
    {
        BuilderTable& table = Table();
        std::lock_guard lock(table.mutex);
        const auto found = table.builders.find(&elementType);
        if (found != table.builders.end()) {
            builder = found->second;
        }
    }
    // Runs after the lock is released, so a long build holds up no other thread. The fallback's
    // cast to Object succeeds for every non-null item, so it leaves mismatch untouched.
    return (builder != nullptr ? builder : &BuildTyped<Runtime::Object>)(elementType, items, mismatch);
}

void ServiceArrayBuilders::Record(const Runtime::TypeInfo& elementType, Builder builder) {
    BuilderTable& table = Table();
    std::lock_guard lock(table.mutex);
    table.builders.emplace(&elementType, builder);
}

} // namespace IocCore
