#pragma once
// TextAsset: the contents of a text or binary file under the resources (.txt, .csv, .bytes, and .json files
// read as text), as bytes and as UTF-8 text.
//
// Thread: the main thread only (like every asset; see Assets.h).

#include "engine/core/Object.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class TextAsset final : public Object {
public:
    BRINDLE_OBJECT(TextAsset)

    // An asset over the given content; the name is the file name without extension when loaded.
    explicit TextAsset(std::string text, std::string name = "");
    TextAsset(std::span<const std::uint8_t> bytes, std::string name);

    // The content as text. A leading UTF-8 byte-order mark is dropped; no other conversion happens.
    std::string_view text() const noexcept;
    // The content exactly as stored, byte-order mark included.
    std::span<const std::uint8_t> bytes() const noexcept;

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t textOffset_ = 0;
};
BRINDLE_TYPE(TextAsset, "Engine", "TextAsset");

} // namespace Engine
