#pragma once
// ReadJsonCallbackText<T>: the typed record a JSON callback wrapper gives its callback, read from the text native
// code delivered with the JSON reader's default settings (T is read with its from_json). Text that is no JSON, or
// JSON that is not a T, fails with the reader's error.

#include <nlohmann/json.hpp>

#include <string>

namespace Modules::Zellum::InteropServices {

template <class T> T ReadJsonCallbackText(const std::string& text) {
    return nlohmann::json::parse(text).template get<T>();
}

} // namespace Modules::Zellum::InteropServices
