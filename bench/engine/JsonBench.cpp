// Typed JSON reading and writing of a realistic record, ours beside nlohmann-json's own typed conversion, in the
// same run:
//   read    JsonSerializer::Deserialize<T>(text)       nlohmann::json::parse(text).get<T>()
//   write   JsonSerializer::Serialize(value)           nlohmann::json(value).dump()
// The record is shaped like the game's A/B data: tuning numbers, switches, the levels text, an enum by name, int
// arrays, three nested reward-settings records with enum arrays, and a list of placement records, about 5 KB of
// text. nlohmann's side gets hand-written conversions (its macros), the form it is used with. Batches of the two
// alternate, so that a change in the machine's load meets both; each figure is the mean per operation in
// microseconds, and read_x / write_x are ours over nlohmann's.

#include "engine/json/JsonSerializer.h"
#include "runtime/EnumInfo.h"
#include "runtime/Reflection.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <string>
#include <vector>

namespace JsonBench {

// Defines one record type that both libraries convert, then times them on it. Each struct lists
// its members twice, once for each library, and the two lists have to agree for the work to be
// comparable. Sample fills a record with fixed values, so every run converts the same data.
// BM_JsonTyped turns that record into text once per library before timing, then accumulates the
// time of alternating read and write batches and publishes means and ratios as counters.
enum class ControlMode { None = 0, InvisibleStick = 1, VisibleStick = 2, AutoRotate = 3, AutoRotateAndTilt = 4 };
BRINDLE_ENUM(ControlMode, "JsonBench", "ControlMode", None, InvisibleStick, VisibleStick, AutoRotate,
             AutoRotateAndTilt);
// Without this table nlohmann would write the enum as its number, while the other side is tagged
// to use a string converter. On reading, a string that matches no entry gives the first pair, here
// None, rather than an error.
NLOHMANN_JSON_SERIALIZE_ENUM(ControlMode, {{ControlMode::None, "None"},
                                           {ControlMode::InvisibleStick, "InvisibleStick"},
                                           {ControlMode::VisibleStick, "VisibleStick"},
                                           {ControlMode::AutoRotate, "AutoRotate"},
                                           {ControlMode::AutoRotateAndTilt, "AutoRotateAndTilt"}})

struct RewardSettings {
    std::vector<int> rewardedMain;
    std::vector<int> rewardedLoop;
    float rewardValue = 0;
    // A member added to the struct has to be added here and to the nlohmann list below, or one
    // library would convert more than the other.
    BRINDLE_FIELDS(RewardSettings, BRINDLE_FIELD(rewardedMain), BRINDLE_FIELD(rewardedLoop), BRINDLE_FIELD(rewardValue))
};
// It has to stand in the namespace of the type, because nlohmann finds the generated to_json and
// from_json by argument-dependent lookup. The generated read throws when a listed key is absent.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RewardSettings, rewardedMain, rewardedLoop, rewardValue)

struct Placement {
    std::string name;
    int minLevel = 0;
    float seconds = 0;
    bool enabled = true;
    std::vector<float> weights;
    BRINDLE_FIELDS(Placement, BRINDLE_FIELD(name), BRINDLE_FIELD(minLevel), BRINDLE_FIELD(seconds),
                   BRINDLE_FIELD(enabled), BRINDLE_FIELD(weights))
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Placement, name, minLevel, seconds, enabled, weights)

struct AbTestData {
    float controlSensitivityMultiplier = 1;
    float autoRotateSpeedDegreesPerSecond = 1440;
    float autoAttackAngleSpeedDegreesPerSecond = -20;
    ControlMode controlMode = ControlMode::InvisibleStick;
    float incorrectProgressSpeedMultiplier = 1;
    float attackAngleExpandTime = 0;
    float attackAngleStart = 20;
    float attackAngleExpandStiffness = 4;
    float cannonAngleArrowSpeedMultiplier = 1;
    float cannonShotSpeedMultiplier = 1;
    // Not exact in binary: nlohmann keeps numbers as double, so this float is dumped as
    // 1.100000023841858, a longer text than 1.1.
    float cannonShotDamageMultiplier = 1.1F;
    int minLevelForRateUsShowing = 2;
    std::string levels;
    int levelRewardTickets = 35;
    bool isNeedShow9ChestInterstitialBefore = false;
    bool isNeedShow9ChestInterstitialAfter = false;
    bool is9ChestOpenChestInterstitial = true;
    std::vector<int> bestPrizeOpenIndices{2, 4, 6, 3, 8, 1, 4, 4, 4};
    RewardSettings bossExtraTryRewardSettings;
    RewardSettings rewardTicketsRewardSetting;
    RewardSettings singleChestSettings;
    std::vector<Placement> placements;
    // The tag on controlMode selects conversion by string, matching the name table given to
    // nlohmann for the same enum.
    BRINDLE_FIELDS(AbTestData, BRINDLE_FIELD(controlSensitivityMultiplier),
                   BRINDLE_FIELD(autoRotateSpeedDegreesPerSecond), BRINDLE_FIELD(autoAttackAngleSpeedDegreesPerSecond),
                   BRINDLE_FIELD(controlMode, Tags<Engine::Json::StringEnumConverter>),
                   BRINDLE_FIELD(incorrectProgressSpeedMultiplier), BRINDLE_FIELD(attackAngleExpandTime),
                   BRINDLE_FIELD(attackAngleStart), BRINDLE_FIELD(attackAngleExpandStiffness),
                   BRINDLE_FIELD(cannonAngleArrowSpeedMultiplier), BRINDLE_FIELD(cannonShotSpeedMultiplier),
                   BRINDLE_FIELD(cannonShotDamageMultiplier), BRINDLE_FIELD(minLevelForRateUsShowing),
                   BRINDLE_FIELD(levels), BRINDLE_FIELD(levelRewardTickets),
                   BRINDLE_FIELD(isNeedShow9ChestInterstitialBefore), BRINDLE_FIELD(isNeedShow9ChestInterstitialAfter),
                   BRINDLE_FIELD(is9ChestOpenChestInterstitial), BRINDLE_FIELD(bestPrizeOpenIndices),
                   BRINDLE_FIELD(bossExtraTryRewardSettings), BRINDLE_FIELD(rewardTicketsRewardSetting),
                   BRINDLE_FIELD(singleChestSettings), BRINDLE_FIELD(placements))
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AbTestData, controlSensitivityMultiplier, autoRotateSpeedDegreesPerSecond,
                                   autoAttackAngleSpeedDegreesPerSecond, controlMode, incorrectProgressSpeedMultiplier,
                                   attackAngleExpandTime, attackAngleStart, attackAngleExpandStiffness,
                                   cannonAngleArrowSpeedMultiplier, cannonShotSpeedMultiplier,
                                   cannonShotDamageMultiplier, minLevelForRateUsShowing, levels, levelRewardTickets,
                                   isNeedShow9ChestInterstitialBefore, isNeedShow9ChestInterstitialAfter,
                                   is9ChestOpenChestInterstitial, bestPrizeOpenIndices, bossExtraTryRewardSettings,
                                   rewardTicketsRewardSetting, singleChestSettings, placements)

AbTestData Sample() {
    AbTestData data;
    data.controlMode = ControlMode::AutoRotate;
    for (int i = 1; i <= 60; ++i) {
        // The comma is left out only while the string is still empty, and every third entry ends
        // in "ab" instead of "s": "a1s,a2s,a3ab,a4s" and so on up to "a60ab", 310 characters in
        // all.
        data.levels += (data.levels.empty() ? "a" : ",a") + std::to_string(i) + (i % 3 == 0 ? "ab" : "s");
    }
    // Aggregate initialisation goes by member order: rewardedMain, rewardedLoop, rewardValue. Here
    // that means an empty array, [1] and 1, so empty arrays are converted too.
    data.bossExtraTryRewardSettings = {{}, {1}, 1};
    data.rewardTicketsRewardSetting = {{1, 1, 2}, {1}, 75};
    data.singleChestSettings = {{}, {0, 2, 0, 1}, 0};
    for (int i = 0; i < 36; ++i) {
        Placement placement;
        placement.name = "placement_number_" + std::to_string(i);
        placement.minLevel = i * 3;
        placement.seconds = 30.5F + static_cast<float>(i);
        placement.enabled = i % 2 == 0;
        // These weights are multiples of 1/8 and so exact in binary, which keeps their decimal
        // text short. For i = 35 the last one is 4.375, with minLevel 105, seconds 65.5 and
        // enabled false.
        placement.weights = {0.25F, 0.5F, 0.125F, static_cast<float>(i) / 8.0F};
        data.placements.push_back(placement);
    }
    return data;
}

using Clock = std::chrono::steady_clock;

double MicrosecondsSince(Clock::time_point start) {
    // The double representation keeps fractions of a microsecond, which an integer duration would
    // cut off.
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

void BM_JsonTyped(benchmark::State& state) {
    constexpr int kBatches = 40;
    // The clock is read once before and once after each 50 operations, so its own cost is spread
    // thinly over them.
    constexpr int kBatch = 50;
    const AbTestData data = Sample();
    const Engine::Json::JsonSerializer serializer;
    const std::string text = serializer.Serialize(data);
    // Each library reads back the text it wrote itself. nlohmann's default object sorts its keys,
    // so this text has them in alphabetical order.
    const std::string theirText = nlohmann::json(data).dump();
    for (auto _ : state) {
        double read = 0;
        double theirRead = 0;
        double write = 0;
        double theirWrite = 0;
        for (int batch = 0; batch < kBatches; ++batch) {
            Clock::time_point start = Clock::now();
            for (int i = 0; i < kBatch; ++i) {
                // The value is destroyed at the end of each pass, so freeing its strings and
                // vectors counts towards the read time, as it does in the nlohmann loop.
                auto value = serializer.Deserialize<AbTestData>(text);
                benchmark::DoNotOptimize(value.placements.data());
            }
            read += MicrosecondsSince(start);
            // Restarted only after the previous total is added, so that bookkeeping falls outside
            // the next batch.
            start = Clock::now();
            for (int i = 0; i < kBatch; ++i) {
                // Builds a whole json tree first and then copies it into the record; the tree's
                // destruction is timed as well.
                auto value = nlohmann::json::parse(theirText).get<AbTestData>();
                benchmark::DoNotOptimize(value.placements.data());
            }
            theirRead += MicrosecondsSince(start);
            start = Clock::now();
            for (int i = 0; i < kBatch; ++i) {
                std::string out = serializer.Serialize(data);
                benchmark::DoNotOptimize(out.data());
            }
            write += MicrosecondsSince(start);
            start = Clock::now();
            for (int i = 0; i < kBatch; ++i) {
                // The record is copied into a temporary json tree before any text is produced, and
                // that copy is part of the figure.
                std::string out = nlohmann::json(data).dump();
                benchmark::DoNotOptimize(out.data());
            }
            theirWrite += MicrosecondsSince(start);
        }
        // 40 batches of 50 make 2000 operations of each kind, so a read total of 30000
        // microseconds is reported as 15.
        constexpr double kCount = kBatches * kBatch;
        // Counters are assigned, not added to, so the values left at the end are those of the last
        // iteration. Only the size of our text is given.
        state.counters["text_bytes"] = static_cast<double>(text.size());
        state.counters["read_us"] = read / kCount;
        state.counters["nlohmann_read_us"] = theirRead / kCount;
        // The totals can be divided directly because both cover the same number of operations;
        // below 1 means ours took less time.
        state.counters["read_x"] = read / theirRead;
        state.counters["write_us"] = write / kCount;
        state.counters["nlohmann_write_us"] = theirWrite / kCount;
        state.counters["write_x"] = write / theirWrite;
    }
}

// The iteration count is fixed because one iteration already makes 8000 operations, 2000 of each
// of the four kinds. The benchmark's own time covers all four together, so the counters are what
// to compare.
BENCHMARK(BM_JsonTyped)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace JsonBench
