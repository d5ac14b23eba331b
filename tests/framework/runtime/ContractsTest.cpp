// The shared enums of the framework contracts keep the values and names that logs, stored data and analytics
// events carry.

#include "framework/runtime/InitializationStatus.h"
#include "framework/runtime/abstraction/AdModule.h"
#include "framework/runtime/abstraction/AdPlacementType.h"
#include "framework/runtime/abstraction/AdvertisingPlacement.h"
#include "framework/runtime/abstraction/ICrossPromoAdvertisingAbTestData.h"
#include "framework/runtime/abstraction/ICrossPromoTracker.h"
#include "framework/runtime/abstraction/IGeoService.h"
#include "framework/runtime/abstraction/PrivacyEvents.h"
#include "framework/runtime/abstraction/RewardedVideoPlacementSettings.h"
#include "runtime/EnumInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace Modules::General::Abstraction;
using Modules::General::InitializationQueue::InitializationStatus;

// Holds both sides of a comparison, what reflection reports and what is written out below, so that
// one EXPECT_EQ can check a whole enum.
struct EnumCase {
    std::string typeName;
    std::vector<std::pair<std::string, std::int64_t>> entries;
};

// Reads the enum through the runtime's reflection data, in the order in which its entries are
// declared. The names are copied into std::string so that the entries compare directly with the
// literals.
template <class E> EnumCase Describe() {
    EnumCase result{Runtime::TypeOf<E>().FullName(), {}};
    for (const auto& entry : Runtime::EnumInfoOf<E>().Declared()) {
        result.entries.emplace_back(std::string(entry.name), entry.value);
    }
    return result;
}

TEST(FrameworkContractsTest, SharedEnumsHaveTheirNamesAndValues) {
    // In each pair the first element is read from the code and the second is the contract. The
    // numbers are spelled out because position does not give them: Banner is the fourth entry of
    // AdModule but has the value 4, not 3.
    const std::vector<std::pair<EnumCase, EnumCase>> cases = {
        {Describe<InitializationStatus>(),
         {"Modules.General.InitializationQueue.InitializationStatus",
          {{"None", 0}, {"Success", 1}, {"Failed", 2}, {"Warning", 3}}}},
        {Describe<AdModule>(),
         {"Modules.General.Abstraction.AdModule",
          {{"None", 0}, {"RewardedVideo", 1}, {"Interstitial", 2}, {"Banner", 4}}}},
        {Describe<AdActionResultType>(),
         {"Modules.General.Abstraction.AdActionResultType",
          {{"Error", 0}, {"Success", 1}, {"Skip", 2}, {"NoInternet", 3}, {"NotAvailable", 4}}}},
        {Describe<RewardedVideoShowingAdsState>(),
         {"Modules.General.Abstraction.RewardedVideoShowingAdsState",
          {{"None", 0}, {"Rewarded", 1}, {"FreeReward", 2}}}},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual.typeName, expected.typeName);
        // Vectors compare by length, order and content, so a renamed, renumbered, moved or added
        // entry fails here. A sixth AdActionResultType entry, for example, would fail against the
        // five listed.
        EXPECT_EQ(actual.entries, expected.entries) << expected.typeName;
    }
}

} // namespace
