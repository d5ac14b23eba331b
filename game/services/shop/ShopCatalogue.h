#pragma once
// ShopCatalogue: which enumeration values can stand in the shop's catalogue: a defined value whose name is not
// "None" and contains none of the Exclusions words ("kitchen", "pirate", "boss", "surprise"), ASCII letter case
// ignored. So the bonus skins and the kitchen and pirate grindables never enter it. The data checks of the unlock
// order and of the chest prizes use it, as the catalogue itself does.
//
// Thread: any.

#include "runtime/EnumInfo.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

namespace Brindle::Data::Shop::ShopCatalogue {

inline constexpr std::array<std::string_view, 4> Exclusions{"kitchen", "pirate", "boss", "surprise"};

// The same for the value `value` of the enumeration with the name table `info`.
inline bool IsCatalogueValue(const Runtime::EnumInfo& info, std::int64_t value) {
    const auto name = info.NameIfDefined(value);
    if (!name || *name == "None") {
        return false;
    }
    std::string lower(*name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::none_of(Exclusions.begin(), Exclusions.end(),
                        [&lower](std::string_view word) { return lower.find(word) != std::string::npos; });
}

template <class E> bool IsCatalogueValue(E value) {
    return IsCatalogueValue(Runtime::EnumInfoOf<E>(), Runtime::Detail::EnumValue(value));
}

} // namespace Brindle::Data::Shop::ShopCatalogue
