#pragma once
// OrderedMap<K, V>: a hash map that iterates in insertion order, for the maps whose order is visible
// (analytics parameters as sent, registrations in the order they were made).
//
// Lookup, insertion and erasure take O(1) on average. Assigning to a key that is present keeps its place;
// erasing a key keeps the order of the others; a key erased and added again goes to the end. Iteration
// yields std::pair<const K, V>& in insertion order, so `for (const auto& [key, value] : map)` works.
// Pointers and references to entries stay valid until their entry is erased (or the map is destroyed),
// also across moves of the map.
//
// Thread safety: none, as for the standard containers (concurrent reads are fine).

#include "runtime/detail/InsertionOrderedStore.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <utility>

namespace Runtime {

template <typename K, typename V, typename Hash = std::hash<K>, typename KeyEqual = std::equal_to<K>> class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;

private:
    struct KeyOfEntry {
        const K& operator()(const value_type& entry) const noexcept { return entry.first; }
    };
    using Store = Detail::InsertionOrderedStore<value_type, K, KeyOfEntry, Hash, KeyEqual>;

public:
    using iterator = typename Store::iterator;
    using const_iterator = typename Store::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) {
            Insert(key, value);
        }
    }

    // The value of `key`, added at the end as V{} when the key is absent.
    V& operator[](const K& key) {
        if (V* value = Find(key)) {
            return *value;
        }
        return store_.Append(key, V{})->second;
    }

    // Sets `key` to `value`: in place when the key is present, else at the end. Returns whether the key
    // was added.
    bool Insert(const K& key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            return false;
        }
        store_.Append(key, std::move(value));
        return true;
    }

    // Adds `key` with `value` at the end when the key is absent; leaves a present key's value as it is.
    // Returns whether the key was added.
    bool TryAdd(const K& key, V value) {
        if (Contains(key)) {
            return false;
        }
        store_.Append(key, std::move(value));
        return true;
    }

    // The value of `key`, or null when the key is absent.
    V* Find(const K& key) {
        const auto found = store_.Find(key);
        return found == store_.end() ? nullptr : &found->second;
    }
    const V* Find(const K& key) const {
        const auto found = store_.Find(key);
        return found == store_.end() ? nullptr : &found->second;
    }
    bool Contains(const K& key) const { return store_.Find(key) != store_.end(); }

    // Removes `key`; returns whether it was present.
    bool Erase(const K& key) { return store_.Erase(key); }

    void Clear() noexcept { store_.Clear(); }
    std::size_t Size() const noexcept { return store_.Size(); }
    bool IsEmpty() const noexcept { return store_.IsEmpty(); }

    iterator begin() noexcept { return store_.begin(); }
    iterator end() noexcept { return store_.end(); }
    const_iterator begin() const noexcept { return store_.begin(); }
    const_iterator end() const noexcept { return store_.end(); }

private:
    Store store_;
};

} // namespace Runtime
