/*
 * Checks the content of a judges asset and returns one text for each problem found, so an empty
 * list means that it passed. A failed check does not end the run: the score table, the single
 * settings and the environments are all looked at in one call. The environment entries come last
 * because they are compared with the asset's own Judges and Items lists. Nothing in the asset is
 * changed.
 */
#include "game/services/JudgesData.h"

#include "engine/assets/DataAssetRegistry.h"

#include <algorithm>
#include <cstddef>
#include <set>

BRINDLE_DATA_ASSET(Brindle::Data::Judges::JudgesData);

namespace Brindle::Data::Judges {

using Characters::ItemType;

namespace {

// Entries of at least this silly chance never pick a regular item, so they need none.
constexpr float kAlwaysSillyChance = 0.99F;
// The shot's score runs from 0 to 10, and every score needs its reaction.
constexpr std::int32_t kTopShotScore = 10;

} // namespace

std::vector<std::string> JudgesData::Validate() const {
    std::vector<std::string> problems;
    // The index doubles as the score to look for, so the entries may stand in any order but must
    // cover 0 to size - 1. A duplicate shows up as a gap: scores 0, 1, 1 give "no entry for the
    // score 2".
    for (std::size_t score = 0; score < Reactions.size(); ++score) {
        const bool present = std::any_of(Reactions.begin(), Reactions.end(), [score](const JudgeReactionData& entry) {
            return entry.Score == static_cast<std::int32_t>(score);
        });
        if (!present) {
            problems.push_back("Reactions: no entry for the score " + std::to_string(score));
        }
    }
    // The loop above looks no further than the list's own size and accepts an empty list. Ten
    // entries for 0 to 9 pass it and are reported here, since 11 are needed.
    if (Reactions.size() < static_cast<std::size_t>(kTopShotScore) + 1) {
        problems.push_back("Reactions: needs an entry for every score from 0 to " + std::to_string(kTopShotScore));
    }
    for (const JudgeReactionData& entry : Reactions) {
        if (entry.JudgesCount < 0) {
            problems.push_back("Reactions: the score " + std::to_string(entry.Score) + " has a negative JudgesCount");
        }
    }
    // This JudgesCount is the asset's own, not the one inside a reaction entry.
    if (ReactionIds.size() < static_cast<std::size_t>(JudgesCount)) {
        problems.push_back("ReactionIds: needs at least " + std::to_string(JudgesCount) + " variants");
    }
    // The set drops repeats, so 4, 7, 4 shrinks to two values against three listed.
    if (std::set<std::int32_t>(ReactionIds.begin(), ReactionIds.end()).size() != ReactionIds.size()) {
        problems.emplace_back("ReactionIds: a variant is listed twice");
    }
    // The negated comparison also reports NaN, which a plain "< 0" would let through; the checks
    // below are written the same way.
    if (!(MaxReactionDelay >= 0.0F)) {
        problems.emplace_back("MaxReactionDelay: must not be negative");
    }
    if (!(Camera.UpMotion.Time > 0.0F) || !(Camera.FrontMotion.Time > 0.0F)) {
        problems.emplace_back("Camera: both motions need a positive Time");
    }
    if (!(ReactionBeforeCameraMotionEnd >= 0.0F)) {
        problems.emplace_back("ReactionBeforeCameraMotionEnd: must not be negative");
    }
    if (!(UpDownGradeJudgeReactionChance >= 0.0F && UpDownGradeJudgeReactionChance <= 1.0F)) {
        problems.emplace_back("UpDownGradeJudgeReactionChance: must lie within 0 .. 1");
    }
    if (std::none_of(Environments.begin(), Environments.end(), [](const JudgesEnvironmentData& entry) {
            return entry.EnvironmentType == Level::EnvironmentType::None;
        })) {
        problems.emplace_back("Environments: no entry for None, the fallback");
    }
    for (const JudgesEnvironmentData& entry : Environments) {
        const std::string where = "Environments." + Runtime::EnumName(entry.EnvironmentType);
        for (Characters::Judges::JudgeType judge : entry.JudgeTypes) {
            if (std::none_of(Judges.begin(), Judges.end(),
                             [judge](const JudgeData& known) { return known.JudgeType == judge; })) {
                problems.push_back(where + ": the judge " + Runtime::EnumName(judge) + " is not in Judges");
            }
        }
        bool silly = false;
        bool regular = false;
        for (Characters::Judges::JudgeItemType item : entry.JudgeItemTypes) {
            const auto known = std::find_if(Items.begin(), Items.end(),
                                            [item](const JudgeItemData& data) { return data.JudgeItemType == item; });
            if (known == Items.end()) {
                problems.push_back(where + ": the item " + Runtime::EnumName(item) + " is not in Items");
                // An unknown item has no kind to read, so it counts as neither silly nor regular
                // and may cause a second message below.
                continue;
            }
            silly = silly || known->ItemType == ItemType::Silly;
            regular = regular || known->ItemType == ItemType::Regular;
        }
        if (!silly) {
            problems.push_back(where + ": no silly item");
        }
        // With a chance of 0.5 a regular item is required; with the default of 1 it is not.
        if (!regular && entry.SillyItemChance < kAlwaysSillyChance) {
            problems.push_back(where + ": no regular item");
        }
    }
    return problems;
}

} // namespace Brindle::Data::Judges
