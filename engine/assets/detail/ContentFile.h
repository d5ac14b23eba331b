#pragma once
// Turning the bytes of one file under the resources into its asset, by extension (and, for JSON, by the
// document's top-level key). Internal to Resources.
//
// Thread: the main thread only.

#include "engine/assets/ContentReader.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Engine::Detail {

// `extension` is one bit of Detail::Extension; `name` the asset's name (the file name without extension);
// `file` names the file in errors. Runtime::FormatError for malformed content.
std::shared_ptr<Object> ReadContentFile(std::span<const std::uint8_t> bytes, std::uint32_t extension,
                                        const std::string& name, const std::string& file, AssetReferences& assets);

} // namespace Engine::Detail
