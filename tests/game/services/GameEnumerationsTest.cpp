/*
 * Pins the game's enumerations to fixed numbers, names and counts, as the reflection layer reports
 * them. The target tests look at the same kinds from two sides, the enumeration's own entry list
 * and the split into sets by TargetTypeExtension, and both must come to the same total of 64. The
 * remaining tests cover numbers without a name, one value with two names, and values whose numbers
 * must not move. No fixture is needed, as the tests share no state.
 */
#include "game/services/AimZone.h"
#include "game/services/CannonSkinType.h"
#include "game/services/EnvironmentType.h"
#include "game/services/GrindableType.h"
#include "game/services/GrinderSkinType.h"
#include "game/services/TargetType.h"
#include "game/services/TargetTypeExtension.h"
#include "game/services/TrophyType.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Brindle::Grinding::GrindableType;
using Brindle::ShootingGallery::Targets::TargetType;
using Brindle::ShootingGallery::Targets::TargetTypeExtension;
using Brindle::ShootingGallery::Targets::TargetTypeSet;
using Gx::Services::AimZone;

// Lists the names by ascending numeric value rather than by declaration, so a test can compare the
// order with a plain list of strings.
std::vector<std::string> SortedNames(const Runtime::EnumInfo& info) {
    std::vector<std::string> names;
    for (const auto& entry : info.SortedByValue()) {
        names.emplace_back(entry.name);
    }
    return names;
}

TEST(GameEnumerationsTest, TargetKindsEnumerateInNumericOrderWithTheTwoKitchenKindsInsideTheCommonRange) {
    const auto names = SortedNames(Runtime::EnumInfoOf<TargetType>());
    // An ASSERT, because the comparison below steps 22 names into the list and would run past the
    // end of a shorter one.
    ASSERT_EQ(names.size(), 64U);
    const std::vector<std::string> start{"None",
                                         "Common_IceBox_L",
                                         "Common_IceBox_M",
                                         "Common_IceBox_S",
                                         "Common_IcePlank_L",
                                         "Common_IcePlank_S",
                                         "Common_IcePlank_M",
                                         "Common_PiggyBank",
                                         "Common_Shield_Gold",
                                         "Common_Shield_Silver",
                                         "Common_Shield_Bronze",
                                         "Common_Target_L",
                                         "Common_Target_M",
                                         "Common_Target_S",
                                         "Common_Target_XL",
                                         "Common_Target_XXL",
                                         "Common_Vase_Blue",
                                         "Common_Vase_Green",
                                         "Common_Vase_Orange",
                                         "Common_Vase_Red",
                                         "Kitchen_Watermelon",
                                         "Common_Column_00"};
    // Compares just the leading 22 names. Kitchen_Watermelon stands between Common_Vase_Red and
    // Common_Column_00, so a kind's set cannot be told from a numeric range.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + static_cast<long>(start.size())), start);
    EXPECT_EQ(names.back(), "Boss_Safe");
    // The order inside a set counts too: the early Watermelon leads the Kitchen list and Cake
    // comes second.
    EXPECT_EQ(TargetTypeExtension::GetTypesBySet(TargetTypeSet::Kitchen).front(), TargetType::Kitchen_Watermelon);
    EXPECT_EQ(TargetTypeExtension::GetTypesBySet(TargetTypeSet::Kitchen)[1], TargetType::Kitchen_Cake);
}

TEST(GameEnumerationsTest, EveryKindHasTheSetItsNamePrefixGivesAndTheSetsPartitionTheKinds) {
    struct Case {
        TargetTypeSet set;
        std::size_t count;
    };
    // The counts add up as 32 + 17 + 9 + 2 + 3 + 1 = 64. A kind listed under two named sets would
    // fail the prefix check in one of them. A new kind needs its set's count and the total raised
    // together.
    std::size_t total = 0;
    for (const Case& test :
         {Case{TargetTypeSet::Common, 32}, Case{TargetTypeSet::Kitchen, 17}, Case{TargetTypeSet::Pirates, 9},
          Case{TargetTypeSet::Surprise, 2}, Case{TargetTypeSet::Boss, 3}, Case{TargetTypeSet::None, 1}}) {
        SCOPED_TRACE(Runtime::EnumName(test.set));
        const auto kinds = TargetTypeExtension::GetTypesBySet(test.set);
        EXPECT_EQ(kinds.size(), test.count);
        for (TargetType kind : kinds) {
            const std::string name = Runtime::EnumName(kind);
            if (test.set != TargetTypeSet::None) {
                // The prefix ends at the first underscore, so "Boss_Safe" gives "Boss". A name
                // without an underscore is compared whole, since substr then gets npos as its
                // length.
                EXPECT_EQ(name.substr(0, name.find('_')), Runtime::EnumName(test.set));
            }
        }
        total += kinds.size();
    }
    EXPECT_EQ(total, 64U);
    // A value cast from a bare number gets the None set as its answer, not an exception.
    EXPECT_EQ(TargetTypeExtension::GetTypeSet(static_cast<TargetType>(999)), TargetTypeSet::None);
}

TEST(GameEnumerationsTest, GrindableGapsNameNothingAndTheNamesCountThirtyFourBesidesNone) {
    // The 35 declared entries are the 34 kinds and None.
    EXPECT_EQ(Runtime::EnumInfoOf<GrindableType>().Declared().size(), 35U);
    // These numbers have no enumerator, so code that counts through the range must ask
    // IsEnumDefined before treating a number as a kind.
    for (int gap : {7, 11, 16, 17, 23, 25, 29}) {
        EXPECT_FALSE(Runtime::IsEnumDefined(static_cast<GrindableType>(gap))) << gap;
    }
    EXPECT_EQ(Runtime::EnumName(GrindableType::KitchenZucchini), "KitchenZucchini");
    EXPECT_EQ(Runtime::EnumName(GrindableType::PiratesHook), "PiratesHook");
}

TEST(GameEnumerationsTest, AimZoneLastIsYellow3AndFormatsAsYellow3) {
    // Last is a second name for the value 6. Parsing accepts it, but formatting must give Yellow3,
    // so "Last" does not come back as the text it was parsed from.
    EXPECT_EQ(AimZone::Last, AimZone::Yellow3);
    EXPECT_EQ(static_cast<int>(AimZone::Last), 6);
    EXPECT_EQ(Runtime::EnumName(AimZone::Last), "Yellow3");
    EXPECT_EQ(Runtime::ParseEnum<AimZone>("Last"), AimZone::Yellow3);
}

TEST(GameEnumerationsTest, SkinTrophyAndEnvironmentValuesRoundTripThroughTheirNames) {
    EXPECT_EQ(Runtime::ParseEnum<Brindle::Upgrade::CannonSkinType>("Hat_Casino"),
              Brindle::Upgrade::CannonSkinType::Hat_Casino);
    // The numbers are written out so that an enumerator inserted or reordered ahead of these shows
    // up as a failure here.
    EXPECT_EQ(static_cast<int>(Brindle::Upgrade::CannonSkinType::Bonus_Pirates), 101);
    EXPECT_EQ(static_cast<int>(Brindle::Upgrade::GrinderSkinType::BonusKitchen), 100);
    EXPECT_EQ(static_cast<int>(Brindle::Trophies::TrophyType::Boss_Safe), 400);
    EXPECT_EQ(Runtime::EnumName(Brindle::Level::EnvironmentType::BonusKitchen), "BonusKitchen");
    EXPECT_EQ(static_cast<int>(Brindle::Level::EnvironmentType::BossSafe), 22);
}

} // namespace
