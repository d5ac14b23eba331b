#pragma once
// The project's layer table (32 layers by index, some named) and layer masks.
//
// Named layers: "Default" 0, "Ignore Raycast" 2, "UI" 5, "LateGeometry" 8.
//
// Thread: any (the table is constant).

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

struct LayerMask {
    std::int32_t value = 0;

    // The layer's index, -1 for a name that is not in the table.
    static int NameToLayer(std::string_view layerName) noexcept;
    // The layer's name, "" for an unnamed layer or an index outside 0 .. 31.
    static std::string LayerToName(int layer);
    // The mask with the bit of each named layer set; unknown names are skipped.
    static std::int32_t GetMask(std::initializer_list<std::string_view> layerNames) noexcept;
};

} // namespace Engine
