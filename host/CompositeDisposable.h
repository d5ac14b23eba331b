#pragma once
// CompositeDisposable: an ordered list of disposables that are disposed together. A general-purpose class of the
// host framework: collect what an owner must release, then release it all with one Dispose.
//
//     CompositeDisposable subscriptions;
//     subscriptions.Add(scope);
//     subscriptions.Add(connection);
//     subscriptions.Dispose();   // scope, then connection
//
// Add ignores none. Remove, Contains and Clear work on the list only: they dispose nothing. Dispose disposes every
// item present, in insertion order, each object once (one added twice at its first place), and drops the list; a
// second Dispose does nothing. Every item is
// disposed even when an earlier one fails: one failure is raised as it was, several as one AggregateError holding
// them in the order they occurred. Once disposed, Add, Remove, Contains, Clear, CopyTo and enumeration fail with
// ObjectDisposedError("CompositeDisposable"); Count gives 0 and IsReadOnly false.
//
// Thread safety: none; one thread at a time.

#include "runtime/IDisposable.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Modules::Zellum {

class CompositeDisposable final : public virtual Runtime::Object, public Runtime::IDisposable {
public:
    BRINDLE_OBJECT(CompositeDisposable)

    using Item = std::shared_ptr<Runtime::IDisposable>;
    using const_iterator = std::vector<Item>::const_iterator;

    CompositeDisposable() = default;
    // An empty list with room for `capacity` items; ArgumentOutOfRangeError("capacity") when negative.
    explicit CompositeDisposable(int capacity);
    // The items of `disposables` in their order, leaving out none.
    explicit CompositeDisposable(const std::vector<Item>& disposables);

    int Count() const noexcept { return static_cast<int>(items_.size()); }
    bool IsReadOnly() const noexcept { return false; }
    bool IsDisposed() const noexcept { return disposed_; }

    void Add(Item item);
    // Removes the first occurrence of that very object; whether there was one.
    bool Remove(const Item& item);
    bool Contains(const Item& item) const;
    void Clear();
    // Copies the items into `array` from `arrayIndex` on. ArgumentOutOfRangeError("arrayIndex") when the index is
    // negative, ArgumentError when the items do not fit between it and the array's end.
    void CopyTo(std::vector<Item>& array, int arrayIndex) const;

    const_iterator begin() const;
    const_iterator end() const;

    void Dispose() override;

private:
    void ThrowIfDisposed() const;

    std::vector<Item> items_;
    bool disposed_ = false;
};
BRINDLE_TYPE(CompositeDisposable, "Modules.Zellum", "CompositeDisposable", Bases<Runtime::IDisposable>);

} // namespace Modules::Zellum
