/*
 * Weight tables are built here from CSV text and read back by source and destination target kind.
 * The header row names the destinations and the first column the sources; a cell gives a mode and
 * a number, which GetTransitionWeight returns together and GetPoolAbsoluteWeightsSum adds up over
 * a list of destinations. The whole text is parsed in the constructor, so faulty text raises its
 * error there, before a lookup is made. Lookups of kinds the table does not hold fail later, at
 * the call.
 */
#include "game/services/TargetsGenerationWeightsTable.h"

#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Brindle::Data::Targets::TargetsGenerationWeightMode;
using Brindle::Data::Targets::TargetsGenerationWeightsTable;
using Brindle::ShootingGallery::Targets::TargetType;
// A percent sign after a cell's number selects R; a cell without one is A.
constexpr auto A = TargetsGenerationWeightMode::Absolute;
constexpr auto R = TargetsGenerationWeightMode::RelativePercent;

TEST(TargetsGenerationWeightsTableTest, ACellWithSpacesAndAPercentCellWeighOverAPool) {
    const TargetsGenerationWeightsTable table("corner,Common_Target_L,Common_Target_M\n"
                                              "Common_Target_L, 2 ,50%\n");
    EXPECT_EQ(table.GetTransitionWeight(TargetType::Common_Target_L, TargetType::Common_Target_L).mode, A);
    EXPECT_EQ(table.GetTransitionWeight(TargetType::Common_Target_L, TargetType::Common_Target_L).value, 2.0F);
    EXPECT_EQ(table.GetTransitionWeight(TargetType::Common_Target_L, TargetType::Common_Target_M).mode, R);
    EXPECT_EQ(table.GetTransitionWeight(TargetType::Common_Target_L, TargetType::Common_Target_M).value, 50.0F);
    // Both kinds are in the pool, but the 50% cell is relative and stays out of the sum, so the
    // result is 2 and not 52.
    EXPECT_EQ(table.GetPoolAbsoluteWeightsSum(TargetType::Common_Target_L,
                                              {TargetType::Common_Target_L, TargetType::Common_Target_M}),
              2.0F);
}

TEST(TargetsGenerationWeightsTableTest, CellsTakeTheirFirstNumberAndLaterRowsAndColumnsWin) {
    // Column 3 names Common_Target_M (12) a second time; the row of 15 (Common_Target_XXL) is written as a number;
    // the second Common_Target_L row replaces the first; a blank line and CR LF endings are allowed.
    const TargetsGenerationWeightsTable table("corner,Common_Target_L,Common_Target_M,12,Common_Target_S\n"
                                              "Common_Target_L,9,9,9,9\n"
                                              "\n"
                                              "Common_Target_L,2,50%,-3,7 pieces\r\n"
                                              "15,0.5,x5,25%%, \"4\"\n"
                                              "Common_Target_S,1,1,1,1,beyond the header\n");
    struct Case {
        TargetType source;
        TargetType destination;
        TargetsGenerationWeightMode mode;
        float value;
    };
    // In the row of Common_Target_L the column 12 overwrites 50% with the cell -3, which reads as
    // 3 because the number starts at its first digit; "7 pieces" gives 7. In the row of 15, 25%%
    // replaces x5 and reads as 25 percent, and the quoted 4 counts although a space stands before
    // its quote. The last row has one cell more than the header, which is ignored.
    for (const Case& test : {Case{TargetType::Common_Target_L, TargetType::Common_Target_L, A, 2},
                             Case{TargetType::Common_Target_L, TargetType::Common_Target_M, A, 3},
                             Case{TargetType::Common_Target_L, TargetType::Common_Target_S, A, 7},
                             Case{TargetType::Common_Target_XXL, TargetType::Common_Target_L, A, 0.5F},
                             Case{TargetType::Common_Target_XXL, TargetType::Common_Target_M, R, 25},
                             Case{TargetType::Common_Target_XXL, TargetType::Common_Target_S, A, 4},
                             Case{TargetType::Common_Target_S, TargetType::Common_Target_S, A, 1}}) {
        const auto cell = table.GetTransitionWeight(test.source, test.destination);
        EXPECT_EQ(cell.mode, test.mode) << Runtime::EnumName(test.source) << " " << Runtime::EnumName(test.destination);
        EXPECT_EQ(cell.value, test.value)
            << Runtime::EnumName(test.source) << " " << Runtime::EnumName(test.destination);
    }
    // Common_Target_M is the 25 percent cell here, so only 0.5 is added.
    EXPECT_EQ(table.GetPoolAbsoluteWeightsSum(TargetType::Common_Target_XXL,
                                              {TargetType::Common_Target_L, TargetType::Common_Target_M}),
              0.5F);
    // Common_Target_M heads a column but starts no row, so it is known as a destination and not as
    // a source.
    EXPECT_THROW(table.GetTransitionWeight(TargetType::Common_Target_M, TargetType::Common_Target_L),
                 Runtime::KeyNotFoundError);
    // A pool kind without a column raises the error; it does not count as 0.
    EXPECT_THROW(table.GetPoolAbsoluteWeightsSum(TargetType::Common_Target_L, {TargetType::Common_WC}),
                 Runtime::KeyNotFoundError);
}

TEST(TargetsGenerationWeightsTableTest, QuotedFieldsAndEveryLineEndReadAsCsv) {
    // A quoted corner label holding a comma, quoted kinds and weights, and lines ending in CR alone: every column
    // stays at its place.
    for (const char* end : {"\r", "\n", "\r\n"}) {
        // The doubled quotes stand for one quote inside the field. Splitting at the comma in the
        // label would push both kinds one column to the right, away from their weights.
        const std::string csv = std::string("\"corner, \"\"label\"\"\",\"Common_Target_L\",Common_Target_M") + end +
                                "\"Common_Target_L\",\"1,5\",\"25%\"" + end;
        const TargetsGenerationWeightsTable table(csv);
        const auto ll = table.GetTransitionWeight(TargetType::Common_Target_L, TargetType::Common_Target_L);
        const auto lm = table.GetTransitionWeight(TargetType::Common_Target_L, TargetType::Common_Target_M);
        EXPECT_EQ(ll.mode, A) << csv;
        // The quotes keep 1,5 in one cell, and its number ends at the comma: 1, neither 1.5 nor
        // 15.
        EXPECT_EQ(ll.value, 1.0F) << csv;
        EXPECT_EQ(lm.mode, R) << csv;
        EXPECT_EQ(lm.value, 25.0F) << csv;
    }
}

TEST(TargetsGenerationWeightsTableTest, BadTextFailsAtTheFirstFaultWithItsKindAndMessage) {
    struct Case {
        const char* what;
        std::string csv;
        std::function<void(const std::exception&)> check;
        std::string message;
    };
    // The argument serves only to carry a type: Kind is deduced from the pointer, which is null
    // and is not dereferenced. The dynamic_cast also accepts errors derived from Kind.
    const auto kind = [](auto* sample) {
        using Kind = std::remove_pointer_t<decltype(sample)>;
        return [](const std::exception& error) { EXPECT_NE(dynamic_cast<const Kind*>(&error), nullptr); };
    };
    // A number is accepted as a kind only if it names one, so 99 and 999 fail where 15 passes
    // above. A row must reach the last header column, and two percent cells in one row are
    // refused.
    const Case cases[] = {
        {"empty text", "", kind(static_cast<Runtime::ArgumentOutOfRangeError*>(nullptr)), ""},
        {"unknown destination", "c,Common_Target_Q\n", kind(static_cast<Runtime::ArgumentError*>(nullptr)),
         "Requested value 'Common_Target_Q' was not found."},
        {"destination number that names no kind", "c,99\n", kind(static_cast<Runtime::ArgumentError*>(nullptr)),
         "Requested value '99' was not found."},
        {"source number that names no kind", "c,Common_Target_L\n999,1\n",
         kind(static_cast<Runtime::ArgumentError*>(nullptr)), "Requested value '999' was not found."},
        {"short row", "c,Common_Target_L,Common_Target_M\nCommon_Target_L,1\n",
         kind(static_cast<Runtime::ArgumentNullError*>(nullptr)), ""},
        {"cell without a number", "c,Common_Target_L\nCommon_Target_L,x\n",
         kind(static_cast<Runtime::InvalidOperationError*>(nullptr)), "Source line Common_Target_L invalid cell x"},
        {"two percent cells", "c,Common_Target_L,Common_Target_M\nCommon_Target_L,10%,20%\n",
         kind(static_cast<Runtime::InvalidOperationError*>(nullptr)), "Source line Common_Target_L is invalid"},
    };
    for (const Case& test : cases) {
        try {
            TargetsGenerationWeightsTable table(test.csv);
            ADD_FAILURE() << test.what << ": no error";
        } catch (const Runtime::Error& error) {
            // The check runs inside a lambda shared by several cases, so its failure would not
            // tell which case it belongs to without this label.
            SCOPED_TRACE(test.what);
            test.check(error);
            // An empty message means that only the error's type is checked.
            if (!test.message.empty()) {
                EXPECT_EQ(error.Message(), test.message);
            }
        }
    }
}

} // namespace
