/*
 * Stores typed values in Engine::PlayerPrefs and reads them back, falling back to the caller's
 * default when a stored text cannot be decoded. The setters write first and then call Stored,
 * which forgets any earlier complaint about the key and saves if asked. The getters that parse
 * text call ReportCorrupt on failure, and a shared set of reported keys limits it to one warning
 * per key. That set lives in memory alone, so a damaged key is reported again in the next run.
 */
#include "framework/data/CustomPrefs.h"

#include "framework/runtime/CustomDebug.h"
#include "runtime/Errors.h"
#include "runtime/NumberText.h"

#include <set>

namespace {

// The keys whose damaged value was reported; main thread only, like the store.
std::set<std::string, std::less<>>& ReportedKeys() {
    // The transparent comparator lets find take a string_view without building a string.
    static std::set<std::string, std::less<>> keys;
    return keys;
}

} // namespace

void CustomPrefs::Stored(std::string_view key, bool isSaveImmediately) {
    // Erases through the iterator because looking up by string_view is supported by find, whereas
    // erase by such a key needs a newer standard library.
    if (const auto found = ReportedKeys().find(key); found != ReportedKeys().end()) {
        ReportedKeys().erase(found);
    }
    if (isSaveImmediately) {
        Save();
    }
}

void CustomPrefs::ReportCorrupt(std::string_view key, std::string_view kind, std::string_view reason) {
    // The insertion doubles as the test: it reports false when the key is already in the set, and
    // the warning is skipped.
    if (!ReportedKeys().emplace(key).second) {
        return;
    }
    CustomDebug::LogWarning("CustomPrefs: the stored value of '" + std::string(key) + "' is not a " +
                            std::string(kind) + " (" + std::string(reason) + "); the default is used");
}

void CustomPrefs::SetBool(std::string_view key, bool value, bool isSaveImmediately) {
    Engine::PlayerPrefs::SetInt(key, value ? BOOL_TRUE_INT_VALUE : BOOL_FALSE_INT_VALUE);
    Stored(key, isSaveImmediately);
}

void CustomPrefs::SetInt(std::string_view key, int value, bool isSaveImmediately) {
    Engine::PlayerPrefs::SetInt(key, value);
    Stored(key, isSaveImmediately);
}

void CustomPrefs::SetFloat(std::string_view key, float value, bool isSaveImmediately) {
    Engine::PlayerPrefs::SetFloat(key, value);
    Stored(key, isSaveImmediately);
}

void CustomPrefs::SetDouble(std::string_view key, double value, bool isSaveImmediately) {
    Engine::PlayerPrefs::SetString(key, Runtime::ToString(value, DOUBLE_FORMAT_SPECIFIER));
    Stored(key, isSaveImmediately);
}

void CustomPrefs::SetDateTime(std::string_view key, Runtime::DateTime value, bool isSaveImmediately) {
    Engine::PlayerPrefs::SetString(key, Runtime::ToString(value.ToBinary()));
    Stored(key, isSaveImmediately);
}

void CustomPrefs::SetString(std::string_view key, std::string_view value, bool isSaveImmediately) {
    Engine::PlayerPrefs::SetString(key, value);
    Stored(key, isSaveImmediately);
}

bool CustomPrefs::GetBool(std::string_view key, bool defaultValue) {
    // The default goes through the same encoding, so a missing key compares like a stored one. A
    // stored 2 reads as false, whatever the default is.
    return Engine::PlayerPrefs::GetInt(key, defaultValue ? BOOL_TRUE_INT_VALUE : BOOL_FALSE_INT_VALUE) ==
           BOOL_TRUE_INT_VALUE;
}

int CustomPrefs::GetInt(std::string_view key, int defaultValue) {
    return Engine::PlayerPrefs::GetInt(key, defaultValue);
}

float CustomPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Engine::PlayerPrefs::GetFloat(key, defaultValue);
}

double CustomPrefs::GetDouble(std::string_view key, double defaultValue) {
    std::string text = Engine::PlayerPrefs::GetString(key);
    // An empty text counts as "nothing stored", so it gives the default without a warning.
    if (text.empty()) {
        return defaultValue;
    }
    double value = 0;
    if (Runtime::TryParseDouble(text, value)) {
        return value;
    }
    // Older installs wrote the device's number format, some with a comma as the decimal separator.
    if (text.find('.') == std::string::npos && text.find(',') != std::string::npos) {
        // Reached when the text has a comma and no point, so "3,5" becomes "3.5" and is parsed
        // again. The stored text itself is not rewritten.
        for (char& c : text) {
            if (c == ',') {
                c = '.';
            }
        }
        if (Runtime::TryParseDouble(text, value)) {
            return value;
        }
    }
    // Reads the store again because the local text may have had its commas replaced, and the
    // warning should show what is really stored.
    ReportCorrupt(key, "double", "'" + Engine::PlayerPrefs::GetString(key) + "' is no number");
    return defaultValue;
}

Runtime::DateTime CustomPrefs::GetDateTime(std::string_view key, Runtime::DateTime defaultValue) {
    const std::string text = Engine::PlayerPrefs::GetString(key);
    if (text.empty()) {
        return defaultValue;
    }
    std::int64_t binary = 0;
    // Decoding can fail at two stages, each with its own reason in the warning: the text is no
    // integer, or it is one that FromBinary rejects by throwing. Exceptions other than
    // ArgumentError pass to the caller.
    if (!Runtime::TryParseInt64(text, binary)) {
        ReportCorrupt(key, "date-time", "'" + text + "' is no 64-bit integer");
        return defaultValue;
    }
    try {
        return Runtime::DateTime::FromBinary(binary);
    } catch (const Runtime::ArgumentError&) {
        ReportCorrupt(key, "date-time", "'" + text + "' is no binary date-time");
        return defaultValue;
    }
}

std::string CustomPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Engine::PlayerPrefs::GetString(key, defaultValue);
}

bool CustomPrefs::HasKey(std::string_view key) {
    return Engine::PlayerPrefs::HasKey(key);
}

void CustomPrefs::DeleteKey(std::string_view key) {
    Engine::PlayerPrefs::DeleteKey(key);
    // Passing true makes the deletion save at once, and the key's warning is armed again for
    // whatever is stored under it later.
    Stored(key, true);
}

void CustomPrefs::DeleteAll() {
    Engine::PlayerPrefs::DeleteAll();
    // Stored handles a single key, so the whole set is cleared here; otherwise keys reported
    // before the wipe would stay silent if damaged again.
    ReportedKeys().clear();
    Save();
}

void CustomPrefs::Save() {
    Engine::PlayerPrefs::Save();
}
