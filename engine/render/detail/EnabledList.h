#pragma once
// EnabledList<T>: the objects of one kind that are enabled and active now (cameras, renderers, lights), kept by
// their own OnEnable and OnDisable, so that the frame's render pass reads them without walking the scene.
//
// Each object remembers its index (the slot it passes in), so adding and removing cost O(1); removal moves the
// last entry into the hole, so the order is not the order of enabling. Lists that need an order (the cameras)
// sort what they read. Nothing here calls into game code, so no walk can see the list change under it.
//
// Internal to the render module. Thread: the main thread only.

#include <cstddef>
#include <vector>

namespace Engine::Detail {

template <class T> class EnabledList {
public:
    void Add(T* item, int& slot) {
        if (slot >= 0) {
            return;
        }
        slot = static_cast<int>(items_.size());
        items_.push_back(item);
        slots_.push_back(&slot);
    }

    void Remove(int& slot) {
        if (slot < 0) {
            return;
        }
        const auto index = static_cast<std::size_t>(slot);
        const std::size_t last = items_.size() - 1;
        if (index != last) {
            items_[index] = items_[last];
            slots_[index] = slots_[last];
            *slots_[index] = slot;
        }
        items_.pop_back();
        slots_.pop_back();
        slot = -1;
    }

    const std::vector<T*>& items() const noexcept { return items_; }

private:
    std::vector<T*> items_;
    std::vector<int*> slots_;
};

} // namespace Engine::Detail
