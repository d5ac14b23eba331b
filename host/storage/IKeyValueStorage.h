#pragma once
// IKeyValueStorage: a store of text values by text key, made durable by Save.

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <string>

namespace Modules::Zellum::Storage {

class IKeyValueStorage : public virtual Runtime::Object {
public:
    virtual bool ContainsKey(const std::string& key) = 0;
    // Whether the key was there.
    virtual bool Remove(const std::string& key) = 0;
    virtual bool TryGetValue(const std::string& key, std::string& value) = 0;
    virtual void Save() = 0;
    // The indexer: the value of `key` (what a missing key gives is the storage's own rule), and its write.
    virtual std::string Get(const std::string& key) = 0;
    virtual void Set(const std::string& key, const std::string& value) = 0;
};
BRINDLE_TYPE(IKeyValueStorage, "Modules.Zellum.Storage", "IKeyValueStorage", Interface);

} // namespace Modules::Zellum::Storage
