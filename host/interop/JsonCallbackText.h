#pragma once
// ReadJsonCallbackText<T>: the typed record a JSON callback wrapper gives its callback, read from the text native
// code delivered with the platform JSON library's default settings (engine/json; T is a record with a field
// table, BRINDLE_FIELDS, or another type the library reads). Text that is no JSON, or JSON that is not a T, fails
// with the library's Runtime::FormatError naming the member.

#include "engine/json/JsonSerializer.h"

#include <string>

namespace Modules::Zellum::InteropServices {

template <class T> T ReadJsonCallbackText(const std::string& text) {
    return Engine::Json::JsonSerializer().Deserialize<T>(text);
}

} // namespace Modules::Zellum::InteropServices
