#pragma once
// CustomPrefs: the typed front of the engine's stored settings (Engine::PlayerPrefs). Every stored value of the
// game goes through it, in these encodings:
//   bool       int 1 / 0; reads true only for 1
//   int, float as they are
//   double     string, "G17" in the invariant format (17 significant digits, so it reads back exactly);
//              reading also accepts a comma as the decimal separator, as stored by older installs
//   date-time  string, the decimal text of the 64-bit binary form (Runtime::DateTime::ToBinary), so local and
//              UTC times and the kind read back as written; MinValue is "0"
//   string     as it is
//   object     string, its Vantry JSON text; "" for none (an empty optional or shared pointer)
// A stored value that cannot be read (a double or date-time that is no number, a date-time that is no binary
// form, an object text that is not one of T) gives the default, and a warning is logged once per key, so one
// damaged key cannot fail whoever reads it. Writing the key again makes it speak up again.
//
// Setters write to memory; the engine commits at the end of the frame. With isSaveImmediately the store is
// saved at once; deleting always saves.
//
// Thread: the main thread only (the engine's store is a main-thread facility).

#include "engine/prefs/PlayerPrefs.h"
#include "framework/data/vantry/JSONParser.h"
#include "framework/data/vantry/JSONSerializer.h"
#include "runtime/DateTime.h"
#include "runtime/TypeInfo.h"

#include <optional>
#include <string>
#include <string_view>

class CustomPrefs {
public:
    static constexpr std::string_view DOUBLE_FORMAT_SPECIFIER = "G17";
    static constexpr std::string_view DEFAULT_STRING = "";
    static constexpr Runtime::DateTime DEFAULT_DATE_TIME = Runtime::DateTime::MinValue;
    static constexpr int DEFAULT_INT_VALUE = 0;
    static constexpr int BOOL_TRUE_INT_VALUE = 1;
    static constexpr int BOOL_FALSE_INT_VALUE = 0;
    static constexpr float DEFAULT_FLOAT_VALUE = 0.0F;
    static constexpr double DEFAULT_DOUBLE_VALUE = 0.0;

    static void SetBool(std::string_view key, bool value, bool isSaveImmediately = false);
    static void SetInt(std::string_view key, int value, bool isSaveImmediately = false);
    static void SetFloat(std::string_view key, float value, bool isSaveImmediately = false);
    static void SetDouble(std::string_view key, double value, bool isSaveImmediately = false);
    static void SetDateTime(std::string_view key, Runtime::DateTime value, bool isSaveImmediately = false);
    static void SetString(std::string_view key, std::string_view value, bool isSaveImmediately = false);
    // T is a record, a list, a map ... or an optional / shared pointer of one, whose none stores "".
    template <class T> static void SetObjectValue(std::string_view key, const T& value, bool saveImmediately = false);

    static bool GetBool(std::string_view key, bool defaultValue = false);
    static int GetInt(std::string_view key, int defaultValue = DEFAULT_INT_VALUE);
    static float GetFloat(std::string_view key, float defaultValue = DEFAULT_FLOAT_VALUE);
    static double GetDouble(std::string_view key, double defaultValue = DEFAULT_DOUBLE_VALUE);
    static Runtime::DateTime GetDateTime(std::string_view key, Runtime::DateTime defaultValue = DEFAULT_DATE_TIME);
    static std::string GetString(std::string_view key, std::string_view defaultValue = DEFAULT_STRING);
    // The stored object, or none for a missing key, "" and a text that is no T.
    template <class T> static std::optional<T> GetObjectValue(std::string_view key);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

private:
    static void Stored(std::string_view key, bool isSaveImmediately);
    // Logs that the key's stored text could not be read, once per key until it is written again.
    static void ReportCorrupt(std::string_view key, std::string_view kind, std::string_view reason);
};

template <class T> void CustomPrefs::SetObjectValue(std::string_view key, const T& value, bool saveImmediately) {
    std::string text;
    if constexpr (Engine::Json::Detail::kIsOptional<T> || Engine::Json::Detail::kIsShared<T>) {
        if (value) {
            text = Vantry::JSONSerializer::Serialize(*value);
        }
    } else {
        text = Vantry::JSONSerializer::Serialize(value);
    }
    Engine::PlayerPrefs::SetString(key, text);
    Stored(key, saveImmediately);
}

template <class T> std::optional<T> CustomPrefs::GetObjectValue(std::string_view key) {
    const std::string text = Engine::PlayerPrefs::GetString(key);
    if (text.empty()) {
        return std::nullopt;
    }
    std::string failure;
    std::optional<T> value = Vantry::JSONParser::Parse<T>(text, &failure);
    if (!value) {
        ReportCorrupt(key, Runtime::TypeOf<T>().FullName(), failure.empty() ? "the text holds no value" : failure);
    }
    return value;
}
