/*
 * Keeps data sources by identifier and runs saving, closing and deleting over all of them. These
 * bulk operations share one loop, which works on a copied list and gathers failures instead of
 * stopping at the first, so one broken source cannot keep the others from being saved. Closing or
 * deleting the sources leaves them registered; only Remove takes one out.
 */
#include "host/storage/DataSourceHub.h"

#include "runtime/Errors.h"

#include <exception>
#include <functional>

namespace Modules::Zellum::Storage {
namespace {

using Source = IDataSourceHub::Source;

// Gives a plain false result the same form as a caught exception, so both kinds of failure end up
// in one list.
std::exception_ptr NotSaved(const Source& source) {
    return std::make_exception_ptr(Runtime::IoError("Data source '" + source->Identifier() + "' could not be saved."));
}

// Runs `operation` on every source; raises the collected failures together.
void ForEach(const std::vector<Source>& sources, const char* method,
             const std::function<std::exception_ptr(const Source&)>& operation) {
    std::vector<std::exception_ptr> errors;
    for (const Source& source : sources) {
        try {
            if (std::exception_ptr failure = operation(source)) {
                errors.push_back(std::move(failure));
            }
        } catch (...) {
            errors.push_back(std::current_exception());
        }
    }
    // Raised only after the last source has had its turn. With three sources of which the first
    // fails, the other two are still processed and the error carries one entry.
    if (!errors.empty()) {
        throw Runtime::AggregateError(std::move(errors),
                                      std::string("One or more exceptions occurred in method '") + method + "'.");
    }
}

} // namespace

void DataSourceHub::Add(const Source& source) {
    if (source == nullptr) {
        throw Runtime::ArgumentNullError("source");
    }
    const std::string& identifier = source->Identifier();
    // emplace never replaces an entry, so on a duplicate identifier the source registered earlier
    // stays in place.
    if (!dataSources_.emplace(identifier, source).second) {
        throw Runtime::ArgumentError("An item with the same key has already been added. Key: " + identifier);
    }
}

bool DataSourceHub::Contains(const std::string& identifier) const {
    return dataSources_.count(identifier) != 0;
}

bool DataSourceHub::Contains(const Source& source) const {
    if (source == nullptr) {
        return false;
    }
    const auto found = dataSources_.find(source->Identifier());
    // Compares the object as well as the name: another source under the same identifier does not
    // count. Remove relies on this, so it cannot drop a namesake.
    return found != dataSources_.end() && found->second == source;
}

bool DataSourceHub::Remove(const std::string& identifier) {
    return dataSources_.erase(identifier) != 0;
}

bool DataSourceHub::Remove(const Source& source) {
    if (!Contains(source)) {
        return false;
    }
    dataSources_.erase(source->Identifier());
    return true;
}

DataSourceHub::Source DataSourceHub::GetDataSource(const std::string& identifier) const {
    const auto found = dataSources_.find(identifier);
    return found == dataSources_.end() ? nullptr : found->second;
}

DataSourceHub::Source DataSourceHub::Get(const std::string& identifier) const {
    const auto found = dataSources_.find(identifier);
    if (found == dataSources_.end()) {
        throw Runtime::KeyNotFoundError("The given key '" + identifier + "' was not present in the dictionary.");
    }
    return found->second;
}

void DataSourceHub::CopyTo(std::vector<Source>& array, int arrayIndex) const {
    if (arrayIndex < 0) {
        throw Runtime::ArgumentOutOfRangeError("arrayIndex");
    }
    // The array is never grown, so it must already have room: three sources copied from index 2
    // need a size of at least 5.
    if (array.size() < static_cast<std::size_t>(arrayIndex) + dataSources_.size()) {
        throw Runtime::ArgumentError("Destination array was not long enough.");
    }
    auto at = array.begin() + arrayIndex;
    for (const auto& [identifier, source] : dataSources_) {
        *at++ = source;
    }
}

std::vector<DataSourceHub::Source> DataSourceHub::Sources() const {
    std::vector<Source> sources;
    sources.reserve(dataSources_.size());
    for (const auto& [identifier, source] : dataSources_) {
        sources.push_back(source);
    }
    return sources;
}

void DataSourceHub::SaveAll() {
    // Sources() is a copy that shares ownership, so an operation that adds to or removes from the
    // hub does not disturb the loop, and each source lives until its turn is over.
    ForEach(Sources(), "SaveAll", [](const Source& source) -> std::exception_ptr {
        // A source without a model has nothing to write, but its Save would give false; testing
        // IsLoaded first keeps it from being reported as a failure.
        if (!source->IsLoaded() || source->Save()) {
            return nullptr;
        }
        return NotSaved(source);
    });
}

void DataSourceHub::CloseAll(bool save) {
    // No such test is needed here, since closing a source that holds no model gives true.
    ForEach(Sources(), "CloseAll",
            [save](const Source& source) { return source->Close(save) ? nullptr : NotSaved(source); });
}

void DataSourceHub::DeleteAll() {
    ForEach(Sources(), "DeleteAll", [](const Source& source) -> std::exception_ptr {
        // Only an exception counts as a failure here.
        source->Delete();
        return nullptr;
    });
}

} // namespace Modules::Zellum::Storage
