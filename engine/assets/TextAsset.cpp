/*
 * Stores content as raw bytes and computes once, at construction, where the text begins behind an
 * optional byte-order mark. Both accessors return views into that storage, valid only while the
 * asset lives.
 */
#include "engine/assets/TextAsset.h"

namespace Engine {
namespace {

std::size_t ByteOrderMarkLength(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
}

} // namespace

// The offset is computed from `bytes_`, which works because `bytes_` is declared, and therefore
// initialised, before `textOffset_`.
TextAsset::TextAsset(std::string text, std::string name)
    : Object(std::move(name)), bytes_(text.begin(), text.end()), textOffset_(ByteOrderMarkLength(bytes_)) {}

TextAsset::TextAsset(std::span<const std::uint8_t> bytes, std::string name)
    : Object(std::move(name)), bytes_(bytes.begin(), bytes.end()), textOffset_(ByteOrderMarkLength(bytes_)) {}

std::string_view TextAsset::text() const noexcept {
    const auto* begin = reinterpret_cast<const char*>(bytes_.data()); // NOLINT: bytes viewed as UTF-8 text
    return {begin + textOffset_, bytes_.size() - textOffset_};
}

std::span<const std::uint8_t> TextAsset::bytes() const noexcept {
    return bytes_;
}

} // namespace Engine
