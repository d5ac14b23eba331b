/*
 * Each public maker passes its loop and reward to Create, which converts the states to integers
 * and fills the settings, so the presets differ only in those two values.
 */
#include "game/services/abtest/RewardSettingsFactory.h"

namespace Gx::Services::AbTest {

std::vector<std::int32_t> RewardSettingsFactory::ConvertToInt(const std::vector<State>& states) {
    std::vector<std::int32_t> values;
    values.reserve(states.size());
    for (const State state : states) {
        values.push_back(static_cast<std::int32_t>(state));
    }
    return values;
}

RewardSettingsFactory::RewardSettings RewardSettingsFactory::Create(const std::vector<State>& loop, float reward) {
    RewardSettings settings;
    // Set explicitly, so the result does not depend on what a newly built RewardSettings holds.
    settings.rewardedMain = std::vector<std::int32_t>{};
    settings.rewardedLoop = ConvertToInt(loop);
    settings.rewardValue = reward;
    return settings;
}

RewardSettingsFactory::RewardSettings RewardSettingsFactory::CreateFixed(State state) {
    // For example, CreateFixed(State::Rewarded) gives a loop of one entry and a reward of 1.
    return Create({state}, 1.0F);
}

RewardSettingsFactory::RewardSettings RewardSettingsFactory::CreateRewardTickets() {
    return Create({State::Rewarded}, 75.0F);
}

RewardSettingsFactory::RewardSettings RewardSettingsFactory::CreateRewardStars() {
    return Create({State::Rewarded}, 0.0F);
}

RewardSettingsFactory::RewardSettings RewardSettingsFactory::CreateSingleChest() {
    // Order and repeats both count: ConvertToInt keeps the two None entries, so the loop has four
    // steps with Rewarded last.
    return Create({State::None, State::FreeReward, State::None, State::Rewarded}, 0.0F);
}

} // namespace Gx::Services::AbTest
