/*
 * Checks the Guid text formats, parsing with its error messages, random creation and ordering. One
 * sample value with known bytes serves as the reference for both directions: formatting must
 * produce its text, and each accepted spelling must parse back to it. Failures are tried through
 * TryParse and Parse together, so that the two agree on what is refused. Uniqueness is checked
 * first on one thread and then across four.
 */
#include "runtime/Guid.h"

#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <thread>
#include <unordered_set>
#include <vector>

namespace Runtime {
namespace {

// The bytes are given in the order in which their digits appear in the text. They all differ, so a
// swapped byte within a group would show up in the output.
const Guid Sample({0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x10});

TEST(GuidTest, TextFormsAreLowerCase) {
    EXPECT_EQ(Sample.ToString(), "01234567-89ab-cdef-fedc-ba9876543210");
    EXPECT_EQ(Sample.ToString("N"), "0123456789abcdeffedcba9876543210");
    // The format letter works in either case: a small b gives braces here, while N and P are
    // passed as capitals.
    EXPECT_EQ(Sample.ToString("b"), "{01234567-89ab-cdef-fedc-ba9876543210}");
    EXPECT_EQ(Sample.ToString("P"), "(01234567-89ab-cdef-fedc-ba9876543210)");
    EXPECT_EQ(Sample.ToString("X"), "{0x01234567,0x89ab,0xcdef,{0xfe,0xdc,0xba,0x98,0x76,0x54,0x32,0x10}}");
    EXPECT_EQ(Guid::Empty.ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_THROW(Sample.ToString("Q"), FormatError);
    // A format is a single letter, so a doubled one is refused like an unknown one.
    EXPECT_THROW(Sample.ToString("DD"), FormatError);
}

TEST(GuidTest, ParsesEveryDashedFormInAnyCase) {
    // Covers capitals, surrounding white space, the form without dashes, braces and parentheses.
    for (const char* text : {"01234567-89ab-cdef-fedc-ba9876543210", "01234567-89AB-CDEF-FEDC-BA9876543210",
                             "  01234567-89ab-cdef-fedc-ba9876543210\n", "0123456789abcdeffedcba9876543210",
                             "{01234567-89ab-cdef-fedc-ba9876543210}", "(01234567-89ab-cdef-fedc-ba9876543210)"}) {
        Guid parsed;
        ASSERT_TRUE(Guid::TryParse(text, parsed)) << text;
        EXPECT_EQ(parsed, Sample) << text;
    }
    EXPECT_EQ(Guid::Parse(Sample.ToString()), Sample);
}

TEST(GuidTest, ParseFailuresSayWhatIsWrong) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The rows separate the causes. "0123456-789ab-..." has 32 digits and four dashes, but the
    // first dash is at index 7 instead of 8, so the position is blamed and not the length. In the
    // last row the trailing space does not count as a digit, which leaves 31.
    const Case cases[] = {
        {"", "Unrecognized Guid format."},
        {"   ", "Unrecognized Guid format."},
        {"{01234567-89ab-cdef-fedc-ba9876543210", "Unrecognized Guid format."},
        {"01234567-89ab-cdef-fedc-ba987654321",
         "Guid should contain 32 digits with 4 dashes (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx)."},
        {"0123456789abcdef", "Guid should contain 32 digits with 4 dashes (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx)."},
        {"0123456-789ab-cdef-fedc-ba9876543210", "Dashes are in the wrong position for GUID parsing."},
        {"01234567-89ab-cdef-fedc-ba987654321g", "Guid string should only contain hexadecimal characters."},
        {"+1234567-89ab-cdef-fedc-ba9876543210", "Guid string should only contain hexadecimal characters."},
        {"0123456789abcdeffedcba987654321 ", "Guid should contain 32 digits with 4 dashes "
                                             "(xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx)."},
    };
    for (const Case& c : cases) {
        // Starts from a value other than Empty, so the check below proves that a failed TryParse
        // resets its output.
        Guid parsed = Sample;
        EXPECT_FALSE(Guid::TryParse(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed, Guid::Empty) << c.text;
        try {
            Guid::Parse(c.text);
            // Records the failure without leaving the test, so the remaining rows still run.
            ADD_FAILURE() << c.text;
        } catch (const FormatError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.text;
        }
    }
}

TEST(GuidTest, NewGuidIsRandomVersionFour) {
    std::unordered_set<Guid> seen;
    for (int i = 0; i < 1000; ++i) {
        const Guid guid = Guid::NewGuid();
        const std::string text = guid.ToString();
        // Index 14 is the first digit of the third group: 8 digits, a dash, 4 digits and a dash
        // come before it. It holds the version.
        ASSERT_EQ(text[14], '4') << text;
        // Index 19 opens the fourth group. Its top two bits are fixed at binary 10, which leaves
        // 8, 9, a and b as possible digits.
        ASSERT_TRUE(text[19] == '8' || text[19] == '9' || text[19] == 'a' || text[19] == 'b') << text;
        // insert reports false when the value is already in the set, so a repeated id stops the
        // test.
        ASSERT_TRUE(seen.insert(guid).second) << text;
    }
}

TEST(GuidTest, OrderFollowsTheText) {
    // The only non-zero byte is the last one here and the fourth one in high. Comparing from the
    // front puts low first; comparing from the back would reverse them.
    const Guid low = Guid::Parse("00000000-0000-0000-0000-0000000000ff");
    const Guid high = Guid::Parse("00000001-0000-0000-0000-000000000000");
    EXPECT_LT(low, high);
    EXPECT_LT(Guid::Empty, low);
    EXPECT_NE(low, high);
}

TEST(GuidThreadedTest, ThreadsDrawDistinctIds) {
    std::mutex mutex;
    std::set<Guid> all;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            // Each thread collects its ids without the lock, so that calls to NewGuid can overlap;
            // only the merge is guarded.
            std::vector<Guid> mine;
            for (int i = 0; i < 500; ++i) {
                mine.push_back(Guid::NewGuid());
            }
            const std::lock_guard lock(mutex);
            all.insert(mine.begin(), mine.end());
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // The set drops duplicates, so 4 threads with 500 ids each reach 2000 only if no id repeats.
    // No lock is needed after the joins.
    EXPECT_EQ(all.size(), 2000u);
}

} // namespace
} // namespace Runtime
