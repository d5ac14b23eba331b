#pragma once
// HashSetExtensions: emptiness, adding ranges and the element at a position of a set's enumeration order, for the
// standard sets and Runtime::OrderedSet. A missing set is a null pointer.
//
// Thread: any thread; a set is used by one thread at a time.

#include <iterator>
#include <type_traits>

class HashSetExtensions {
public:
    template <class Set> using Item = std::decay_t<decltype(*std::begin(std::declval<const Set&>()))>;

    template <class Set> static bool IsNullOrEmpty(const Set& set) { return std::begin(set) == std::end(set); }
    template <class Set> static bool IsNullOrEmpty(const Set* set) { return set == nullptr || IsNullOrEmpty(*set); }

    template <class Set, class T> static void AddIfNotContains(Set& set, const T& item) {
        if (!Contains(set, item)) {
            Insert(set, item);
        }
    }

    // Adds each element of the range; the set keeps one of each.
    template <class Set, class Range> static void AddRange(Set& set, const Range& range) {
        for (const auto& item : range) {
            Insert(set, item);
        }
    }
    template <class Set, class Range> static void AddRangeIfNotContains(Set& set, const Range& range) {
        for (const auto& item : range) {
            AddIfNotContains(set, item);
        }
    }

    // The element at that position of the enumeration order, found by walking the set; the default value for a
    // missing or empty set and for an index outside [0, count).
    template <class Set> static Item<Set> ItemAtIndexLinear(const Set* set, int index) {
        if (set == nullptr || index < 0) {
            return Item<Set>{};
        }
        int position = 0;
        for (const auto& item : *set) {
            if (position == index) {
                return item;
            }
            ++position;
        }
        return Item<Set>{};
    }
    template <class Set> static Item<Set> ItemAtIndexLinear(const Set& set, int index) {
        return ItemAtIndexLinear(&set, index);
    }

private:
    template <class Set, class T> static bool Contains(const Set& set, const T& item) {
        if constexpr (requires { set.Contains(item); }) {
            return set.Contains(item);
        } else {
            return set.find(item) != set.end();
        }
    }
    template <class Set, class T> static void Insert(Set& set, const T& item) {
        if constexpr (requires { set.Insert(item); }) {
            set.Insert(item);
        } else {
            set.insert(item);
        }
    }
};
