#pragma once
// ListExtensions: a growable list (std::vector) used as a queue, and its first and last elements. A missing
// list (a null pointer) and an empty one give the element type's default value.
//
// Thread: any thread; a list is used by one thread at a time.

#include "runtime/Errors.h"

#include <utility>
#include <vector>

class ListExtensions {
public:
    template <class T, class U> static void Enqueue(std::vector<T>& list, U&& obj) {
        list.push_back(std::forward<U>(obj));
    }

    // Removes and returns element 0. An empty list is Runtime::ArgumentOutOfRangeError ("index").
    template <class T> static T Dequeue(std::vector<T>& list) {
        ThrowIfEmpty(list);
        T first = std::move(list.front());
        list.erase(list.begin());
        return first;
    }

    // Element 0. An empty list is Runtime::ArgumentOutOfRangeError ("index").
    template <class T> static const T& Peek(const std::vector<T>& list) {
        ThrowIfEmpty(list);
        return list.front();
    }

    template <class T> static T First(const std::vector<T>& list) { return list.empty() ? T{} : list.front(); }
    template <class T> static T First(const std::vector<T>* list) { return list == nullptr ? T{} : First(*list); }
    template <class T> static T Last(const std::vector<T>& list) { return list.empty() ? T{} : list.back(); }
    template <class T> static T Last(const std::vector<T>* list) { return list == nullptr ? T{} : Last(*list); }

    template <class T> static bool IsNullOrEmpty(const std::vector<T>& list) { return list.empty(); }
    template <class T> static bool IsNullOrEmpty(const std::vector<T>* list) {
        return list == nullptr || list->empty();
    }

private:
    template <class T> static void ThrowIfEmpty(const std::vector<T>& list) {
        if (list.empty()) {
            throw Runtime::ArgumentOutOfRangeError(
                "index", "Index was out of range. Must be non-negative and less than the size of the collection.");
        }
    }
};
