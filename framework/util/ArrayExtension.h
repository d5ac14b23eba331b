#pragma once
// ArrayExtension: helpers on indexed lists (std::vector, std::array, std::span and anything else with size() and
// operator[]): random picks and shuffles through the engine's shared generator, first and last elements, exclusive
// adds and inserts, differences, fills and re-sizing of arrays. Pickers of an empty list give the element type's
// default value without drawing.
//
// Random draws use Engine::Random::Range(min, max), uniform over [min, max), so a seeded generator repeats every
// pick and shuffle.
//
// Thread: the random operations on the main thread (the shared generator is a main-thread facility); the others on
// any thread.

#include "engine/core/Random.h"
#include "framework/util/NumericExtension.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

class ArrayExtension {
public:
    template <class List> using Element = std::decay_t<decltype(std::declval<List&>()[0])>;

    // The element at a uniform random index, or the default value for an empty list (nothing is drawn).
    template <class List> static Element<List> RandomObject(const List& list) {
        const int count = static_cast<int>(list.size());
        if (count <= 0) {
            return Element<List>{};
        }
        return list[static_cast<std::size_t>(Engine::Random::Range(0, count))];
    }

    // n distinct positions of the sequence in random order, n = elementsCount clamped to [1, count] (none for an
    // empty sequence).
    template <class Sequence>
    static std::vector<Element<Sequence>> RandomObjects(const Sequence& sequence, int elementsCount) {
        std::vector<Element<Sequence>> all(std::begin(sequence), std::end(sequence));
        const int count = static_cast<int>(all.size());
        if (count == 0) {
            return all;
        }
        const int taken = NumericExtension::Clamp(elementsCount, 1, count);
        // A partial Fisher-Yates draw: position i receives a uniform pick among the positions not yet taken.
        for (int i = 0; i < taken; ++i) {
            const int pick = Engine::Random::Range(i, count);
            std::swap(all[static_cast<std::size_t>(i)], all[static_cast<std::size_t>(pick)]);
        }
        all.resize(static_cast<std::size_t>(taken));
        return all;
    }

    template <class List> static Element<List> FirstObject(const List& list) {
        return list.size() == 0 ? Element<List>{} : list[0];
    }

    template <class List> static Element<List> LastObject(const List& list) {
        return list.size() == 0 ? Element<List>{} : list[list.size() - 1];
    }

    // In place: for n from the count down to 2, draw i in [0, n) and swap elements i and n - 1.
    template <class List> static void Shuffle(List& list) {
        using std::swap;
        for (int n = static_cast<int>(list.size()); n > 1; --n) {
            const int i = Engine::Random::Range(0, n);
            swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(n - 1)]);
        }
    }

    // Calls breakFunc on each element in order and stops after the first call that answers true.
    template <class Sequence, class Function> static void ForEach(const Sequence& sequence, const Function& breakFunc) {
        if constexpr (std::is_constructible_v<bool, const Function&>) {
            if (!static_cast<bool>(breakFunc)) {
                return;
            }
        }
        for (const auto& element : sequence) {
            if (breakFunc(element)) {
                return;
            }
        }
    }

    // The elements of list1 not in list2 (list1's order), then those of list2 not in list1 (list2's order).
    template <class List> static std::vector<Element<List>> Diff(const List& list1, const List& list2) {
        std::vector<Element<List>> result;
        for (const auto& element : list1) {
            if (!Contains(list2, element)) {
                result.push_back(element);
            }
        }
        for (const auto& element : list2) {
            if (!Contains(list1, element)) {
                result.push_back(element);
            }
        }
        return result;
    }

    // Appends the element unless the list holds an equal one; whether it was appended.
    template <class T, class U> static bool AddExclusive(std::vector<T>& list, U&& element) {
        if (Contains(list, element)) {
            return false;
        }
        list.push_back(std::forward<U>(element));
        return true;
    }

    template <class T, class Range> static void AddRangeExclusive(std::vector<T>& list, const Range& elements) {
        for (const auto& element : elements) {
            AddExclusive(list, element);
        }
    }

    // Inserts the element at the index clamped to [0, count] unless the list holds an equal one.
    template <class T, class U> static bool InsertExclusive(std::vector<T>& list, int index, U&& element) {
        if (Contains(list, element)) {
            return false;
        }
        const int at = NumericExtension::Clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + at, std::forward<U>(element));
        return true;
    }

    // Whether an element of the array is the same live engine object as `value` (Engine::Ref, std::shared_ptr
    // or a raw pointer). False for a missing array and for a missing or destroyed value.
    template <class T, class V> static bool ArrayContains(const std::vector<T>* array, const V& value) {
        if (array == nullptr || !IsLiveObject(value)) {
            return false;
        }
        return std::any_of(array->begin(), array->end(),
                           [&value](const T& element) { return IsLiveObject(element) && SameObject(element, value); });
    }

    // Both arrays given, of equal counts, and at every index whose element in list1 is a live engine object,
    // list2 holds that same object.
    template <class T> static bool ArrayEqual(const std::vector<T>* list1, const std::vector<T>* list2) {
        if (list1 == nullptr || list2 == nullptr || list1->size() != list2->size()) {
            return false;
        }
        for (std::size_t i = 0; i < list1->size(); ++i) {
            if (IsLiveObject((*list1)[i]) && !SameObject((*list1)[i], (*list2)[i])) {
                return false;
            }
        }
        return true;
    }

    // The same array when it is long enough (at least desiredLength with ensureAtLeast, exactly desiredLength
    // otherwise); else a new array of desiredLength default values (the old contents are not copied).
    template <class T> static std::vector<T> EnsureLength(std::vector<T> array, int desiredLength, bool ensureAtLeast) {
        const auto length = static_cast<int>(array.size());
        if (ensureAtLeast ? length >= desiredLength : length == desiredLength) {
            return array;
        }
        return std::vector<T>(static_cast<std::size_t>(std::max(desiredLength, 0)));
    }

    // A copy without the element at the index; the array unchanged for an index outside it.
    template <class T> static std::vector<T> RemoveAt(std::vector<T> array, int index) {
        if (index < 0 || index >= static_cast<int>(array.size())) {
            return array;
        }
        array.erase(array.begin() + index);
        return array;
    }

    // Every element set to the value, to make() for each, or to make(i) for its index i.
    template <class T, class Source> static std::vector<T>& FillWith(std::vector<T>& array, const Source& source) {
        for (std::size_t i = 0; i < array.size(); ++i) {
            array[i] = Make<T>(source, static_cast<int>(i));
        }
        return array;
    }

    // The same on a grid grid[x][y]: the second index runs in the outer loop, the first in the inner one, and
    // make(x, y) receives the first and the second index.
    template <class T, class Source>
    static std::vector<std::vector<T>>& FillWith(std::vector<std::vector<T>>& grid, const Source& source) {
        std::size_t height = 0;
        for (const auto& column : grid) {
            height = std::max(height, column.size());
        }
        for (std::size_t y = 0; y < height; ++y) {
            for (std::size_t x = 0; x < grid.size(); ++x) {
                if (y < grid[x].size()) {
                    grid[x][y] = Make<T>(source, static_cast<int>(x), static_cast<int>(y));
                }
            }
        }
        return grid;
    }

    // Clears the list and appends count elements: the value, make() each, or make(i) for i from 0.
    template <class L, class Source> static L& InitWith(L& list, const Source& source, int count) {
        using T = typename L::value_type;
        list.clear();
        for (int i = 0; i < count; ++i) {
            list.push_back(Make<T>(source, i));
        }
        return list;
    }

private:
    template <class Sequence, class V> static bool Contains(const Sequence& sequence, const V& value) {
        return std::find(std::begin(sequence), std::end(sequence), value) != std::end(sequence);
    }

    template <class T, class Source, class... Index> static T Make(const Source& source, Index... index) {
        if constexpr (std::is_invocable_v<const Source&, Index...>) {
            return static_cast<T>(std::invoke(source, index...));
        } else if constexpr (std::is_invocable_v<const Source&>) {
            return static_cast<T>(std::invoke(source));
        } else {
            return source;
        }
    }

    template <class P> static bool IsLiveObject(const P& handle) {
        if constexpr (std::is_pointer_v<P>) {
            return handle != nullptr && !handle->IsDestroying();
        } else if constexpr (requires { handle.get(); }) {
            return handle != nullptr && !handle->IsDestroying();
        } else {
            return static_cast<bool>(handle);
        }
    }

    template <class A, class B> static bool SameObject(const A& a, const B& b) { return Address(a) == Address(b); }

    // The address of the whole object, so that handles seen through different types of one object compare equal.
    template <class P> static const void* Address(const P& handle) {
        if constexpr (std::is_pointer_v<P>) {
            return MostDerived(handle);
        } else if constexpr (requires { handle.get(); }) {
            return MostDerived(handle.get());
        } else {
            return MostDerived(handle.Get());
        }
    }

    template <class T> static const void* MostDerived(const T* pointer) {
        if constexpr (std::is_polymorphic_v<T>) {
            return pointer == nullptr ? nullptr : dynamic_cast<const void*>(pointer);
        } else {
            return pointer;
        }
    }
};
