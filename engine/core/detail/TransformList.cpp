/*
 * Keeps each transform's siblingSlot_ equal to its place in items_: removal leaves a null counted
 * in holes_, and lookups and moves compact first, because places match visible indices only
 * without holes.
 */
#include "engine/core/detail/TransformList.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace Engine::Detail {

Transform* TransformList::At(int index) const {
    Compact();
    return items_[static_cast<std::size_t>(index)];
}

int TransformList::IndexOf(const Transform& item) const {
    Compact();
    return item.siblingSlot_;
}

const std::vector<Transform*>& TransformList::Items() const {
    Compact();
    return items_;
}

void TransformList::Append(Transform& item) {
    item.siblingSlot_ = static_cast<int>(items_.size());
    items_.push_back(&item);
}

void TransformList::Remove(Transform& item) {
    items_[static_cast<std::size_t>(item.siblingSlot_)] = nullptr;
    item.siblingSlot_ = -1;
    ++holes_;
    // Strictly more than half: of four places, two holes stay (4 > 4 fails), a third triggers
    // closing up (6 > 4).
    if (holes_ * 2 > items_.size()) {
        Compact();
    }
}

void TransformList::MoveTo(Transform& item, int index) {
    Compact();
    const auto from = items_.begin() + item.siblingSlot_;
    const auto to = items_.begin() + index;
    if (to < from) {
        std::rotate(to, from, from + 1);
    } else {
        // Moving A from 0 to 2 turns A B C into B C A; to + 1 includes the target place.
        std::rotate(from, from + 1, to + 1);
    }
    // siblingSlot_ still holds the old index here, so only the shifted span is renumbered.
    const int first = std::min(item.siblingSlot_, index);
    const int last = std::max(item.siblingSlot_, index);
    for (int slot = first; slot <= last; ++slot) {
        items_[static_cast<std::size_t>(slot)]->siblingSlot_ = slot;
    }
}

void TransformList::Clear() noexcept {
    for (Transform* item : items_) {
        if (item != nullptr) {
            item->siblingSlot_ = -1;
        }
    }
    items_.clear();
    holes_ = 0;
}

void TransformList::Compact() const noexcept {
    if (holes_ == 0) {
        return;
    }
    std::size_t kept = 0;
    for (Transform* item : items_) {
        if (item != nullptr) {
            item->siblingSlot_ = static_cast<int>(kept);
            // kept never passes the place being read, so no unread entry is overwritten.
            items_[kept++] = item;
        }
    }
    items_.resize(kept);
    holes_ = 0;
}

} // namespace Engine::Detail
