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

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <list>
#include <unordered_map>
#include <utility>

namespace Runtime {

template <typename K, typename V, typename Hash = std::hash<K>, typename KeyEqual = std::equal_to<K>> class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) {
            Insert(key, value);
        }
    }
    OrderedMap(const OrderedMap& other) : entries_(other.entries_) { Reindex(); }
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            OrderedMap copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    // A list's nodes move with it, so the index's pointers into them stay right.
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;
    ~OrderedMap() = default;

    // The value of `key`, added at the end as V{} when the key is absent.
    V& operator[](const K& key) {
        if (V* value = Find(key)) {
            return *value;
        }
        return Append(key, V{})->second;
    }

    // Sets `key` to `value`: in place when the key is present, else at the end. Returns whether the key
    // was added.
    bool Insert(const K& key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            return false;
        }
        Append(key, std::move(value));
        return true;
    }

    // Adds `key` with `value` at the end when the key is absent; leaves a present key's value as it is.
    // Returns whether the key was added.
    bool TryAdd(const K& key, V value) {
        if (Contains(key)) {
            return false;
        }
        Append(key, std::move(value));
        return true;
    }

    // The value of `key`, or null when the key is absent.
    V* Find(const K& key) {
        auto found = index_.find(KeyRef{&key});
        return found == index_.end() ? nullptr : &found->second->second;
    }
    const V* Find(const K& key) const {
        auto found = index_.find(KeyRef{&key});
        return found == index_.end() ? nullptr : &found->second->second;
    }
    bool Contains(const K& key) const { return index_.find(KeyRef{&key}) != index_.end(); }

    // Removes `key`; returns whether it was present.
    bool Erase(const K& key) {
        auto found = index_.find(KeyRef{&key});
        if (found == index_.end()) {
            return false;
        }
        const iterator entry = found->second;
        index_.erase(found); // Before the node goes: the index's key points into it.
        entries_.erase(entry);
        return true;
    }

    void Clear() noexcept {
        index_.clear();
        entries_.clear();
    }
    std::size_t Size() const noexcept { return entries_.size(); }
    bool IsEmpty() const noexcept { return entries_.empty(); }

    iterator begin() noexcept { return entries_.begin(); }
    iterator end() noexcept { return entries_.end(); }
    const_iterator begin() const noexcept { return entries_.begin(); }
    const_iterator end() const noexcept { return entries_.end(); }

private:
    // The index refers to the key stored in the list node instead of keeping a second copy of it.
    struct KeyRef {
        const K* key;
    };
    struct RefHash {
        Hash hash;
        std::size_t operator()(KeyRef ref) const { return hash(*ref.key); }
    };
    struct RefEqual {
        KeyEqual equal;
        bool operator()(KeyRef a, KeyRef b) const { return equal(*a.key, *b.key); }
    };

    iterator Append(const K& key, V value) {
        entries_.emplace_back(key, std::move(value));
        const iterator entry = std::prev(entries_.end());
        try {
            index_.emplace(KeyRef{&entry->first}, entry);
        } catch (...) {
            entries_.pop_back();
            throw;
        }
        return entry;
    }

    void Reindex() {
        index_.reserve(entries_.size());
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
            index_.emplace(KeyRef{&entry->first}, entry);
        }
    }

    std::list<value_type> entries_;
    std::unordered_map<KeyRef, iterator, RefHash, RefEqual> index_;
};

} // namespace Runtime
