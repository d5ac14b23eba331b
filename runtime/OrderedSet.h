#pragma once
// OrderedSet<T>: a hash set that iterates in insertion order, for sets whose order is visible.
//
// Lookup, insertion and erasure take O(1) on average. Adding a value that is present changes nothing (it
// keeps its place); erasing a value keeps the order of the others; a value erased and added again goes to
// the end. Elements are read-only while in the set. Pointers and references to elements stay valid until
// their element is erased (or the set is destroyed), also across moves of the set.
//
// Thread safety: none, as for the standard containers (concurrent reads are fine).

#include "runtime/detail/InsertionOrderedStore.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <utility>

namespace Runtime {

template <typename T, typename Hash = std::hash<T>, typename KeyEqual = std::equal_to<T>> class OrderedSet {
    struct Itself {
        const T& operator()(const T& value) const noexcept { return value; }
    };
    using Store = Detail::InsertionOrderedStore<T, T, Itself, Hash, KeyEqual>;

public:
    using value_type = T;
    using iterator = typename Store::const_iterator;
    using const_iterator = typename Store::const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> values) {
        for (const T& value : values) {
            Insert(value);
        }
    }

    // Adds `value` at the end when it is absent; returns whether it was added.
    bool Insert(T value) {
        if (Contains(value)) {
            return false;
        }
        store_.Append(std::move(value));
        return true;
    }

    // The stored element equal to `value`, or null when there is none.
    const T* Find(const T& value) const {
        const auto found = store_.Find(value);
        return found == store_.end() ? nullptr : &*found;
    }
    bool Contains(const T& value) const { return store_.Find(value) != store_.end(); }

    // Removes `value`; returns whether it was present.
    bool Erase(const T& value) { return store_.Erase(value); }

    void Clear() noexcept { store_.Clear(); }
    std::size_t Size() const noexcept { return store_.Size(); }
    bool IsEmpty() const noexcept { return store_.IsEmpty(); }

    const_iterator begin() const noexcept { return store_.begin(); }
    const_iterator end() const noexcept { return store_.end(); }

private:
    Store store_;
};

} // namespace Runtime
