/*
 * Sorts target kinds into sets by searching each kind's reflected enum name for a known substring.
 * GetTypeSet does the matching and GetTypesBySet runs it over the whole enumeration, so the two
 * directions cannot disagree. Renaming a kind can therefore move it to another set.
 */
#include "game/services/TargetTypeExtension.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>

namespace Brindle::ShootingGallery::Targets {

namespace {

// Whether `needle` (lower case) occurs in `text` with ASCII letter case ignored.
bool ContainsIgnoringCase(std::string_view text, std::string_view needle) {
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for the negative values a
    // plain char may hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find(needle) != std::string::npos;
}

} // namespace

const std::vector<std::pair<std::string_view, TargetTypeSet>>& TargetTypeExtension::SetSubstrings() {
    // The order decides ties: a name holding both "kitchen" and "boss" goes to Kitchen.
    static const std::vector<std::pair<std::string_view, TargetTypeSet>> table{{"common", TargetTypeSet::Common},
                                                                               {"kitchen", TargetTypeSet::Kitchen},
                                                                               {"pirates", TargetTypeSet::Pirates},
                                                                               {"boss", TargetTypeSet::Boss},
                                                                               {"surprise", TargetTypeSet::Surprise}};
    return table;
}

TargetTypeSet TargetTypeExtension::GetTypeSet(TargetType targetType) {
    const auto name = Runtime::EnumInfoOf<TargetType>().NameIfDefined(Runtime::Detail::EnumValue(targetType));
    if (!name) {
        return TargetTypeSet::None;
    }
    for (const auto& [substring, set] : SetSubstrings()) {
        if (ContainsIgnoringCase(*name, substring)) {
            return set;
        }
    }
    return TargetTypeSet::None;
}

std::vector<TargetType> TargetTypeExtension::GetTypesBySet(TargetTypeSet set) {
    std::vector<TargetType> kinds;
    for (const auto& entry : Runtime::EnumInfoOf<TargetType>().SortedByValue()) {
        const auto kind = static_cast<TargetType>(entry.value);
        // Asking for None returns the kinds whose names match no substring, not an empty list.
        if (GetTypeSet(kind) == set) {
            kinds.push_back(kind);
        }
    }
    return kinds;
}

} // namespace Brindle::ShootingGallery::Targets
