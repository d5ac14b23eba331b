#pragma once
// MissingKey: the one error of a table lookup whose key has no entry: Runtime::KeyNotFoundError
// "The given key '<key>' was not present in the dictionary.", an enum key named by its name.
//
// Thread: any.

#include "runtime/EnumInfo.h"
#include "runtime/Errors.h"

#include <string>
#include <type_traits>

namespace Gx::HelperClasses {

template <class K> [[noreturn]] void ThrowMissingKey(const K& key) {
    std::string text;
    if constexpr (std::is_enum_v<K>) {
        text = Runtime::EnumName(key);
    } else {
        text = std::to_string(key);
    }
    throw Runtime::KeyNotFoundError("The given key '" + text + "' was not present in the dictionary.");
}

} // namespace Gx::HelperClasses
