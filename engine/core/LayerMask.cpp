/*
 * Answers name and index lookups by a linear search of one constant table, from which GetMask also
 * takes its bits.
 */
#include "engine/core/LayerMask.h"

#include <array>
#include <utility>

namespace Engine {
namespace {

constexpr std::array<std::pair<int, std::string_view>, 4> kNamedLayers = {{
    {0, "Default"},
    {2, "Ignore Raycast"},
    {5, "UI"},
    // Drawn after the scene geometry (the unlock presentation's models).
    {8, "LateGeometry"},
}};

} // namespace

int LayerMask::NameToLayer(std::string_view layerName) noexcept {
    for (const auto& [index, name] : kNamedLayers) {
        // The match is exact and case-sensitive: "ui" yields -1.
        if (name == layerName) {
            return index;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    for (const auto& [index, name] : kNamedLayers) {
        if (index == layer) {
            return std::string(name);
        }
    }
    return {};
}

std::int32_t LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) noexcept {
    std::uint32_t mask = 0;
    for (std::string_view name : layerNames) {
        const int layer = NameToLayer(name);
        if (layer >= 0) {
            // The -1 of an unknown name must not reach this shift, whose count would be out of
            // range. "Default" and "UI" give 1 | 32 = 33.
            mask |= 1U << static_cast<unsigned>(layer);
        }
    }
    return static_cast<std::int32_t>(mask);
}

} // namespace Engine
