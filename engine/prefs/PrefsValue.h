#pragma once
// One stored setting's value: an int, a float or a string, and the map of them by key.

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace Engine {

using PrefsValue = std::variant<int, float, std::string>;
// Keys in byte order; the transparent comparison lets callers look up by std::string_view.
using PrefsValues = std::map<std::string, PrefsValue, std::less<>>;

} // namespace Engine
