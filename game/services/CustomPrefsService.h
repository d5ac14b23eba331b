/*
 * Declares a prefs service without state of its own, each call being handed to the framework's
 * static store.
 */
#pragma once
// CustomPrefsService: IPrefsService over the framework's CustomPrefs, writing without saving at once.

#include "game/services/IPrefsService.h"

namespace Gx::Services {

class CustomPrefsService final : public IPrefsService {
public:
    BRINDLE_OBJECT(CustomPrefsService)

    int GetInt(std::string_view key, int defaultValue) override;
    void SetInt(std::string_view key, int value) override;
    // Throws Runtime::FormatError when the stored text is not a whole number that fits 64 bits, so
    // it must be used on keys written by SetLong or holding such text.
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) override;
    void SetLong(std::string_view key, std::int64_t value) override;
    std::optional<std::string> GetString(std::string_view key, std::optional<std::string> defaultValue) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool GetBool(std::string_view key, bool defaultValue) override;
    void SetBool(std::string_view key, bool value) override;
    void DeleteKey(std::string_view key) override;
    // Acts on the shared store, so it is not limited to keys written through this object.
    void DeleteAll() override;
    bool HasKey(std::string_view key) override;
};
BRINDLE_TYPE(CustomPrefsService, "Gx.Services", "CustomPrefsService", Bases<IPrefsService>);

} // namespace Gx::Services
