/*
 * Holds the data sources' non-template helpers: checks that throw ArgumentError for an identifier
 * or path unfit for a data file, a blank-text test, and the InvalidCastError for a model of the
 * wrong type. The checks look at the text alone and never touch a storage. FileSystemDataSource's
 * constructor runs the blank test first and then CheckPath, passing scoped as false for a rooted
 * path.
 */
#include "host/storage/DataSourceUtilities.h"

#include "engine/files/Path.h"
#include "host/ioc/Ioc.h"

#include <algorithm>

namespace Modules::Zellum::Storage {

void DataSourceUtilities::CheckIdentifier(const std::string& identifier) {
    // The length 3 is given because the set ends in a NUL, where a plain C string would stop and
    // leave NUL unchecked.
    if (identifier.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos || identifier == "." ||
        identifier == "..") {
        throw Runtime::ArgumentError("The identifier '" + identifier +
                                         "' cannot name a data file: it must not hold '/', '\\' or NUL, nor be '.' "
                                         "or '..'.",
                                     "identifier");
    }
}

void DataSourceUtilities::CheckPath(const std::string& path, bool scoped) {
    if (scoped && !path.empty() && path.front() != '/') {
        std::string_view rest = path;
        while (!rest.empty()) {
            const std::size_t slash = rest.find('/');
            const std::string_view part = rest.substr(0, slash);
            // Parts are compared whole, so "a/../b" is refused although it would stay inside the
            // scope, while "..b/c" passes.
            if (part == "..") {
                throw Runtime::ArgumentError("The path '" + path + "' leaves its storage scope.", "path");
            }
            rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        }
    }
    const std::string stem = Engine::Path::GetFileNameWithoutExtension(path);
    const auto endsWith = [&stem](std::string_view suffix) {
        return stem.size() >= suffix.size() && stem.compare(stem.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    if (endsWith("_tmp") || endsWith("_bak")) {
        throw Runtime::ArgumentError("The file name of '" + path +
                                         "' ends in \"_tmp\" or \"_bak\", which name the temporary and backup "
                                         "copies of another data file.",
                                     "path");
    }
}

bool DataSourceUtilities::IsNullOrWhiteSpace(std::string_view text) {
    // Empty text gives true, as all_of does on an empty range.
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    });
}

void DataSourceUtilities::ThrowModelTypeMismatch(const Runtime::TypeInfo& actual, const Runtime::TypeInfo& expected) {
    throw Runtime::InvalidCastError("The type if data '" + TypeNameHelper::GetTypeDisplayName(actual) +
                                    "' doesn't match expected type of data model '" +
                                    TypeNameHelper::GetTypeDisplayName(expected) + "'");
}

} // namespace Modules::Zellum::Storage
