#pragma once
// The readable names the container prints for types: namespace-qualified names, generic arguments in angle
// brackets, array brackets and keywords for the built-in types ("A.B.Map<string, A.B.Box<int>>", "int[,]").
//
// Everything the names are made of comes from Runtime::TypeInfo. The container itself always asks for full
// names without generic parameter names. Configured::TypeNameHelper<C> is the public face of this class in each
// container; this class holds the algorithm once for all of them.
//
// Thread safety: stateless; any thread.

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace IocCore {

// How a display name is written.
struct DisplayNameOptions {
    // Namespaces and declaring types are printed.
    bool FullName = true;
    // Generic parameters of open definitions are printed by name ("Map<TKey, TValue>") instead of left blank
    // ("Map<,>").
    bool IncludeGenericParameterNames = false;
};

class TypeNameFormatter {
public:
    static std::string GetTypeDisplayName(const Runtime::TypeInfo& type, bool fullName = true,
                                          bool includeGenericParameterNames = false);
    // The display name of the item's run-time type, without generic parameter names; none for no item.
    static std::optional<std::string> GetTypeDisplayName(const Runtime::Object* item, bool fullName = true);

private:
    static void ProcessType(std::string& buffer, const Runtime::TypeInfo& type, const DisplayNameOptions& options);
    static void ProcessArrayType(std::string& buffer, const Runtime::TypeInfo& type, const DisplayNameOptions& options);
    // Prints `type` with the arguments [offset, count) of `arguments`, where offset is the number of arguments
    // that belong to the declaring type (printed with it).
    static void ProcessGenericType(std::string& buffer, const Runtime::TypeInfo& type,
                                   const std::vector<const Runtime::TypeInfo*>& arguments, std::size_t count,
                                   const DisplayNameOptions& options);
};

} // namespace IocCore
