/*
 * Keeps shared references to disposables in insertion order and releases them in one pass. Null
 * items are dropped on entry, by the list constructor and by Add, so the disposal loop can call
 * each item without a check. The list operations first pass ThrowIfDisposed, whose flag Dispose
 * sets before the first item runs. Errors of items are gathered and raised only after the loop.
 */
#include "host/CompositeDisposable.h"

#include "runtime/Errors.h"

#include <algorithm>
#include <exception>
#include <unordered_set>
#include <utility>

namespace Modules::Zellum {

CompositeDisposable::CompositeDisposable(int capacity) {
    // Tested before the cast: -1 as std::size_t would become the largest value, and reserve would
    // raise std::length_error instead.
    if (capacity < 0) {
        throw Runtime::ArgumentOutOfRangeError("capacity");
    }
    items_.reserve(static_cast<std::size_t>(capacity));
}

CompositeDisposable::CompositeDisposable(const std::vector<Item>& disposables) {
    items_.reserve(disposables.size());
    for (const Item& item : disposables) {
        if (item != nullptr) {
            items_.push_back(item);
        }
    }
}

void CompositeDisposable::Add(Item item) {
    ThrowIfDisposed();
    if (item != nullptr) {
        items_.push_back(std::move(item));
    }
}

bool CompositeDisposable::Remove(const Item& item) {
    ThrowIfDisposed();
    const auto found = std::find(items_.begin(), items_.end(), item);
    if (item == nullptr || found == items_.end()) {
        return false;
    }
    // Erases one entry only: removing a from a, b, a leaves b, a.
    items_.erase(found);
    return true;
}

bool CompositeDisposable::Contains(const Item& item) const {
    ThrowIfDisposed();
    return item != nullptr && std::find(items_.begin(), items_.end(), item) != items_.end();
}

void CompositeDisposable::Clear() {
    ThrowIfDisposed();
    items_.clear();
}

void CompositeDisposable::CopyTo(std::vector<Item>& array, int arrayIndex) const {
    ThrowIfDisposed();
    if (arrayIndex < 0) {
        throw Runtime::ArgumentOutOfRangeError("arrayIndex");
    }
    const auto start = static_cast<std::size_t>(arrayIndex);
    // The start is tested first, so the unsigned subtraction cannot wrap. With 5 slots and start 3
    // there is room for 5 - 3 = 2 items; a third is refused. A start equal to the size passes only
    // for an empty list.
    if (start > array.size() || array.size() - start < items_.size()) {
        throw Runtime::ArgumentError(
            "Destination array is not long enough to copy all the items in the collection. Check array index and "
            "length.",
            "array");
    }
    std::copy(items_.begin(), items_.end(), array.begin() + arrayIndex);
}

CompositeDisposable::const_iterator CompositeDisposable::begin() const {
    ThrowIfDisposed();
    return items_.begin();
}

CompositeDisposable::const_iterator CompositeDisposable::end() const {
    ThrowIfDisposed();
    return items_.end();
}

void CompositeDisposable::Dispose() {
    if (disposed_) {
        return;
    }
    // Marked first and emptied before the items run, so that an item touching this list sees it disposed.
    disposed_ = true;
    const std::vector<Item> items = std::exchange(items_, {});
    std::vector<std::exception_ptr> errors;
    // Plain addresses are enough here: the local list holds every item until the loop is over, so
    // no address can be reused by another object meanwhile.
    std::unordered_set<const Runtime::IDisposable*> disposed;
    for (const Item& item : items) {
        // An object added twice is disposed once, at its first place.
        if (!disposed.insert(item.get()).second) {
            continue;
        }
        try {
            item->Dispose();
        } catch (...) {
            errors.push_back(std::current_exception());
        }
    }
    if (errors.size() == 1) {
        std::rethrow_exception(errors.front());
    }
    if (!errors.empty()) {
        throw Runtime::AggregateError(std::move(errors));
    }
}

void CompositeDisposable::ThrowIfDisposed() const {
    if (disposed_) {
        throw Runtime::ObjectDisposedError("CompositeDisposable");
    }
}

} // namespace Modules::Zellum
