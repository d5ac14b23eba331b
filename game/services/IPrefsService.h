#pragma once
// IPrefsService: the game's key-value store for player data; every stored value of the game services goes through
// it under the keys of PrefsKeys.h. Booleans are stored as the int 1 or 0 and read true only for 1.
//
// Writes stay in memory until the engine commits them at the end of the frame (so a crash loses at most that
// frame); only DeleteKey and DeleteAll save at once.
//
// Thread: the main thread only.

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Gx::Services {

class IPrefsService : public virtual Runtime::Object {
public:
    virtual int GetInt(std::string_view key, int defaultValue) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    // The key's text as a 64-bit decimal integer (empty text: 0), or the default when the key is missing. Text
    // that is no such integer fails with Runtime::FormatError.
    virtual std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) = 0;
    virtual void SetLong(std::string_view key, std::int64_t value) = 0;
    // The stored text, or the default when missing; with no default, a missing or empty value gives none.
    virtual std::optional<std::string> GetString(std::string_view key, std::optional<std::string> defaultValue) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool GetBool(std::string_view key, bool defaultValue) = 0;
    virtual void SetBool(std::string_view key, bool value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    virtual bool HasKey(std::string_view key) = 0;
};
BRINDLE_TYPE(IPrefsService, "Gx.Services", "IPrefsService", Interface);

} // namespace Gx::Services
