#pragma once
// DrawKey: the values a picture's triangles are made of (Graphic::AppendDrawKey), bit for bit, so that two keys are
// equal exactly when every value they hold is. Values are laid end to end in a buffer of 128 bytes; a key that was
// given more never equals another (its picture is then built every time). Each value is one copy of its size,
// with no branch but the room check, since a key is made for every picture on every build.
//
// Internal to the UI module. Thread: any.

#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace Engine::Detail {

class DrawKey {
public:
    DrawKey() = default;
    // Copies only the bytes in use (the rest are never read).
    DrawKey(const DrawKey& other) noexcept : size_(other.size_), overflow_(other.overflow_) {
        std::memcpy(bytes_.data(), other.bytes_.data(), size_);
    }
    DrawKey& operator=(const DrawKey& other) noexcept {
        size_ = other.size_;
        overflow_ = other.overflow_;
        std::memcpy(bytes_.data(), other.bytes_.data(), size_);
        return *this;
    }
    ~DrawKey() = default;

    // A value without padding bytes (so that equal values are equal bytes).
    template <class T> void Add(const T& value) noexcept {
        static_assert(std::is_trivially_copyable_v<T> && std::has_unique_object_representations_v<T>);
        if (size_ + sizeof(T) > kBytes) {
            overflow_ = true;
            return;
        }
        std::memcpy(bytes_.data() + size_, &value, sizeof(T));
        size_ += sizeof(T);
    }
    // A float, bit for bit (floats have no unique representation: +0 and -0, NaNs).
    void Add(float value) noexcept { AddBits(value); }
    template <std::size_t N> void Add(const float (&values)[N]) noexcept { AddBits(values); }

    friend bool operator==(const DrawKey& a, const DrawKey& b) noexcept {
        return !a.overflow_ && !b.overflow_ && a.size_ == b.size_ &&
               std::memcmp(a.bytes_.data(), b.bytes_.data(), a.size_) == 0;
    }

private:
    template <class T> void AddBits(const T& value) noexcept {
        if (size_ + sizeof(T) > kBytes) {
            overflow_ = true;
            return;
        }
        std::memcpy(bytes_.data() + size_, &value, sizeof(T));
        size_ += sizeof(T);
    }

    static constexpr std::size_t kBytes = 128;
    // Only the first size_ bytes are ever read, so the buffer is not cleared.
    std::array<unsigned char, kBytes> bytes_;
    std::size_t size_ = 0;
    bool overflow_ = false;
};

} // namespace Engine::Detail
