#pragma once
// The storage behind OrderedMap and OrderedSet: the elements in a list, in the order they were added, and a hash
// index from each element's key to its list node. The index refers to the key inside the node instead of keeping
// a second copy of it, so it is rebuilt for a copy, and it stays right across moves because a list's nodes move
// with it. Internal to those two containers.
//
// Thread safety: none, as for the standard containers (concurrent reads are fine).

#include <cstddef>
#include <iterator>
#include <list>
#include <unordered_map>
#include <utility>

namespace Runtime::Detail {

// KeyOf{}(element) gives the element's key by reference.
template <typename Element, typename Key, typename KeyOf, typename Hash, typename KeyEqual>
class InsertionOrderedStore {
public:
    using iterator = typename std::list<Element>::iterator;
    using const_iterator = typename std::list<Element>::const_iterator;

    InsertionOrderedStore() = default;
    InsertionOrderedStore(const InsertionOrderedStore& other) : elements_(other.elements_) {
        index_.reserve(elements_.size());
        for (auto entry = elements_.begin(); entry != elements_.end(); ++entry) {
            index_.emplace(KeyRef{&KeyOf{}(*entry)}, entry);
        }
    }
    InsertionOrderedStore& operator=(const InsertionOrderedStore& other) {
        if (this != &other) {
            InsertionOrderedStore copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    InsertionOrderedStore(InsertionOrderedStore&&) noexcept = default;
    InsertionOrderedStore& operator=(InsertionOrderedStore&&) noexcept = default;
    ~InsertionOrderedStore() = default;

    // The element with `key`, or end().
    iterator Find(const Key& key) {
        auto found = index_.find(KeyRef{&key});
        return found == index_.end() ? elements_.end() : found->second;
    }
    const_iterator Find(const Key& key) const {
        auto found = index_.find(KeyRef{&key});
        return found == index_.end() ? elements_.end() : const_iterator(found->second);
    }

    // Adds an element built from `args` at the end; its key must be absent. A failure leaves the store as it was.
    template <typename... Args> iterator Append(Args&&... args) {
        elements_.emplace_back(std::forward<Args>(args)...);
        const iterator entry = std::prev(elements_.end());
        try {
            index_.emplace(KeyRef{&KeyOf{}(*entry)}, entry);
        } catch (...) {
            elements_.pop_back();
            throw;
        }
        return entry;
    }

    // Removes the element with `key`; returns whether there was one.
    bool Erase(const Key& key) {
        auto found = index_.find(KeyRef{&key});
        if (found == index_.end()) {
            return false;
        }
        const iterator entry = found->second;
        index_.erase(found); // Before the node goes: the index's key points into it.
        elements_.erase(entry);
        return true;
    }

    void Clear() noexcept {
        index_.clear();
        elements_.clear();
    }
    std::size_t Size() const noexcept { return elements_.size(); }
    bool IsEmpty() const noexcept { return elements_.empty(); }

    iterator begin() noexcept { return elements_.begin(); }
    iterator end() noexcept { return elements_.end(); }
    const_iterator begin() const noexcept { return elements_.begin(); }
    const_iterator end() const noexcept { return elements_.end(); }

private:
    struct KeyRef {
        const Key* key;
    };
    struct RefHash {
        Hash hash;
        std::size_t operator()(KeyRef ref) const { return hash(*ref.key); }
    };
    struct RefEqual {
        KeyEqual equal;
        bool operator()(KeyRef a, KeyRef b) const { return equal(*a.key, *b.key); }
    };

    std::list<Element> elements_;
    std::unordered_map<KeyRef, iterator, RefHash, RefEqual> index_;
};

} // namespace Runtime::Detail
