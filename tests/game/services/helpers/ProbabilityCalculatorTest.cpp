/*
 * Checks weighted index choice from two sides and then two small list helpers. A scripted source
 * hands out prepared draws and records the maximum asked for each, which pins the exact boundaries
 * between ranges, while a seeded generator checks the long-run proportions through four ways of
 * passing weights. The source is handed over as a shared pointer, and leaving it null selects the
 * engine's default one. The list tests show that a filtered result is independent of its source
 * list.
 */
#include "game/services/helpers/ProbabilityCalculator.h"
#include "game/services/helpers/FrameworkRandomImpl.h"
#include "game/services/helpers/ReadOnlyListExtension.h"
#include "game/services/helpers/WeightedValue.h"

#include "engine/core/Random.h"
#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Gx::HelperClasses::ProbabilityCalc;
namespace ListExt = Gx::HelperClasses::ReadOnlyListExtension;

// Answers the draws it is given, in order, and records the maxima it was asked for.
class ScriptedRandom final : public IRandom {
public:
    explicit ScriptedRandom(std::vector<float> draws) : draws_(std::move(draws)) {}
    float NextFloat(float maxValue) override {
        // Recorded before the draw is looked up, so even a request beyond the script leaves its
        // trace.
        maxima.push_back(maxValue);
        // The bounds-checked at() throws once the script is used up, so one draw too many fails
        // the test instead of returning a stray value.
        return draws_.at(next_++);
    }
    std::vector<float> maxima;

private:
    std::vector<float> draws_;
    std::size_t next_ = 0;
};

TEST(ProbabilityCalculatorTest, TheDrawFallsIntoTheFirstRangeThatHoldsItWithEmptyRangesNeverChosen) {
    struct Case {
        std::vector<float> weights;
        float draw;
        int index;
    };
    // Each range excludes its lower end and includes its upper end. Weights {2, 0, 3} give (0, 2],
    // an empty range and (2, 5], so 2.0 picks index 0, 2.5 picks 2, and 0.0 lies in no range and
    // yields -1.
    for (const Case& test :
         {Case{{2, 0, 3}, 2.0F, 0}, Case{{2, 0, 3}, 2.5F, 2}, Case{{2, 0, 3}, 5.0F, 2}, Case{{2, 0, 3}, 0.0F, -1},
          Case{{0, 0}, 0.0F, -1}, Case{{1, 1}, 1.0F, 0}, Case{{1, 1}, 1.0001F, 1}}) {
        auto random = std::make_shared<ScriptedRandom>(std::vector<float>{test.draw});
        EXPECT_EQ(ProbabilityCalculator::GetChoiceIndexWithWeights(random, test.weights), test.index)
            << "draw " << test.draw;
        ASSERT_EQ(random->maxima.size(), 1U);
        float total = 0;
        for (float w : test.weights) {
            total += w;
        }
        EXPECT_EQ(random->maxima[0], total);
    }
}

TEST(ProbabilityCalculatorTest, OneItemIsChosenWithoutADrawAndEmptyOrMissingWeightsFail) {
    // With an empty script, a single draw would throw.
    auto random = std::make_shared<ScriptedRandom>(std::vector<float>{});
    // The weight is zero, yet the lone item is still chosen: this shortcut comes before the range
    // search, which would give -1 for a total of zero.
    EXPECT_EQ(ProbabilityCalculator::GetChoiceIndexWithWeights(random, std::vector<float>{0.0F}), 0);
    EXPECT_TRUE(random->maxima.empty());
    try {
        ProbabilityCalculator::GetChoiceIndexWithWeights(random, std::vector<float>{});
        ADD_FAILURE();
    } catch (const Runtime::ArgumentOutOfRangeError& error) {
        EXPECT_EQ(error.ParamName(), "weights");
        EXPECT_EQ(error.Message(), "Length is zero");
    }
    try {
        // The null stands for the weights here, as the parameter name below confirms; in the
        // engine default test it stands for the random source.
        ProbabilityCalculator::GetChoiceIndexWithWeights(nullptr, *random);
        ADD_FAILURE();
    } catch (const Runtime::ArgumentNullError& error) {
        EXPECT_EQ(error.ParamName(), "weights");
    }
}

TEST(ProbabilityCalculatorTest, ASeededGeneratorDrawsEachIndexInProportionToItsWeightThroughEveryForm) {
    constexpr int draws = 40000;
    const std::vector<float> floats{1, 0, 3, 6};
    const std::vector<std::int32_t> ints{1, 0, 3, 6};
    std::vector<WeightedValue<std::string>> weighted(4);
    for (std::size_t i = 0; i < weighted.size(); ++i) {
        weighted[i].weight = ints[i];
    }
    const std::vector<std::pair<char, float>> pairs{{'a', 1}, {'b', 0}, {'c', 3}, {'d', 6}};
    const std::vector<std::function<int(const std::shared_ptr<IRandom>&)>> forms{
        [&](const auto& r) { return ProbabilityCalculator::GetChoiceIndexWithWeights(r, floats); },
        [&](const auto& r) { return ProbabilityCalculator::GetChoiceIndexWithWeights(ints, r); },
        [&](const auto& r) { return ProbabilityCalculator::GetChoiceIndexWithWeights(weighted, r); },
        [&](const auto& r) {
            return ProbabilityCalculator::GetChoiceIndexWithWeights<std::pair<char, float>>(
                pairs, [](const std::pair<char, float>& p) { return p.second; }, r);
        }};
    for (std::size_t form = 0; form < forms.size(); ++form) {
        SCOPED_TRACE(form);
        // A fresh generator with the same seed for each form keeps the counts repeatable and
        // independent of the order of the forms.
        auto random = std::make_shared<FrameworkRandomImpl>(std::make_shared<Engine::RandomGenerator>(1234));
        std::vector<int> counts(4, 0);
        for (int i = 0; i < draws; ++i) {
            const int index = forms[form](random);
            // Checked before the cast, because -1 would become a huge unsigned index.
            ASSERT_GE(index, 0);
            ++counts[static_cast<std::size_t>(index)];
        }
        // The zero weight needs its own exact check: its expected count and tolerance are both 0,
        // and the strict comparison below would fail on 0 < 0.
        EXPECT_EQ(counts[1], 0);
        for (std::size_t i : {0U, 2U, 3U}) {
            // The weights sum to 10, so 40000 draws should give about 4000, 12000 and 24000, each
            // within 5 percent (200, 600 and 1200).
            const double expected = draws * floats[i] / 10.0;
            EXPECT_LT(std::abs(counts[i] - expected), 0.05 * expected) << i << ": " << counts[i];
        }
    }
}

TEST(ProbabilityCalculatorTest, AMissingRandomSourceTakesTheEngineDefault) {
    EXPECT_NE(ProbabilityCalculator::DefaultRandom(), nullptr);
    Engine::Random::InitState(7);
    const int index = ProbabilityCalculator::GetChoiceIndexWithWeights(nullptr, std::vector<float>{0, 5});
    EXPECT_EQ(index, 1);
}

TEST(ReadOnlyListExtensionTest, WhereFiltersAtTheCallAndContainsUsesTheElementsEquality) {
    std::vector<std::string> list{"a", "B", "c"};
    const auto kept = ListExt::Where<std::string>(list, [](const std::string& s) { return s != "B"; });
    // Emptying the source after the call proves that the result holds its own elements and was not
    // filtered lazily.
    list.clear();
    EXPECT_EQ(kept, (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(ListExt::Where<std::string>(kept, [](const std::string&) { return false; }).empty());
    EXPECT_TRUE(ListExt::Contains(kept, std::string("c")));
    EXPECT_FALSE(ListExt::Contains(kept, std::string("C")));
    EXPECT_FALSE(ListExt::Contains(list, std::string("a")));
    EXPECT_FALSE(ListExt::Contains(kept, std::optional<std::string>{}));
}

} // namespace
