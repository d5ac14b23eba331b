#pragma once
// DrawKey: the values a picture's triangles are made of (Graphic::AppendDrawKey), bit for bit, so that two keys are
// equal exactly when every value they hold is. Values of four bytes are taken two to a word; a key holds up to 16
// words, and one that was given more never equals another (its picture is then built every time).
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
    template <class T> void Add(const T& value) noexcept {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(std::uint64_t));
        std::uint64_t word = 0;
        std::memcpy(&word, &value, sizeof(T));
        if constexpr (sizeof(T) <= sizeof(std::uint32_t)) {
            if (half_) {
                words_[size_ - 1] |= word << 32U;
                half_ = false;
                return;
            }
            half_ = true;
        } else {
            half_ = false;
        }
        if (size_ == kWords) {
            overflow_ = true;
            return;
        }
        words_[size_++] = word;
    }

    friend bool operator==(const DrawKey& a, const DrawKey& b) noexcept {
        return !a.overflow_ && !b.overflow_ && a.size_ == b.size_ && a.half_ == b.half_ &&
               std::memcmp(a.words_.data(), b.words_.data(), a.size_ * sizeof(std::uint64_t)) == 0;
    }

private:
    static constexpr std::size_t kWords = 16;
    std::array<std::uint64_t, kWords> words_{};
    std::size_t size_ = 0;
    bool half_ = false;
    bool overflow_ = false;
};

} // namespace Engine::Detail
