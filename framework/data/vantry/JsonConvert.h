#pragma once
// Vantry::JsonConvert: the in-house JSON library's everyday entry points, the same writer and reader as Json.

#include "framework/data/vantry/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vantry {

class JsonConvert {
public:
    template <class T> static std::string SerializeObject(const T& value) { return Json::Serialize(value); }
    template <class T> static std::optional<T> DeserializeObject(std::string_view text) {
        return Json::Deserialize<T>(text);
    }
    static std::optional<Value> DeserializeObject(std::string_view text) { return Json::Deserialize(text); }
};

} // namespace Vantry
