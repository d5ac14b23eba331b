#pragma once
// KeyIndex: a small open-addressing map from 64-bit keys to ints, for the per-slice lookups of the splitter (edges
// to crossing points, grid cells to cut points, cut edges to counts). Reset empties it without freeing, so a slice
// every frame allocates nothing once the table has grown to its size. Internal to the mesh module.
//
// Thread: an instance is used by one thread at a time.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Engine::Detail {

class KeyIndex {
public:
    static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};

    // Empties the map, with room for about `expected` keys before it grows.
    void Reset(std::size_t expected) {
        std::size_t capacity = 64;
        while (capacity < expected * 2) {
            capacity *= 2;
        }
        if (keys_.size() < capacity) {
            keys_.assign(capacity, kEmpty);
            values_.assign(capacity, 0);
        } else {
            std::fill(keys_.begin(), keys_.end(), kEmpty);
        }
        mask_ = keys_.size() - 1;
        count_ = 0;
    }

    // The value of the key, or nullptr.
    int* Find(std::uint64_t key) {
        for (std::size_t slot = Hash(key) & mask_;; slot = (slot + 1) & mask_) {
            if (keys_[slot] == key) {
                return &values_[slot];
            }
            if (keys_[slot] == kEmpty) {
                return nullptr;
            }
        }
    }

    // The value of the key, inserted as `value` when it was not there.
    int& Get(std::uint64_t key, int value) {
        if ((count_ + 1) * 2 > keys_.size()) {
            Grow();
        }
        for (std::size_t slot = Hash(key) & mask_;; slot = (slot + 1) & mask_) {
            if (keys_[slot] == key) {
                return values_[slot];
            }
            if (keys_[slot] == kEmpty) {
                keys_[slot] = key;
                values_[slot] = value;
                ++count_;
                return values_[slot];
            }
        }
    }

private:
    static std::size_t Hash(std::uint64_t key) {
        key ^= key >> 33U;
        key *= 0xff51afd7ed558ccdULL;
        key ^= key >> 33U;
        return static_cast<std::size_t>(key);
    }

    void Grow() {
        std::vector<std::uint64_t> keys;
        std::vector<int> values;
        keys.swap(keys_);
        values.swap(values_);
        keys_.assign(keys.size() * 2, kEmpty);
        values_.assign(keys.size() * 2, 0);
        mask_ = keys_.size() - 1;
        count_ = 0;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] != kEmpty) {
                Get(keys[i], values[i]);
            }
        }
    }

    std::vector<std::uint64_t> keys_ = std::vector<std::uint64_t>(64, kEmpty);
    std::vector<int> values_ = std::vector<int>(64, 0);
    std::size_t mask_ = 63;
    std::size_t count_ = 0;
};

} // namespace Engine::Detail
