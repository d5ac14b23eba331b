/*
 * Checks how a comma-separated level string becomes a list of entries and how a player's level
 * picks one of them. A piece holds an optional kind letter, a number and optional camera letters;
 * one bad piece rejects the whole string, which is logged and replaced by the built-in sequence.
 * Player levels count from 1 and wrap around the list, while direct indices count from 0 and must
 * lie inside it. The last test applies the same rule of validity to the remote A/B-test record.
 */
#include "game/services/LevelGroups.h"

#include "game/services/abtest/AbTestData.h"
#include "runtime/Errors.h"
#include "tests/framework/runtime/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Brindle::Cameras::ShootingGalleryCameraMode;
using Brindle::Level::LevelGroups;
using Brindle::Level::LevelType;

class LevelGroupsTest : public Framework::Testing::FrameworkTest {};

// What a piece should parse to. The number is one-based, as written in the string, and the mode is
// the camera code as a plain integer.
struct Entry {
    LevelType type;
    int number;
    int mode;
};

void ExpectEntry(const LevelGroups& groups, int currentLevel, const Entry& expected) {
    SCOPED_TRACE("current level " + std::to_string(currentLevel));
    const auto& info = groups.GetLevelInfo(currentLevel);
    EXPECT_EQ(info->LevelType(), expected.type);
    // The parsed index is zero-based: "c3j" is written with 3 and must give 2.
    EXPECT_EQ(info->LevelIndex(), expected.number - 1);
    EXPECT_EQ(static_cast<int>(info->ShootingGalleryCameraMode()), expected.mode);
}

TEST_F(LevelGroupsTest, TheBuiltInStringHasThirtyEntriesOfTheThreeKindsAndWrapsPastTheLast) {
    const LevelGroups groups(Gx::Services::AbTestData::DefaultLevels);
    ASSERT_EQ(groups.GetLevelsCount(), 30);
    // Indexed by the numeric value of LevelType, so those values must stay within 0 to 3.
    int kinds[4] = {};
    for (int i = 0; i < groups.GetLevelsCount(); ++i) {
        ++kinds[static_cast<int>(groups.GetLevelInfoByIndex(i)->LevelType())];
    }
    // The three counts add up to 21 + 6 + 3 = 30, which leaves no entry of another kind.
    EXPECT_EQ(kinds[static_cast<int>(LevelType::Default)], 21);
    EXPECT_EQ(kinds[static_cast<int>(LevelType::Bonus)], 6);
    EXPECT_EQ(kinds[static_cast<int>(LevelType::Boss)], 3);
    // "a1s", "a2aa", "b1y", "c1j" (10th), "c3j" (30th); 31 and 40 start the list again.
    ExpectEntry(groups, 1, {LevelType::Default, 1, 19});
    ExpectEntry(groups, 2, {LevelType::Default, 2, 27});
    ExpectEntry(groups, 3, {LevelType::Bonus, 1, 25});
    ExpectEntry(groups, 10, {LevelType::Boss, 1, 10});
    ExpectEntry(groups, 30, {LevelType::Boss, 3, 10});
    // Counted from zero, level 31 is 30 and 30 modulo 30 is entry 0; level 40 is 39, which leaves
    // 9, the tenth entry.
    ExpectEntry(groups, 31, {LevelType::Default, 1, 19});
    ExpectEntry(groups, 40, {LevelType::Boss, 1, 10});
    // A stored level of 0 or below plays the first entry rather than a negative index.
    ExpectEntry(groups, 0, {LevelType::Default, 1, 19});
    ExpectEntry(groups, -7, {LevelType::Default, 1, 19});
    // Without this check a rejected built-in string could go unnoticed, because its replacement is
    // that same sequence.
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(LevelGroupsTest, EachPieceGivesItsKindNumberAndCameraCode) {
    struct Case {
        const char* piece;
        Entry entry;
    };
    // Camera letters count like spreadsheet columns: z is 26, aa is 27 and ae is 26 + 5 = 31, the
    // highest code kept here. From af, 32, the mode falls back to 0 while the piece stays valid.
    // An unknown or capital kind letter gives Default, and the dashes around "-b6q-" are ignored.
    const Case cases[] = {
        {"7", {LevelType::Default, 7, 0}},
        {"x7", {LevelType::Default, 7, 0}},
        {"ab3", {LevelType::Default, 3, 0}},
        {"b2", {LevelType::Bonus, 2, 0}},
        {"c4a", {LevelType::Boss, 4, 1}},
        {"a5z", {LevelType::Default, 5, 26}},
        {"a5ae", {LevelType::Default, 5, 31}},
        {"a5af", {LevelType::Default, 5, 0}},
        {"a5zz", {LevelType::Default, 5, 0}},
        {"a5abc", {LevelType::Default, 5, 0}},
        {"-b6q-", {LevelType::Bonus, 6, 17}},
        {"A9", {LevelType::Default, 9, 0}},
        {"c2147483647", {LevelType::Boss, 2147483647, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        const LevelGroups groups(c.piece);
        ASSERT_EQ(groups.GetLevelsCount(), 1);
        // A one-entry list plays that entry for every level.
        ExpectEntry(groups, 1, c.entry);
        ExpectEntry(groups, 5, c.entry);
    }
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(LevelGroupsTest, ABrokenStringIsLoggedAndTheBuiltInSequenceIsPlayed) {
    // Covers empty pieces, pieces without a number, a number too large for 32 bits and the number
    // 0, as numbering starts at 1. In "a1s," the good first piece is dropped along with the empty
    // second one.
    const char* broken[] = {"a1s,", "a1s,,a2", "", ",", "a1s,x", "a1,a99999999999", "a0", "c1j,b0", "abc", "a1 ,  "};
    const LevelGroups builtIn(Gx::Services::AbTestData::DefaultLevels);
    for (const char* levels : broken) {
        SCOPED_TRACE(std::string("\"") + levels + "\"");
        // The log keeps growing across the loop, so without clearing it the count of exactly one
        // warning would fail on the second string.
        log->Clear();
        const LevelGroups groups(levels);
        ASSERT_EQ(groups.GetLevelsCount(), builtIn.GetLevelsCount());
        // These levels take in a default, a bonus and a boss entry and the last of the list. The
        // index gets 1 added because ExpectEntry subtracts it again.
        for (int level : {1, 3, 10, 30}) {
            ExpectEntry(groups, level,
                        {builtIn.GetLevelInfo(level)->LevelType(), builtIn.GetLevelInfo(level)->LevelIndex() + 1,
                         static_cast<int>(builtIn.GetLevelInfo(level)->ShootingGalleryCameraMode())});
        }
        ASSERT_EQ(Warnings().size(), 1U);
        EXPECT_NE(Warnings()[0].find(std::string("\"") + levels + "\" is not used"), std::string::npos)
            << Warnings()[0];
        EXPECT_FALSE(LevelGroups::IsValid(levels));
    }
    // Spaces around a piece are not a fault in themselves; a piece without a number is.
    EXPECT_TRUE(LevelGroups::IsValid("a1 , b2"));
}

TEST_F(LevelGroupsTest, AnIndexOutsideTheListFailsAsOutOfRange) {
    const LevelGroups groups("a1,b1,c1");
    EXPECT_EQ(groups.GetLevelInfoByIndex(2)->LevelType(), LevelType::Boss);
    // The two numbers just outside the valid 0 to 2. Unlike GetLevelInfo, this lookup neither
    // wraps nor falls back to the first entry.
    for (int index : {-1, 3}) {
        try {
            groups.GetLevelInfoByIndex(index);
            ADD_FAILURE() << index;
        } catch (const Runtime::ArgumentOutOfRangeError& error) {
            EXPECT_EQ(error.ParamName(), "index");
        }
    }
}

TEST_F(LevelGroupsTest, TheRemoteRecordKeepsOnlyAValidLevelsString) {
    struct Case {
        const char* levels;
        const char* kept;
    };
    const Case cases[] = {{"a1s,c1j", "a1s,c1j"},
                          {"a1s,", Gx::Services::AbTestData::DefaultLevels},
                          {"a0", Gx::Services::AbTestData::DefaultLevels}};
    for (const Case& c : cases) {
        Gx::Services::AbTestData data;
        data.levels = c.levels;
        // Validate works in place: a valid string stays as it was, and a broken one is overwritten
        // with the built-in sequence.
        data.Validate();
        EXPECT_EQ(data.levels, c.kept) << c.levels;
    }
}

} // namespace
