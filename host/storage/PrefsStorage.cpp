/*
 * Keys and values pass unchanged to the engine's static settings, and the object holds no state of
 * its own, so two instances see the same entries.
 */
#include "host/storage/PrefsStorage.h"

#include "engine/prefs/PlayerPrefs.h"

namespace Modules::Zellum::Storage {

bool PrefsStorage::ContainsKey(const std::string& key) {
    return Engine::PlayerPrefs::HasKey(key);
}

bool PrefsStorage::Remove(const std::string& key) {
    // The key is looked up before the delete because the result must tell whether it was there.
    if (!Engine::PlayerPrefs::HasKey(key)) {
        return false;
    }
    Engine::PlayerPrefs::DeleteKey(key);
    return true;
}

bool PrefsStorage::TryGetValue(const std::string& key, std::string& value) {
    // HasKey tells a missing key from one stored with empty text, which GetString alone would
    // report alike.
    if (!Engine::PlayerPrefs::HasKey(key)) {
        value.clear();
        return false;
    }
    value = Engine::PlayerPrefs::GetString(key);
    return true;
}

void PrefsStorage::Save() {
    Engine::PlayerPrefs::Save();
}

std::string PrefsStorage::Get(const std::string& key) {
    return Engine::PlayerPrefs::GetString(key);
}

void PrefsStorage::Set(const std::string& key, const std::string& value) {
    Engine::PlayerPrefs::SetString(key, value);
}

} // namespace Modules::Zellum::Storage
