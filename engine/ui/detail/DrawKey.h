#pragma once
// DrawKey: the values a picture's triangles are made of (Graphic::AppendDrawKey), one word each, so that two keys
// are equal exactly when every value they hold is bit for bit. A key holds up to 32 values; one that was given
// more never equals another, and its picture is built every time.
//
// Internal to the UI module. Thread: any.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace Engine::Detail {

class DrawKey {
public:
    void Clear() noexcept {
        size_ = 0;
        overflow_ = false;
    }

    template <class T> void Add(const T& value) noexcept {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(std::uint64_t));
        if (size_ == kWords) {
            overflow_ = true;
            return;
        }
        std::uint64_t word = 0;
        std::memcpy(&word, &value, sizeof(T));
        words_[size_++] = word;
    }

    friend bool operator==(const DrawKey& a, const DrawKey& b) noexcept {
        return !a.overflow_ && !b.overflow_ && a.size_ == b.size_ &&
               std::memcmp(a.words_.data(), b.words_.data(), a.size_ * sizeof(std::uint64_t)) == 0;
    }

private:
    static constexpr std::size_t kWords = 32;
    std::array<std::uint64_t, kWords> words_{};
    std::size_t size_ = 0;
    bool overflow_ = false;
};

} // namespace Engine::Detail
