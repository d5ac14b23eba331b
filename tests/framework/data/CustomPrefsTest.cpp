/*
 * Checks typed preferences stored on top of PlayerPrefs, and the statistics service that keeps its
 * values in them. Each test runs on an in-memory store that the fixture swaps in and out, so
 * stored preferences of the machine are not touched. Tests write through CustomPrefs and look at
 * the raw text or number in PlayerPrefs, or plant raw values and read them back typed. The
 * captured log shows whether a read complained, since bad data yields the default and a warning,
 * not an exception.
 */
#include "framework/data/CustomPrefs.h"

#include "engine/prefs/PlayerPrefs.h"
#include "framework/data/StatisticsManager.h"
#include "framework/ioc/Ioc.h"
#include "tests/framework/data/LogCapture.h"
#include "tests/support/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace PrefsTests {

struct Progress {
    int level = 1;
    std::vector<std::string> items;
    // The listed fields give the stored text its keys and their order, so renaming or reordering
    // them changes what the object test expects.
    BRINDLE_FIELDS(Progress, BRINDLE_FIELD(level), BRINDLE_FIELD(items))
};
BRINDLE_TYPE(Progress, "PrefsTests", "Progress");

} // namespace PrefsTests

namespace {

using Engine::PlayerPrefs;
using Modules::General::StatisticsManager;
using PrefsTests::Progress;
using Runtime::DateTime;
using Runtime::DateTimeKind;

class CustomPrefsTest : public DataTests::LogCaptureTest {
protected:
    void SetUp() override {
        LogCaptureTest::SetUp();
        // SetStore returns the store it replaces, which is kept so that TearDown can put it back.
        previous = PlayerPrefs::SetStore(Engine::PrefsStore::InMemory());
        CustomPrefs::DeleteAll();
    }
    void TearDown() override {
        PlayerPrefs::SetStore(previous);
        LogCaptureTest::TearDown();
    }

    std::shared_ptr<Engine::PrefsStore> previous;
};

TEST_F(CustomPrefsTest, EveryEncodingRoundTrips) {
    CustomPrefs::SetBool("flag", true);
    EXPECT_TRUE(CustomPrefs::GetBool("flag"));
    EXPECT_EQ(PlayerPrefs::GetInt("flag"), 1);
    PlayerPrefs::SetInt("flag", 2);
    // Only a stored 1 reads as true. The 2 gives false even with a default of true, because the
    // default is meant for keys that are missing.
    EXPECT_FALSE(CustomPrefs::GetBool("flag", true));
    EXPECT_TRUE(CustomPrefs::GetBool("missing", true));

    CustomPrefs::SetInt("int", -7);
    CustomPrefs::SetFloat("float", 0.1F);
    EXPECT_EQ(CustomPrefs::GetInt("int"), -7);
    EXPECT_EQ(CustomPrefs::GetFloat("float"), 0.1F);

    CustomPrefs::SetDouble("double", 0.1);
    // Seventeen significant digits are enough to bring any double back exactly, which is why the
    // checks here compare with plain equality.
    EXPECT_EQ(PlayerPrefs::GetString("double"), "0.10000000000000001");
    EXPECT_EQ(CustomPrefs::GetDouble("double"), 0.1);
    CustomPrefs::SetDouble("big", -1.7976931348623157e308);
    EXPECT_EQ(CustomPrefs::GetDouble("big"), -1.7976931348623157e308);
    // A value stored by an older install in a comma-decimal number format.
    PlayerPrefs::SetString("comma", "0,10000000000000001");
    EXPECT_EQ(CustomPrefs::GetDouble("comma"), 0.1);
    PlayerPrefs::SetString("empty", "");
    // Empty text counts as no value: the default comes back and, as the end of the test shows,
    // nothing is logged.
    EXPECT_EQ(CustomPrefs::GetDouble("empty", 2.5), 2.5);

    CustomPrefs::SetString("text", "é,\"x\"");
    EXPECT_EQ(CustomPrefs::GetString("text"), "é,\"x\"");
    EXPECT_EQ(CustomPrefs::GetString("missing", "d"), "d");
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(CustomPrefsTest, DateTimesKeepTheirInstantAndKind) {
    // A fixed zone with summer time makes the local case independent of the machine. In July it is
    // two hours ahead of UTC, so a conversion gone wrong would show in the ticks.
    const TestSupport::ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    CustomPrefs::SetDateTime("min", DateTime::MinValue);
    EXPECT_EQ(PlayerPrefs::GetString("min"), "0");
    EXPECT_EQ(CustomPrefs::GetDateTime("min"), DateTime::MinValue);
    // Covers a UTC time, a local time with the same clock reading, a date given without a kind,
    // and the upper end of the range.
    const std::vector<DateTime> dates = {DateTime(2020, 7, 1, 12, 30, 15, 250, DateTimeKind::Utc),
                                         DateTime(2020, 7, 1, 12, 30, 15, 250, DateTimeKind::Local),
                                         DateTime(2020, 1, 1, 0, 0, 0), DateTime::MaxValue};
    for (const DateTime& date : dates) {
        CustomPrefs::SetDateTime("date", date);
        const DateTime back = CustomPrefs::GetDateTime("date");
        // Ticks and kind are checked apart, so a shifted time and a lost kind are told from each
        // other.
        EXPECT_EQ(back.Ticks(), date.Ticks()) << date.ToString("o");
        EXPECT_EQ(back.Kind(), date.Kind()) << date.ToString("o");
    }
    // A local time's text is negative: its binary form has the top bit set.
    CustomPrefs::SetDateTime("local", dates[1]);
    EXPECT_EQ(PlayerPrefs::GetString("local").front(), '-');
    PlayerPrefs::SetString("empty", "");
    EXPECT_EQ(CustomPrefs::GetDateTime("empty", dates[0]), dates[0]);
}

TEST_F(CustomPrefsTest, ObjectsAreStoredAsVantryText) {
    Progress progress;
    progress.level = 4;
    progress.items = {"1_1", "2_8"};
    CustomPrefs::SetObjectValue("progress", progress);
    EXPECT_EQ(PlayerPrefs::GetString("progress"), R"({"level":4,"items":["1_1","2_8"]})");
    const auto back = CustomPrefs::GetObjectValue<Progress>("progress");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->level, 4);
    EXPECT_EQ(back->items, progress.items);

    // An empty optional still creates the key, with empty text. Reading it gives nothing, just
    // like a missing key, and neither read logs a warning.
    CustomPrefs::SetObjectValue("none", std::optional<Progress>());
    EXPECT_TRUE(CustomPrefs::HasKey("none"));
    EXPECT_EQ(PlayerPrefs::GetString("none"), "");
    EXPECT_FALSE(CustomPrefs::GetObjectValue<Progress>("none"));
    EXPECT_FALSE(CustomPrefs::GetObjectValue<Progress>("missing"));
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(CustomPrefsTest, ACorruptValueGivesTheDefaultAndOneLogLinePerKey) {
    struct Row {
        std::string key;
        std::string text;
        std::function<bool()> readsDefault;
    };
    const DateTime fallback(2001, 2, 3);
    // Each row fails in its own way: text that is no number, text that is no date, a whole number
    // that holds no valid date, an array where an object belongs, and a number inside a list of
    // strings.
    const std::vector<Row> rows = {
        {"d1", "twelve", [] { return CustomPrefs::GetDouble("d1", 4.5) == 4.5; }},
        {"t1", "yesterday", [&] { return CustomPrefs::GetDateTime("t1", fallback) == fallback; }},
        {"t2", "4611686018427387903", [&] { return CustomPrefs::GetDateTime("t2", fallback) == fallback; }},
        {"o1", R"([1,2])", [] { return !CustomPrefs::GetObjectValue<Progress>("o1"); }},
        {"o2", R"({"items":[1]})", [] { return !CustomPrefs::GetObjectValue<Progress>("o2"); }},
    };
    for (const Row& row : rows) {
        log->Clear();
        PlayerPrefs::SetString(row.key, row.text);
        EXPECT_TRUE(row.readsDefault()) << row.key;
        // The second read must give the default again but stay silent, so the count below is 1 and
        // not 2.
        EXPECT_TRUE(row.readsDefault()) << row.key;
        EXPECT_EQ(Warnings().size(), 1u) << row.key;
    }
    log->Clear();
    // The first row has already reported this key, and reads of other keys since then do not make
    // it report again.
    CustomPrefs::GetDouble("d1");
    EXPECT_TRUE(Warnings().empty());
    // Writing the key makes a later corruption speak up again.
    CustomPrefs::SetDouble("d1", 1);
    PlayerPrefs::SetString("d1", "bad");
    CustomPrefs::GetDouble("d1");
    ASSERT_EQ(Warnings().size(), 1u);
    // The message names the key, the expected type and the text found.
    EXPECT_EQ(Warnings()[0], "CustomPrefs: the stored value of 'd1' is not a double ('bad' is no number); the "
                             "default is used");
}

TEST_F(CustomPrefsTest, DeletingSavesAtOnce) {
    auto store = Engine::PrefsStore::InMemory();
    // The test keeps its own pointer to the store to ask it about unsaved changes; the fixture's
    // TearDown still restores the earlier one.
    PlayerPrefs::SetStore(store);
    CustomPrefs::SetInt("a", 1);
    EXPECT_TRUE(store->HasUnsavedChanges());
    // The third argument saves at once, and that covers the whole store: the pending change to "a"
    // is written too.
    CustomPrefs::SetInt("b", 2, true);
    EXPECT_FALSE(store->HasUnsavedChanges());
    // Leaves a change pending, so the check after DeleteKey shows that a deletion also saves what
    // was waiting.
    CustomPrefs::SetInt("c", 3);
    CustomPrefs::DeleteKey("a");
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_FALSE(CustomPrefs::HasKey("a"));
    CustomPrefs::DeleteAll();
    EXPECT_FALSE(CustomPrefs::HasKey("b"));
    EXPECT_FALSE(store->HasUnsavedChanges());
}

TEST_F(CustomPrefsTest, StatisticsUseTheirKeysAndDefaults) {
    StatisticsManager statistics;
    EXPECT_TRUE(statistics.IsVibrationEnabled());
    EXPECT_TRUE(statistics.IsMusicEnabled());
    EXPECT_TRUE(statistics.IsSoundEnabled());
    EXPECT_EQ(statistics.CurrentLevelNumber(), 1);
    EXPECT_EQ(statistics.CurrentKeysCount(), 0);
    EXPECT_FALSE(statistics.WasGameRated());
    EXPECT_EQ(statistics.CountryCode(), "");

    std::vector<int> raised;
    statistics.AddOnCurrentLevelChanged([&raised](int level) { raised.push_back(level); });
    // 1 is already the current level by default, so setting it neither writes the key nor raises
    // the event.
    statistics.SetCurrentLevelNumber(1);
    EXPECT_FALSE(CustomPrefs::HasKey("current_level_number"));
    statistics.SetCurrentLevelNumber(2);
    statistics.SetCurrentLevelNumber(2);
    // Of the three calls only the change from 1 to 2 is raised; the repeated 2 is ignored.
    EXPECT_EQ(raised, std::vector<int>{2});
    EXPECT_EQ(CustomPrefs::GetInt("current_level_number"), 2);

    // Counters are written only when they change; switches every time.
    statistics.SetSoftCurrency(0);
    EXPECT_FALSE(CustomPrefs::HasKey("soft_currency"));
    statistics.SetSoftCurrency(35);
    statistics.SetCurrentKeysCount(3);
    // Music is on by default, yet the key is written: switches skip the comparison that counters
    // make.
    statistics.SetIsMusicEnabled(true);
    statistics.SetWasGameRateShown(true);
    EXPECT_EQ(CustomPrefs::GetInt("soft_currency"), 35);
    EXPECT_EQ(CustomPrefs::GetInt("current_keys_count"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("settings_music_state"), 1);
    EXPECT_TRUE(CustomPrefs::GetBool("was_rate_us_shown"));

    // The comparison is exact and case-sensitive: only "cn" counts, while "CN" and the similar
    // "ch" do not.
    for (const auto& [code, china] :
         std::vector<std::pair<std::string, bool>>{{"cn", true}, {"CN", false}, {"ch", false}, {"", false}}) {
        statistics.SetCountryCode(code);
        EXPECT_EQ(statistics.IsLocatedInChina(), china) << code;
    }
    EXPECT_EQ(statistics.Order(), -10);
    EXPECT_EQ(statistics.ServiceId(), 20);
}

TEST_F(CustomPrefsTest, StatisticsRegisterThemselvesAndComplete) {
    const auto container = std::make_shared<Foundation::Ioc::ServiceContainer>();
    const auto statistics = std::make_shared<StatisticsManager>();
    int completed = 0;
    int failed = 0;
    statistics->Register(
        container, [&completed] { ++completed; },
        [&failed](Modules::General::InitializationQueue::IRegisterable&,
                  Modules::General::InitializationQueue::InitializationStatus) { ++failed; });
    // Completion is reported before Register returns, exactly once, so the test needs no frames or
    // waiting.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 0);
    // The service is looked up by its interface and must be the very object that registered
    // itself, not another instance.
    EXPECT_EQ(Foundation::Ioc::GetService<Modules::General::IStatisticsManager>(*container), statistics);
}

} // namespace
