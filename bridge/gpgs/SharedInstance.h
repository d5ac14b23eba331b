#pragma once
// SharedInstance<T>: one shared object of T behind a lock, for the part's process-wide objects (the platform, the
// signed-in player, the active platform): read, made on first use, or replaced whole.
//
// Thread safety: any thread.

#include <memory>
#include <mutex>
#include <utility>

template <class T> class SharedInstance {
public:
    // The object, or none.
    std::shared_ptr<T> Get() const {
        const std::lock_guard lock(mutex_);
        return value_;
    }
    // The object, made with T's default constructor when there is none.
    std::shared_ptr<T> GetOrMake() {
        const std::lock_guard lock(mutex_);
        if (value_ == nullptr) {
            value_ = std::make_shared<T>();
        }
        return value_;
    }
    // Replaces the object; the one replaced is released outside the lock.
    void Set(std::shared_ptr<T> value) {
        std::shared_ptr<T> previous;
        const std::lock_guard lock(mutex_);
        previous = std::exchange(value_, std::move(value));
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<T> value_;
};
