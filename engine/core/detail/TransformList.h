#pragma once
// TransformList: the ordered children of a transform, or the ordered roots of a scene.
//
// Every transform is in exactly one such list (its parent's children, else its scene's roots) and remembers its
// place in it, so taking a transform out needs no search: its place is emptied, and the empty places are closed
// up once they are half the list, or when an index or the whole list is asked for. Destroying or moving n
// siblings one by one so costs O(n) in all, where closing the gap on every removal would cost O(n^2); reads by
// index are O(1) but for the one closing-up after removals. Seen from outside the list is always dense: size(),
// At() and IndexOf() count the present entries only.
//
// Internal to the engine. Thread: the main thread only.

#include <cstddef>
#include <vector>

namespace Engine {

class Transform;

namespace Detail {

class TransformList {
public:
    TransformList() = default;
    TransformList(const TransformList&) = delete;
    TransformList& operator=(const TransformList&) = delete;
    ~TransformList() = default;

    int size() const noexcept { return static_cast<int>(items_.size() - holes_); }
    bool empty() const noexcept { return size() == 0; }
    // The entry at index, 0 .. size() - 1 (the caller checks the range).
    Transform* At(int index) const;
    // The entry's index; the transform must be in this list.
    int IndexOf(const Transform& item) const;
    // The entries in order, without gaps. The reference is valid until the list next changes.
    const std::vector<Transform*>& Items() const;

    // Appends a transform that is in no list.
    void Append(Transform& item);
    // Takes a transform of this list out.
    void Remove(Transform& item);
    // Moves an entry to index (0 .. size() - 1), shifting the ones between.
    void MoveTo(Transform& item, int index);
    // Takes every entry out.
    void Clear() noexcept;

private:
    void Compact() const noexcept;

    // Present entries and empty places (nullptr); each present entry's place is its siblingSlot_.
    mutable std::vector<Transform*> items_;
    mutable std::size_t holes_ = 0;
};

} // namespace Detail
} // namespace Engine
