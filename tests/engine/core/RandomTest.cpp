/*
 * Checks random numbers at three levels: the xorshift state that turns out 32-bit words, the
 * static Random functions that draw from one shared state, and separate RandomGenerator objects.
 * Some tests force exact words or compare with fixed results; others draw many times from a fixed
 * seed and check bounds or shares, so their outcome is repeatable. The shared state outlives a
 * test, so tests that depend on values from Random set it first. The run seed is process-wide too:
 * stage seeds are derived from it, and BeginStage puts the shared state at such a seed.
 */
#include "engine/core/Random.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/RandomSeed.h"

#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Engine::Random;
using Engine::RandomGenerator;
using Engine::RandomState;
using Engine::Vector3;

// A state whose next word is `word`: with s0 = 0 the xorshift step reduces to s3 ^ (s3 >> 19), which
// s3 = word ^ (word >> 19) inverts for 32-bit words.
RandomState StateYielding(std::uint32_t word) {
    // For 0xFFFFFFFF the shift gives 0x1FFF, so s3 is 0xFFFFE000; the step then computes
    // 0xFFFFE000 ^ 0x1FFF, which has all 32 bits set again. The nonzero s1 and s2 keep the state
    // from being all zero when the word is 0.
    return RandomState{0, 1, 2, word ^ (word >> 19U)};
}

TEST(RandomStateTest, IsMarsagliasXorShift128) {
    // The reference words of xorshift128 from its published starting state.
    RandomState state{123456789, 362436069, 521288629, 88675123};
    // Exact words pin the whole step: another shift, or another order of moving the four words
    // along, would change the sequence and with it each replay from a seed.
    EXPECT_EQ(state.NextUInt(), 3701687786U);
    EXPECT_EQ(state.NextUInt(), 458299110U);
    EXPECT_EQ(state.NextUInt(), 2500872618U);
}

// From four zero words the xorshift step yields zero again and again, so a seed that led there
// would give a generator stuck at 0.
TEST(RandomStateTest, NoSeedLeadsToTheAllZeroState) {
    for (const std::uint32_t seed : {0U, 1U, 0xFFFFFFFFU, 0x80000000U}) {
        EXPECT_NE(RandomState::FromSeed(seed), RandomState{}) << seed;
    }
}

TEST(RandomTest, InitStateMakesTheSequenceRepeat) {
    // Mixes integer, unit and float draws, so a repeat has to match in how far each kind moves the
    // state as well as in the values.
    auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(static_cast<float>(Random::Range(0, 1000)));
            values.push_back(Random::value());
            values.push_back(Random::Range(-5.0F, 5.0F));
        }
        return values;
    };
    Random::InitState(42);
    const auto first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    Random::InitState(43);
    EXPECT_NE(draw(), first);
}

TEST(RandomTest, SavedStateReplaysTheDrawsAfterIt) {
    Random::InitState(7);
    // Moves the state off its seeded start, so the saved one lies in mid-sequence.
    Random::value();
    const RandomState saved = Random::state();
    // The wide span makes it very unlikely that a wrong replay gives the same number by chance.
    const int a = Random::Range(0, 1 << 30);
    const int b = Random::Range(0, 1 << 30);
    Random::SetState(saved);
    EXPECT_EQ(Random::Range(0, 1 << 30), a);
    EXPECT_EQ(Random::Range(0, 1 << 30), b);
}

struct IntRangeCase {
    int min;
    int max;
    int lowest;  // smallest result allowed
    int highest; // largest result allowed
};

// The upper bound is excluded, but an empty or inverted range gives its first bound instead of an
// error: 4..4 gives 4 and 9..1 gives 9. The row from INT_MIN to INT_MAX has a span of 2^32 - 1,
// which does not fit an int.
TEST(RandomTest, IntRangeStaysInsideHalfOpenBounds) {
    const std::array cases{
        IntRangeCase{0, 3, 0, 2},
        IntRangeCase{-2, 2, -2, 1},
        IntRangeCase{5, 6, 5, 5},
        IntRangeCase{4, 4, 4, 4},
        IntRangeCase{9, 1, 9, 9},
        IntRangeCase{INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1},
        IntRangeCase{INT_MAX - 2, INT_MAX, INT_MAX - 2, INT_MAX - 1},
    };
    Random::InitState(1);
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.lowest) << c.min << ".." << c.max;
            ASSERT_LE(v, c.highest) << c.min << ".." << c.max;
            seen.insert(v);
        }
        // Widened before subtracting, because INT_MAX - 1 - INT_MIN overflows int. With at most 8
        // values, the chance that 2000 draws miss one is negligible.
        if (static_cast<std::int64_t>(c.highest) - c.lowest < 8) {
            // Small spans: every allowed value comes out.
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.highest - c.lowest + 1)) << c.min << ".." << c.max;
        }
    }
}

TEST(RandomTest, IntRangeHasNoModuloBias) {
    // Over a span of 3 * 2^30 a plain "word % span" would put half of the draws into the first third.
    Random::InitState(2);
    constexpr int kDraws = 30000;
    // Ends the first of three equal parts of 2^30 values. Over 30000 draws the share has a
    // standard deviation of about 0.003, so the tolerance of 0.02 is roomy yet far from the biased
    // 1/2.
    const int thirdEnd = INT_MIN + (1 << 30);
    int inFirstThird = 0;
    for (int i = 0; i < kDraws; ++i) {
        if (Random::Range(INT_MIN, 1 << 30) < thirdEnd) {
            ++inFirstThird;
        }
    }
    EXPECT_NEAR(static_cast<double>(inFirstThird) / kDraws, 1.0 / 3.0, 0.02);
}

TEST(RandomTest, IntRangeIsEvenOverSmallSpans) {
    Random::InitState(3);
    std::array<int, 6> counts{};
    constexpr int kDraws = 60000;
    for (int i = 0; i < kDraws; ++i) {
        // at() throws on a result outside 0..5, so a wrong bound fails the test instead of writing
        // past the array.
        ++counts.at(static_cast<std::size_t>(Random::Range(0, 6)));
    }
    for (const int count : counts) {
        // 10000 draws per value are expected, give or take 1000, which is about eleven standard
        // deviations.
        EXPECT_NEAR(count, kDraws / 6, kDraws / 60);
    }
}

TEST(RandomTest, FloatDrawsReachBothEndsExactly) {
    struct Case {
        float min;
        float max;
    };
    // Both ends are closed: word 0 has to give min, and the word with all bits set has to give
    // max, without rounding error. From -FLT_MAX to FLT_MAX the difference max - min overflows
    // float to infinity, so plain float arithmetic on it would not do. The last row runs downwards
    // from 2 to -1: inverted float bounds do not collapse to min as integer ones do.
    const std::array cases{Case{0.0F, 1.0F}, Case{-3.5F, 2.25F}, Case{0.1F, 0.7F}, Case{-FLT_MAX, FLT_MAX},
                           Case{2.0F, -1.0F}};
    for (const auto& c : cases) {
        Random::SetState(StateYielding(0));
        EXPECT_EQ(Random::Range(c.min, c.max), c.min);
        // A draw moves the state on, so it has to be set again before the next one.
        Random::SetState(StateYielding(0xFFFFFFFFU));
        EXPECT_EQ(Random::Range(c.min, c.max), c.max);
    }
    Random::SetState(StateYielding(0));
    EXPECT_EQ(Random::value(), 0.0F);
    Random::SetState(StateYielding(0xFFFFFFFFU));
    EXPECT_EQ(Random::value(), 1.0F);
}

TEST(RandomTest, FloatDrawsStayInsideClosedBounds) {
    Random::InitState(4);
    double sum = 0;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        const float v = Random::Range(-1.5F, 0.5F);
        ASSERT_GE(v, -1.5F);
        ASSERT_LE(v, 0.5F);
        const float u = Random::value();
        ASSERT_GE(u, 0.0F);
        ASSERT_LE(u, 1.0F);
        sum += u;
    }
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
}

TEST(RandomGeneratorTest, SeededGeneratorsRepeatAndDiffer) {
    RandomGenerator a(99);
    RandomGenerator b(99);
    RandomGenerator c(100);
    bool differs = false;
    for (int i = 0; i < 50; ++i) {
        const int x = a.Next();
        EXPECT_EQ(x, b.Next());
        // Once a difference is found the short circuit stops drawing from c; that does not matter,
        // as c is not used afterwards.
        differs = differs || x != c.Next();
    }
    // After 50 equal draws a and b stand at the same point, so a draw of another kind agrees as
    // well.
    EXPECT_EQ(a.NextDouble(), b.NextDouble());
    EXPECT_TRUE(differs);
}

// Two generators constructed one right after the other may see the same clock reading, so the time
// alone cannot be relied on to tell them apart. Eight draws are compared because a single one
// could coincide.
TEST(RandomGeneratorTest, ClockSeededGeneratorsMadeTogetherDiffer) {
    RandomGenerator a;
    RandomGenerator b;
    std::vector<int> fromA;
    std::vector<int> fromB;
    for (int i = 0; i < 8; ++i) {
        fromA.push_back(a.Next());
        fromB.push_back(b.Next());
    }
    EXPECT_NE(fromA, fromB);
}

// The run's seed is process-wide: every test of it leaves the process as a player's run.
class RunSeedTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::SetRunSeed(std::nullopt); }
};

TEST_F(RunSeedTest, AStageSeedFollowsFromTheRunsSeedItsWordAndItsNumberAlone) {
    Engine::SetRunSeed(7);
    const std::uint32_t level3 = Engine::StageSeed("level", 3);
    // Draws in between, of the shared generator or of others, and other stages asked for do not move it.
    Random::value();
    RandomGenerator().Next();
    Engine::StageSeed("level", 4);
    EXPECT_EQ(Engine::StageSeed("level", 3), level3);
    // The word counts by its characters, whether they come from a literal or a std::string.
    EXPECT_EQ(Engine::StageSeed(std::string("level"), 3), level3);

    // Each row changes one part of (7, "level", 3). 3 + 2^32 has the same low 32 bits as 3, so the
    // upper half of the number must enter the seed; "level targets" shows the same for the tail of
    // a word that begins alike.
    const struct {
        std::uint32_t run;
        std::string_view word;
        std::int64_t number;
    } others[] = {{8, "level", 3},
                  {7, "level", 2},
                  {7, "level", -3},
                  {7, "levem", 3},
                  {7, "", 3},
                  {7, "level targets", 3},
                  {7, "level", 3 + (1LL << 32)},
                  {0, "level", 3}};
    for (const auto& other : others) {
        SCOPED_TRACE(std::to_string(other.run) + " " + std::string(other.word) + " " + std::to_string(other.number));
        Engine::SetRunSeed(other.run);
        EXPECT_NE(Engine::StageSeed(other.word, other.number), level3);
    }
    // Neighbouring runs and levels land far apart: no two of them share a seed.
    std::set<std::uint32_t> seeds;
    // 16 runs times 64 levels make 1024 pairs; a set of 1024 seeds means that no two of them
    // collided.
    for (std::uint32_t run = 0; run < 16; ++run) {
        Engine::SetRunSeed(run);
        for (std::int64_t level = 0; level < 64; ++level) {
            seeds.insert(Engine::StageSeed("level", level));
        }
    }
    EXPECT_EQ(seeds.size(), 16U * 64U);
}

TEST_F(RunSeedTest, WithoutARunSeedAStageSeedIsTheClocksAndZeroIsASeedLikeAnyOther) {
    EXPECT_EQ(Engine::RunSeed(), std::nullopt);
    EXPECT_NE(Engine::StageSeed("level", 3), Engine::StageSeed("level", 3));
    // Zero has to be told apart from no seed at all, so "unset" is nullopt and not 0.
    Engine::SetRunSeed(0);
    EXPECT_EQ(Engine::RunSeed(), 0U);
    EXPECT_EQ(Engine::StageSeed("level", 3), Engine::StageSeed("level", 3));
    Engine::SetRunSeed(std::nullopt);
    EXPECT_EQ(Engine::RunSeed(), std::nullopt);
}

TEST_F(RunSeedTest, BeginStageRestartsTheSharedGeneratorAtItsStageInASeededRunOnly) {
    // SeedRun sets the run seed and also puts the shared state where InitState with the same
    // number would.
    Random::SeedRun(5);
    EXPECT_EQ(Engine::RunSeed(), 5U);
    const RandomState seeded = Random::state();
    Random::InitState(5);
    EXPECT_EQ(Random::state(), seeded);

    // Draws some numbers to move the shared state, then begins the stage and records what follows.
    // Equal results after 0 and after 17 earlier draws show that BeginStage replaces the state
    // rather than continuing it.
    const auto stageDraws = [](int drawsBefore) {
        for (int i = 0; i < drawsBefore; ++i) {
            Random::value();
        }
        Random::BeginStage("level", 3);
        std::vector<int> draws;
        draws.reserve(8);
        for (int i = 0; i < 8; ++i) {
            draws.push_back(Random::Range(0, 1 << 30));
        }
        return draws;
    };
    const std::vector<int> level3 = stageDraws(0);
    EXPECT_EQ(stageDraws(17), level3);
    // The same start made by hand: the stage seed expanded into a state, whose first draw must
    // match the first one after BeginStage.
    Random::SetState(RandomState::FromSeed(Engine::StageSeed("level", 3)));
    EXPECT_EQ(Random::Range(0, 1 << 30), level3.front());

    // A player's run: the shared generator goes on where it was.
    Engine::SetRunSeed(std::nullopt);
    Random::InitState(5);
    Random::value();
    const RandomState before = Random::state();
    Random::BeginStage("level", 3);
    EXPECT_EQ(Random::state(), before);
}

TEST(RandomGeneratorTest, DrawsStayInsideTheirBounds) {
    RandomGenerator random(5);
    std::set<int> small;
    for (int i = 0; i < 5000; ++i) {
        const int any = random.Next();
        ASSERT_GE(any, 0);
        ASSERT_LT(any, INT_MAX);
        const int below = random.Next(7);
        ASSERT_GE(below, 0);
        ASSERT_LT(below, 7);
        small.insert(below);
        const int between = random.Next(-3, 3);
        ASSERT_GE(between, -3);
        ASSERT_LT(between, 3);
        const int wide = random.Next(INT_MIN, INT_MAX);
        // Only the upper bound needs a check, since no int lies below INT_MIN.
        ASSERT_LT(wide, INT_MAX);
        const double d = random.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
    EXPECT_EQ(small.size(), 7U);
    // Empty ranges are accepted and give their lower bound; inverted ones throw.
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(4, 4), 4);
}

// Random::Range answers 9..1 with 9, but Next throws on such bounds. The try blocks give access to
// the parameter name and the message, and FAIL ends the test if nothing was thrown.
TEST(RandomGeneratorTest, RejectsInvertedBounds) {
    RandomGenerator random(6);
    try {
        random.Next(-1);
        FAIL() << "no error";
    } catch (const Runtime::ArgumentOutOfRangeError& error) {
        EXPECT_EQ(error.ParamName(), "maxValue");
        EXPECT_STREQ(error.what(), "'maxValue' cannot be negative.");
    }
    try {
        random.Next(3, 2);
        FAIL() << "no error";
    } catch (const Runtime::ArgumentOutOfRangeError& error) {
        EXPECT_EQ(error.ParamName(), "minValue");
        EXPECT_STREQ(error.what(), "'minValue' cannot be greater than maxValue.");
    }
}

} // namespace

namespace {

// Share of `draws` points for which `inside` holds.
template <class Draw, class Inside> double Share(int draws, Draw draw, Inside inside) {
    int count = 0;
    for (int i = 0; i < draws; ++i) {
        if (inside(draw())) {
            ++count;
        }
    }
    return static_cast<double>(count) / draws;
}

TEST(RandomTest, PointsInTheBallAreUniformByVolume) {
    Random::InitState(8);
    constexpr int kDraws = 40000;
    // Inside the ball at all, and as many in the inner half-radius ball as its volume says (1/8); a random
    // direction times a random length would put half of them there.
    EXPECT_EQ(Share(kDraws, Random::insideUnitSphere, [](const Vector3& p) { return p.sqrMagnitude() <= 1.0F; }), 1.0);
    EXPECT_NEAR(Share(kDraws, Random::insideUnitSphere, [](const Vector3& p) { return p.magnitude() <= 0.5F; }), 0.125,
                0.01);
    // Half of the points on one side of x = 0 shows that the ball is not lopsided, which the
    // radius checks cannot see.
    EXPECT_NEAR(Share(kDraws, Random::insideUnitSphere, [](const Vector3& p) { return p.x > 0.0F; }), 0.5, 0.015);
}

TEST(RandomTest, PointsInTheDiscAreUniformByArea) {
    Random::InitState(10);
    constexpr int kDraws = 40000;
    // Returns a predicate with its own copy of the radius, because it is called after this lambda
    // has returned.
    auto inside = [](float radius) {
        return [radius](const Engine::Vector2& p) { return p.x * p.x + p.y * p.y <= radius * radius; };
    };
    EXPECT_EQ(Share(kDraws, Random::insideUnitCircle, inside(1.0F)), 1.0);
    // The inner half-radius disc has a quarter of the area.
    EXPECT_NEAR(Share(kDraws, Random::insideUnitCircle, inside(0.5F)), 0.25, 0.01);
    EXPECT_NEAR(Share(kDraws, Random::insideUnitCircle, [](const Engine::Vector2& p) { return p.y < 0.0F; }), 0.5,
                0.015);
}

TEST(RandomTest, DirectionsCoverTheSphereEvenly) {
    Random::InitState(9);
    constexpr int kDraws = 40000;
    auto unit = [](const Vector3& p) { return std::abs(p.magnitude() - 1.0F) < 1e-5F; };
    EXPECT_EQ(Share(kDraws, Random::onUnitSphere, unit), 1.0);
    // The cap above height h holds (1 - h) / 2 of a sphere's area, for every axis.
    EXPECT_NEAR(Share(kDraws, Random::onUnitSphere, [](const Vector3& p) { return p.z > 0.5F; }), 0.25, 0.01);
    // (1 - 0.8) / 2 = 0.1. Another axis and the negative side reveal a bias that a check along
    // positive z alone would miss.
    EXPECT_NEAR(Share(kDraws, Random::onUnitSphere, [](const Vector3& p) { return p.x < -0.8F; }), 0.1, 0.01);
    // A uniform rotation turns a fixed direction into a uniform one.
    auto turnedForward = [] { return Random::rotation() * Vector3::forward; };
    // Turning must keep the length of the vector, or the cap shares below would not describe
    // directions.
    EXPECT_EQ(Share(kDraws, turnedForward, unit), 1.0);
    EXPECT_NEAR(Share(kDraws, turnedForward, [](const Vector3& p) { return p.y > 0.5F; }), 0.25, 0.01);
    EXPECT_NEAR(Share(kDraws, turnedForward, [](const Vector3& p) { return p.z < -0.8F; }), 0.1, 0.01);
    const auto q = Random::rotation();
    // The dot product of a quaternion with itself is its squared length, which is 1 for a
    // rotation.
    EXPECT_NEAR(Engine::Quaternion::Dot(q, q), 1.0F, 1e-5F);
}

} // namespace
