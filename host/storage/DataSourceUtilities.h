#pragma once
// DataSourceUtilities: the small helpers the data sources share: the model type's check, the default identifier of
// a model type, the default file name of an identifier, and the checks that keep identifiers and paths inside the
// storage roots.

#include "runtime/Errors.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <string>
#include <string_view>

namespace Modules::Zellum::Storage {

class DataSourceUtilities {
public:
    DataSourceUtilities() = delete;

    // None for none; the object as T when it is one; InvalidCastError "The type if data '{0}' doesn't match
    // expected type of data model '{1}'" otherwise.
    template <class T> static std::shared_ptr<T> ConvertToDataModel(const std::shared_ptr<Runtime::Object>& data) {
        if (data == nullptr) {
            return nullptr;
        }
        if (auto model = std::dynamic_pointer_cast<T>(data)) {
            return model;
        }
        ThrowModelTypeMismatch(data->GetType(), Runtime::TypeOf<T>());
    }

    // The simple name of T (without its namespace).
    template <class T> static std::string GetIdentifierFromType() { return Runtime::TypeOf<T>().Name(); }
    // The identifier followed by ".dat".
    static std::string GetPathFromIdentifier(const std::string& identifier) { return identifier + ".dat"; }

    // ArgumentError("identifier") for an identifier that cannot name a data file of its own: one holding '/',
    // '\\' or NUL, "." and "..". (The copies' suffixes are refused by CheckPath.)
    static void CheckIdentifier(const std::string& identifier);
    // ArgumentError("path") for a relative path in a storage scope that climbs out of it with "..", and for a
    // file name whose stem ends in "_tmp" or "_bak": those name the temporary and backup copies of another data
    // file ("Profile_tmp.dat" is the temporary file of "Profile.dat").
    static void CheckPath(const std::string& path, bool scoped);
    // Whether the text is empty or only white space.
    static bool IsNullOrWhiteSpace(std::string_view text);

    [[noreturn]] static void ThrowModelTypeMismatch(const Runtime::TypeInfo& actual, const Runtime::TypeInfo& expected);
};

} // namespace Modules::Zellum::Storage
