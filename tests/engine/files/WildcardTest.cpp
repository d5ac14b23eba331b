/*
 * Runs one table of pattern and name pairs through Wildcard::Matches and compares each answer with
 * the expected one. The pattern has to cover the name from its first character to its last, and
 * case counts.
 */
#include "engine/files/Wildcard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::Wildcard;

TEST(WildcardTest, MatchesWholeNames) {
    struct Case {
        std::string pattern, name;
        bool matches;
    };
    const std::vector<Case> cases{
        {"*", "anything.json", true},
        {"*", "", true},
        {"*.json", "a.json", true},
        {"*.json", ".json", true},
        {"*.json", "a.json.bak", false},
        {"*.json", "a.jsonx", false},
        {"*.json", "a.JSON", false},
        {"a?c", "abc", true},
        {"a?c", "ac", false},
        {"a?c", "abbc", false},
        {"?", "я", true},
        {"??", "я", false},
        {"*b*", "abc", true},
        {"*b*", "acd", false},
        {"a*b*c", "aXbYbZc", true},
        {"a*b*c", "aXbYbZ", false},
        {"*a*a*a", "aaaa", true},
        {"*?.txt", ".txt", false},
        {"*?.txt", "x.txt", true},
        {"**", "x", true},
        {"ab", "ab", true},
        {"ab", "abc", false},
        {"", "", true},
        {"", "a", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Wildcard::Matches(c.pattern, c.name), c.matches) << "'" << c.pattern << "' on '" << c.name << "'";
    }
}

} // namespace
