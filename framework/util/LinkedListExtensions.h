#pragma once
// LinkedListExtensions: emptiness of a linked list (std::list; a missing one is a null pointer) and appending a
// range at its end.
//
// Thread: any thread; a list is used by one thread at a time.

#include <list>

class LinkedListExtensions {
public:
    template <class T> static bool IsNullOrEmpty(const std::list<T>& list) { return list.empty(); }
    template <class T> static bool IsNullOrEmpty(const std::list<T>* list) { return list == nullptr || list->empty(); }

    // Appends each element of the range at the end, in order.
    template <class T, class Range> static void AddRangeAsLast(std::list<T>& list, const Range& range) {
        for (const auto& item : range) {
            list.push_back(item);
        }
    }
};
