#pragma once
// InMemoryKeyValueStorage: a key-value storage held in memory (tests, and sources that need not last). Save does
// nothing; reading a missing key through Get raises KeyNotFoundError.
//
// Thread safety: none; one thread at a time.

#include "host/storage/IKeyValueStorage.h"

#include <map>
#include <string>

namespace Modules::Zellum::Storage {

class InMemoryKeyValueStorage final : public IKeyValueStorage {
public:
    BRINDLE_OBJECT(InMemoryKeyValueStorage)

    bool ContainsKey(const std::string& key) override { return values_.count(key) != 0; }
    bool Remove(const std::string& key) override { return values_.erase(key) != 0; }
    bool TryGetValue(const std::string& key, std::string& value) override;
    void Save() override {}
    std::string Get(const std::string& key) override;
    void Set(const std::string& key, const std::string& value) override { values_[key] = value; }

    int Count() const noexcept { return static_cast<int>(values_.size()); }

private:
    std::map<std::string, std::string> values_;
};
BRINDLE_TYPE(InMemoryKeyValueStorage, "Modules.Zellum.Storage", "InMemoryKeyValueStorage", Bases<IKeyValueStorage>);

} // namespace Modules::Zellum::Storage
