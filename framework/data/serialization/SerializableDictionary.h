#pragma once
// SerializableDictionary<TKey, TValue>: a dictionary that the engine's serializer stores as two parallel lists
// (keysList, valuesList, stored fields filled by content) and that code uses as a live map, rebuilt from the
// lists when the engine has restored the object (OnAfterDeserialize): key i maps to value i, a later duplicate
// key replaces an earlier one, keys without a value are left out. Changes to the live map are not written back
// to the lists (OnBeforeSerialize does nothing).
//
// Thread: as for the standard containers.

#include "runtime/Errors.h"
#include "runtime/OrderedMap.h"
#include "runtime/Reflection.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace Modules::General {

template <class TKey, class TValue> class SerializableDictionary {
public:
    using Map = Runtime::OrderedMap<TKey, TValue>;

    std::vector<TKey> keysList;
    std::vector<TValue> valuesList;

    void OnBeforeSerialize() {}
    void OnAfterDeserialize() {
        Map rebuilt;
        const std::size_t count = std::min(keysList.size(), valuesList.size());
        for (std::size_t i = 0; i < count; ++i) {
            rebuilt[keysList[i]] = valuesList[i];
        }
        dictionary_ = std::move(rebuilt);
    }

    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        for (const auto& entry : dictionary_) {
            keys.push_back(entry.first);
        }
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        for (const auto& entry : dictionary_) {
            values.push_back(entry.second);
        }
        return values;
    }
    // The value; a missing key is a KeyNotFoundError.
    const TValue& operator[](const TKey& key) const {
        const TValue* found = dictionary_.Find(key);
        if (found == nullptr) {
            throw Runtime::KeyNotFoundError("The given key was not present in the dictionary.");
        }
        return *found;
    }
    // Sets the key's value, adding it when missing.
    void Set(const TKey& key, TValue value) { dictionary_[key] = std::move(value); }
    // The value when present, else `defaultValue`.
    TValue Get(const TKey& key, TValue defaultValue) const {
        const TValue* found = dictionary_.Find(key);
        return found == nullptr ? std::move(defaultValue) : *found;
    }
    std::size_t Count() const noexcept { return dictionary_.Size(); }
    bool TryGetValue(const TKey& key, TValue& value) const {
        const TValue* found = dictionary_.Find(key);
        if (found == nullptr) {
            return false;
        }
        value = *found;
        return true;
    }
    // Adds a new key; a key that is there is an ArgumentError.
    void Add(const TKey& key, TValue value) {
        if (!dictionary_.TryAdd(key, std::move(value))) {
            throw Runtime::ArgumentError("An item with the same key has already been added.", "key");
        }
    }
    void Clear() { dictionary_.Clear(); }
    bool Remove(const TKey& key) { return dictionary_.Erase(key); }
    bool ContainsKey(const TKey& key) const { return dictionary_.Contains(key); }
    bool ContainsValue(const TValue& value) const {
        return std::any_of(dictionary_.begin(), dictionary_.end(),
                           [&value](const auto& entry) { return entry.second == value; });
    }
    auto begin() const { return dictionary_.begin(); }
    auto end() const { return dictionary_.end(); }

private:
    Map dictionary_;
    BRINDLE_FIELDS(SerializableDictionary, BRINDLE_FIELD(keysList), BRINDLE_FIELD(valuesList),
                   BRINDLE_FIELD(dictionary_, Private, NotSerialized))
};

} // namespace Modules::General
