/*
 * Chooses break sound keys at random from a fixed table while avoiding those just used. The table
 * and the history are function-local statics built on first use; each pick changes the history and
 * so narrows the next pick, whatever its type.
 */
#include "game/ui/sound/TargetSoundTypeExtension.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace Brindle::Sounds::TargetSoundTypeExtension {

const std::map<TargetSoundType, std::array<std::string_view, 5>>& BreakSoundsByType() {
    static const std::map<TargetSoundType, std::array<std::string_view, 5>> table{
        {TargetSoundType::None,
         {"object_break_01", "object_break_02", "object_break_03", "object_break_04", "object_break_05"}},
        {TargetSoundType::Organic,
         {"object_break_organic_01", "object_break_organic_02", "object_break_organic_03", "object_break_organic_04",
          "object_break_organic_05"}},
        {TargetSoundType::Wood,
         {"object_break_wood_01", "object_break_wood_02", "object_break_wood_03", "object_break_wood_04",
          "object_break_wood_05"}},
    };
    return table;
}

std::vector<std::string>& LatestSounds() {
    static std::vector<std::string> latest;
    return latest;
}

std::string GetRandomAudioKey(TargetSoundType type) {
    const auto& table = BreakSoundsByType();
    auto entry = table.find(type);
    // The None row must stay in the table, because entry is used below without another check.
    if (entry == table.end()) {
        entry = table.find(TargetSoundType::None);
    }
    std::vector<std::string_view> candidates;
    std::vector<std::string>& latest = LatestSounds();
    // Five keys less at most two remembered leave at least three candidates. With None's 01 and 04
    // remembered, the draw is among 02, 03 and 05; picking 03 leaves 04 and 03 remembered.
    for (const std::string_view key : entry->second) {
        if (std::find(latest.begin(), latest.end(), key) == latest.end()) {
            candidates.push_back(key);
        }
    }
    const int index = Engine::Random::Range(0, static_cast<int>(candidates.size()));
    std::string pick(candidates.at(static_cast<std::size_t>(index)));
    latest.push_back(pick);
    while (latest.size() > LatestSoundsCount) {
        latest.erase(latest.begin());
    }
    return pick;
}

} // namespace Brindle::Sounds::TargetSoundTypeExtension
