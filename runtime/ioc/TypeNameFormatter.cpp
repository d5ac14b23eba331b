/*
 * Turns a TypeInfo into readable text by appending to one buffer during a recursive walk.
 * ProcessType picks the form for each type; generic types and arrays go to their own methods,
 * which call back into it for arguments and element types. The options pass unchanged through the
 * whole walk, so nested arguments follow the same naming rules as the outer type.
 */
#include "runtime/ioc/TypeNameFormatter.h"

namespace IocCore {

std::string TypeNameFormatter::GetTypeDisplayName(const Runtime::TypeInfo& type, bool fullName,
                                                  bool includeGenericParameterNames) {
    std::string buffer;
    ProcessType(buffer, type, DisplayNameOptions{fullName, includeGenericParameterNames});
    return buffer;
}

std::optional<std::string> TypeNameFormatter::GetTypeDisplayName(const Runtime::Object* item, bool fullName) {
    if (item == nullptr) {
        return std::nullopt;
    }
    return GetTypeDisplayName(item->GetType(), fullName, false);
}

void TypeNameFormatter::ProcessType(std::string& buffer, const Runtime::TypeInfo& type,
                                    const DisplayNameOptions& options) {
    if (type.IsGenericType()) {
        const auto& arguments = type.GenericArguments();
        ProcessGenericType(buffer, type, arguments, arguments.size(), options);
    } else if (type.IsArray()) {
        ProcessArrayType(buffer, type, options);
    } else if (type.IsBuiltIn()) {
        buffer += type.Keyword();
    } else if (type.IsGenericParameter()) {
        // An unnamed parameter adds nothing, so an array of it prints as just "[]".
        if (options.IncludeGenericParameterNames) {
            buffer += type.Name();
        }
    } else {
        buffer += options.FullName ? type.FullName() : type.Name();
    }
}

void TypeNameFormatter::ProcessArrayType(std::string& buffer, const Runtime::TypeInfo& type,
                                         const DisplayNameOptions& options) {
    // Finds the innermost element first because its name precedes all brackets. Recursing one
    // array level at a time would print the inner brackets first and turn "int[][,]" into
    // "int[,][]".
    const Runtime::TypeInfo* innermost = &type;
    while (innermost->IsArray()) {
        innermost = innermost->ElementType();
    }
    ProcessType(buffer, *innermost, options);

    // The outermost array's brackets come first, as the declaration "int[][,]" reads.
    for (const Runtime::TypeInfo* array = &type; array->IsArray(); array = array->ElementType()) {
        buffer += '[';
        // Rank n takes n - 1 commas: rank 1 gives "[]" and rank 3 gives "[,,]". The rank must be
        // at least 1, since zero would become a huge count after the cast.
        buffer.append(static_cast<std::size_t>(array->ArrayRank() - 1), ',');
        buffer += ']';
    }
}

void TypeNameFormatter::ProcessGenericType(std::string& buffer, const Runtime::TypeInfo& type,
                                           const std::vector<const Runtime::TypeInfo*>& arguments, std::size_t count,
                                           const DisplayNameOptions& options) {
    const Runtime::TypeInfo* declaring = type.DeclaringType();
    const std::size_t offset = declaring != nullptr ? declaring->GenericArguments().size() : 0;

    if (options.FullName) {
        if (declaring != nullptr) {
            // The declaring type is printed from the nested type's argument list, cut off at
            // offset. For Outer`1 holding Inner`1 with arguments [int, string], offset is 1: this
            // call writes "A.B.Outer<int>", then "+" and "Inner<string>" follow. Without full
            // names only "Inner<string>" remains.
            ProcessGenericType(buffer, *declaring, arguments, offset, options);
            buffer += '+';
        } else if (!type.Namespace().empty()) {
            buffer += type.Namespace();
            buffer += '.';
        }
    }

    const std::string& name = type.Name();
    const std::size_t accent = name.find('`');
    // A name without an arity suffix has no arguments of its own to print, as for a plain type
    // nested in a generic one.
    if (accent == std::string::npos || accent == 0) {
        buffer += name;
        return;
    }

    buffer.append(name, 0, accent);
    buffer += '<';
    for (std::size_t i = offset; i < count; ++i) {
        ProcessType(buffer, *arguments[i], options);
        // Leaving before the separator also keeps arguments[i + 1] within the range.
        if (i + 1 == count) {
            continue;
        }
        buffer += ',';
        // Open definitions print as "Map<,>" when their parameters are not named.
        if (options.IncludeGenericParameterNames || !arguments[i + 1]->IsGenericParameter()) {
            buffer += ' ';
        }
    }
    buffer += '>';
}

} // namespace IocCore
