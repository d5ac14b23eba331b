#pragma once
// OrderedSet<T>: a hash set that iterates in insertion order, for sets whose order is visible.
//
// Lookup, insertion and erasure take O(1) on average. Adding a value that is present changes nothing (it
// keeps its place); erasing a value keeps the order of the others; a value erased and added again goes to
// the end. Elements are read-only while in the set. Pointers and references to elements stay valid until
// their element is erased (or the set is destroyed), also across moves of the set.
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

template <typename T, typename Hash = std::hash<T>, typename KeyEqual = std::equal_to<T>> class OrderedSet {
public:
    using value_type = T;
    using iterator = typename std::list<T>::const_iterator;
    using const_iterator = typename std::list<T>::const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> values) {
        for (const T& value : values) {
            Insert(value);
        }
    }
    OrderedSet(const OrderedSet& other) : values_(other.values_) { Reindex(); }
    OrderedSet& operator=(const OrderedSet& other) {
        if (this != &other) {
            OrderedSet copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    // A list's nodes move with it, so the index's pointers into them stay right.
    OrderedSet(OrderedSet&&) noexcept = default;
    OrderedSet& operator=(OrderedSet&&) noexcept = default;
    ~OrderedSet() = default;

    // Adds `value` at the end when it is absent; returns whether it was added.
    bool Insert(T value) {
        if (Contains(value)) {
            return false;
        }
        values_.push_back(std::move(value));
        const auto entry = std::prev(values_.end());
        try {
            index_.emplace(ValueRef{&*entry}, entry);
        } catch (...) {
            values_.pop_back();
            throw;
        }
        return true;
    }

    // The stored element equal to `value`, or null when there is none.
    const T* Find(const T& value) const {
        auto found = index_.find(ValueRef{&value});
        return found == index_.end() ? nullptr : &*found->second;
    }
    bool Contains(const T& value) const { return index_.find(ValueRef{&value}) != index_.end(); }

    // Removes `value`; returns whether it was present.
    bool Erase(const T& value) {
        auto found = index_.find(ValueRef{&value});
        if (found == index_.end()) {
            return false;
        }
        const auto entry = found->second;
        index_.erase(found); // Before the node goes: the index's key points into it.
        values_.erase(entry);
        return true;
    }

    void Clear() noexcept {
        index_.clear();
        values_.clear();
    }
    std::size_t Size() const noexcept { return values_.size(); }
    bool IsEmpty() const noexcept { return values_.empty(); }

    const_iterator begin() const noexcept { return values_.begin(); }
    const_iterator end() const noexcept { return values_.end(); }

private:
    // The index refers to the value stored in the list node instead of keeping a second copy of it.
    struct ValueRef {
        const T* value;
    };
    struct RefHash {
        Hash hash;
        std::size_t operator()(ValueRef ref) const { return hash(*ref.value); }
    };
    struct RefEqual {
        KeyEqual equal;
        bool operator()(ValueRef a, ValueRef b) const { return equal(*a.value, *b.value); }
    };

    void Reindex() {
        index_.reserve(values_.size());
        for (auto entry = values_.begin(); entry != values_.end(); ++entry) {
            index_.emplace(ValueRef{&*entry}, entry);
        }
    }

    std::list<T> values_;
    std::unordered_map<ValueRef, typename std::list<T>::iterator, RefHash, RefEqual> index_;
};

} // namespace Runtime
