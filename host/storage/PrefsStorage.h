#pragma once
// PrefsStorage: the engine's stored key-value settings (engine/prefs/PlayerPrefs.h) as a key-value storage. Get
// gives the stored text, empty for a missing key; Save commits the settings to the device.
//
// Thread safety: the main thread only (the settings' own rule).

#include "host/storage/IKeyValueStorage.h"

#include <string>

namespace Modules::Zellum::Storage {

class PrefsStorage final : public IKeyValueStorage {
public:
    BRINDLE_OBJECT(PrefsStorage)

    bool ContainsKey(const std::string& key) override;
    bool Remove(const std::string& key) override;
    bool TryGetValue(const std::string& key, std::string& value) override;
    void Save() override;
    std::string Get(const std::string& key) override;
    void Set(const std::string& key, const std::string& value) override;
};
BRINDLE_TYPE(PrefsStorage, "Modules.Zellum.Storage", "PrefsStorage", Bases<IKeyValueStorage>);

} // namespace Modules::Zellum::Storage
