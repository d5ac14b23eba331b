/*
 * Checks how CSV text is split into records and fields, and what the reader answers outside them.
 * ReadAll drives the reader to the end and gathers nested vectors, which a table of texts compares
 * with the expected records. The second test steps by hand to see the state after a shorter record
 * and after the end.
 */
#include "runtime/CsvRecordReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Records = std::vector<std::vector<std::string>>;

Records ReadAll(std::string_view text) {
    Runtime::CsvRecordReader reader(text);
    Records records;
    while (reader.Read()) {
        std::vector<std::string> fields;
        for (std::size_t index = 0; index < reader.FieldCount(); ++index) {
            // Calling value() on an empty optional throws, so a field missing below FieldCount
            // fails the test instead of passing as an empty string.
            fields.push_back(reader.Field(index).value());
        }
        records.push_back(std::move(fields));
    }
    return records;
}

TEST(CsvRecordReaderTest, TextsReadAsRecordsByTheCommonRules) {
    struct Case {
        const char* what;
        std::string text;
        Records records;
    };
    // No record and a record with one empty field are different results: a blank line gives the
    // first, a quoted empty line the second.
    const std::vector<Case> cases = {
        {"LF", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        {"CR only", "a,b\rc,d\r", {{"a", "b"}, {"c", "d"}}},
        {"CR LF, no last line end", "a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"blank lines of every ending are skipped", "a\n\n\r\r\n  \nb\n", {{"a"}, {"b"}}},
        {"quoted fields are fields", "\"a\",\"b\"\n", {{"a", "b"}}},
        {"a quoted comma stays in its field", "x,\"1,5\",y\n", {{"x", "1,5", "y"}}},
        {"a doubled quote is one quote", "\"say \"\"hi\"\"\",z\n", {{"say \"hi\"", "z"}}},
        {"quoted line ends stay in the field",
         "\"two\r\nlines\",\"cr\rlf\nx\"\nnext\n",
         {{"two\r\nlines", "cr\rlf\nx"}, {"next"}}},
        {"spaces around values are dropped, inside quotes kept", "  a  , \" b \" ,\tc\t\n", {{"a", " b ", "c"}}},
        {"empty fields", ",,\n", {{"", "", ""}}},
        {"a quoted empty line is a record", "\"\"\n", {{""}}},
        {"an open quote runs to the end", "a,\"b,\nc", {{"a", "b,\nc"}}},
        {"text after a closing quote is kept", "\"a\"b,c\n", {{"ab", "c"}}},
        {"nothing", "", {}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(ReadAll(test.text), test.records) << test.what;
    }
}

TEST(CsvRecordReaderTest, AFieldPastTheRecordIsNone) {
    Runtime::CsvRecordReader reader("a,b\nc\n");
    ASSERT_TRUE(reader.Read());
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader.FieldCount(), 1u);
    EXPECT_EQ(reader.Field(0), "c");
    // The first record had a "b" at this index; it must not show through in the shorter second
    // one.
    EXPECT_EQ(reader.Field(1), std::nullopt);
    EXPECT_FALSE(reader.Read());
    EXPECT_EQ(reader.FieldCount(), 0u);
    EXPECT_EQ(reader.Field(0), std::nullopt);
}

} // namespace
