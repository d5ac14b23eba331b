#include "engine/json/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::Json::Utf8;

// Repair keeps valid text byte for byte and gives one replacement character for each byte that starts no valid
// sequence, so the text around a bad byte survives.
TEST(Utf8Test, RepairReplacesEachBadByteAndKeepsTheRest) {
    const std::string replacement = "\xEF\xBF\xBD";
    struct Row {
        const char* title;
        std::string text;
        std::string repaired;
    };
    const std::vector<Row> rows = {
        {"empty", "", ""},
        {"valid, of every length", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x99\x82", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x99\x82"},
        {"a byte that starts nothing",
         "a\xFF"
         "b",
         "a" + replacement + "b"},
        {"a sequence cut short by the end", "a\xE2\x82", "a" + replacement + replacement},
        {"a sequence cut short by a letter", "\xE2\x82z", replacement + replacement + "z"},
        {"an overlong form", "\xC0\xAF", replacement + replacement},
        {"a surrogate", "\xED\xA0\x80", replacement + replacement + replacement},
        {"a NUL byte is valid text", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.title);
        const std::string repaired = Utf8::Repair(row.text);
        EXPECT_EQ(repaired, row.repaired);
        EXPECT_TRUE(Utf8::IsValid(repaired));
    }
}

} // namespace
