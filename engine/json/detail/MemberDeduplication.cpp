/*
 * Merges repeated member names in place: later values move to the first member of that name, then
 * the surviving members close up in order. So a:1, b:2, a:3 becomes a:3, b:2.
 */
#include "engine/json/detail/MemberDeduplication.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine::Json::Detail {

void RemoveDuplicateMembers(JsonValue::Object& members) {
    const std::size_t count = members.size();
    if (count < 2) {
        return;
    }
    std::vector<bool> dropped(count, false);
    bool any = false;
    // Moves only the value. The names must stay put, because the table below looks them up through
    // views into the members.
    const auto merge = [&](std::size_t first, std::size_t later) {
        members[first].value = std::move(members[later].value);
        dropped[later] = true;
        any = true;
    };
    // Small objects, the common case, need no table.
    if (count <= 8) {
        for (std::size_t i = 1; i < count; ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (!dropped[j] && members[j].name == members[i].name) {
                    merge(j, i);
                    break;
                }
            }
        }
    } else {
        std::unordered_map<std::string_view, std::size_t> first;
        first.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            // emplace leaves an existing entry alone, so every repeat finds the first index and
            // the last value wins.
            const auto [place, added] = first.emplace(members[i].name, i);
            if (!added) {
                merge(place->second, i);
            }
        }
    }
    if (!any) {
        return;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (!dropped[i]) {
            // Until the first gap the two indexes are equal, and the test avoids moving a member
            // onto itself.
            if (kept != i) {
                members[kept] = std::move(members[i]);
            }
            ++kept;
        }
    }
    members.erase(members.begin() + static_cast<std::ptrdiff_t>(kept), members.end());
}

} // namespace Engine::Json::Detail
