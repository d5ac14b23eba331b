/*
 * Passes the prefs calls on to the static CustomPrefs store, with the setters giving false as the
 * last argument so that the write is not saved at once. Ints and bools go straight through, while
 * 64-bit values are kept as decimal text that GetLong parses again. The object has no fields, so
 * all instances work on the same store.
 */
#include "game/services/CustomPrefsService.h"

#include "framework/data/CustomPrefs.h"
#include "runtime/Errors.h"

#include <charconv>
#include <string>

namespace Gx::Services {

int CustomPrefsService::GetInt(std::string_view key, int defaultValue) {
    return CustomPrefs::GetInt(key, defaultValue);
}

void CustomPrefsService::SetInt(std::string_view key, int value) {
    CustomPrefs::SetInt(key, value, false);
}

std::int64_t CustomPrefsService::GetLong(std::string_view key, std::int64_t defaultValue) {
    if (!CustomPrefs::HasKey(key)) {
        return defaultValue;
    }
    const std::string text = CustomPrefs::GetString(key);
    // A key that is present with empty text reads as 0, not as defaultValue. The check also keeps
    // the look at the first character below within the text.
    if (text.empty()) {
        return 0;
    }
    std::int64_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // std::from_chars accepts a leading minus but not a plus, so the plus is skipped here: "+42"
    // reads as 42.
    if (*first == '+') {
        ++first;
    }
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole text has to be used up: "12a" stops at the "a" and throws, as does a number too
    // large for 64 bits.
    if (error != std::errc() || end != last) {
        throw Runtime::FormatError("The input string '" + text + "' was not in a correct format.");
    }
    return value;
}

void CustomPrefsService::SetLong(std::string_view key, std::int64_t value) {
    CustomPrefs::SetString(key, std::to_string(value), false);
}

std::optional<std::string> CustomPrefsService::GetString(std::string_view key,
                                                         std::optional<std::string> defaultValue) {
    if (!CustomPrefs::HasKey(key)) {
        return defaultValue;
    }
    std::string value = CustomPrefs::GetString(key);
    // Empty stored text counts as no value when the caller gave no default; with a default it
    // comes back as the empty string, not as that default.
    if (value.empty() && !defaultValue) {
        return std::nullopt;
    }
    return value;
}

void CustomPrefsService::SetString(std::string_view key, std::string_view value) {
    CustomPrefs::SetString(key, value, false);
}

bool CustomPrefsService::GetBool(std::string_view key, bool defaultValue) {
    return CustomPrefs::GetBool(key, defaultValue);
}

void CustomPrefsService::SetBool(std::string_view key, bool value) {
    CustomPrefs::SetBool(key, value, false);
}

void CustomPrefsService::DeleteKey(std::string_view key) {
    CustomPrefs::DeleteKey(key);
}

void CustomPrefsService::DeleteAll() {
    CustomPrefs::DeleteAll();
}

bool CustomPrefsService::HasKey(std::string_view key) {
    return CustomPrefs::HasKey(key);
}

} // namespace Gx::Services
