/*
 * Checks Base64 encoding and strict decoding against fixed texts. One test runs bytes through
 * Encode and Decode and compares both directions. The other feeds Decode malformed text and
 * compares the whole FormatError wording, so changing a message breaks it.
 */
#include "engine/json/Base64.h"

#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::Json::Base64;

TEST(Base64Test, MatchesTheRfc4648TestVectors) {
    struct Row {
        std::string bytes;
        std::string text;
    };
    const std::vector<Row> rows = {{"", ""},
                                   {"f", "Zg=="},
                                   {"fo", "Zm8="},
                                   {"foo", "Zm9v"},
                                   {"foob", "Zm9vYg=="},
                                   {"fooba", "Zm9vYmE="},
                                   {"foobar", "Zm9vYmFy"}};
    for (const Row& row : rows) {
        EXPECT_EQ(Base64::Encode(row.bytes), row.text);
        const std::vector<std::uint8_t> decoded = Base64::Decode(row.text);
        EXPECT_EQ(std::string(decoded.begin(), decoded.end()), row.bytes);
    }
    // Every byte value, and the two characters beyond the letters and digits.
    std::vector<std::uint8_t> all;
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would not
    // end.
    for (int i = 0; i < 256; ++i) {
        all.push_back(static_cast<std::uint8_t>(i));
    }
    EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);
    // The 16 bits split into 62, 63 and 60 (two zero bits are filled in), which gives '+', '/' and
    // '8'.
    EXPECT_EQ(Base64::Encode(std::vector<std::uint8_t>{0xfb, 0xff}), "+/8=");
}

TEST(Base64Test, NonCanonicalTextIsRefused) {
    struct Row {
        std::string text;
        std::string error;
    };
    // Length is judged first, so the trailing newline is reported as a fifth character. In "Zh=="
    // the 'h' is 33, binary 100001, and its low four bits belong to no byte, so they must be zero.
    const std::vector<Row> rows = {
        {"Zg=", "invalid Base64: the text has 3 characters, not a multiple of 4"},
        {"Zm9v\n", "invalid Base64: the text has 5 characters, not a multiple of 4"},
        {"Zm 9", "invalid Base64: a character outside the alphabet at offset 2"},
        {"Z-9v", "invalid Base64: a character outside the alphabet at offset 1"},
        {"Zg==Zm9v", "invalid Base64: padding before the end at offset 2"},
        {"====", "invalid Base64: padding before the end at offset 0"},
        {"Zh==", "invalid Base64: the bits before the padding are not zero"},
        {"Zm9=", "invalid Base64: the bits before the padding are not zero"},
    };
    for (const Row& row : rows) {
        try {
            Base64::Decode(row.text);
            ADD_FAILURE() << row.text;
        } catch (const Runtime::FormatError& error) {
            EXPECT_EQ(error.what(), row.error) << row.text;
        }
    }
}

} // namespace
