#pragma once
// ReadOnlyListExtension: filter and membership over lists.
//
// Where(list, predicate): a new list of the elements the predicate accepts, in order, built at the call.
// Contains(list, item): whether an element equals the item (the element type's ==: value equality for enums,
// ordinal and case-sensitive for text); a missing item (an empty optional) is in no list.
//
// Thread: any.

#include <functional>
#include <optional>
#include <vector>

namespace Gx::HelperClasses::ReadOnlyListExtension {

template <class T> std::vector<T> Where(const std::vector<T>& list, const std::function<bool(const T&)>& predicate) {
    std::vector<T> result;
    for (const T& element : list) {
        if (predicate(element)) {
            result.push_back(element);
        }
    }
    return result;
}

template <class T> bool Contains(const std::vector<T>& list, const T& itemToSearch) {
    for (const T& element : list) {
        if (element == itemToSearch) {
            return true;
        }
    }
    return false;
}

template <class T> bool Contains(const std::vector<T>& list, const std::optional<T>& itemToSearch) {
    return itemToSearch.has_value() && Contains(list, *itemToSearch);
}

} // namespace Gx::HelperClasses::ReadOnlyListExtension
