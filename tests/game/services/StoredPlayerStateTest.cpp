/*
 * Checks what the game keeps about the player between runs: level and match counts, currencies,
 * and the prefs they are stored in. The player and currency services are built by hand on one
 * prefs service and one event service. Events raised by a test drive the player data, and currency
 * calls raise events in turn. The results are read both through the services and straight from the
 * prefs, to show that they were really stored. Two small suites at the end cover the trophy keys
 * and the Unix time conversion.
 */
#include "game/services/CurrencyServiceImpl.h"
#include "game/services/CustomPrefsService.h"
#include "game/services/DateTimeExtension.h"
#include "game/services/PlayerDataServiceImpl.h"
#include "game/services/PrefsKeys.h"
#include "game/services/events/GameEventService.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Gx::Services;
using Brindle::Services::Events::GameEventService;
using Brindle::Trophies::TrophyType;
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Members are built in declaration order, so prefs and events must come before the two services
// that take them. All four exist before SetUp swaps the store, so a value that a constructor read
// would come from the former store; stored values have to be read when asked for.
class StoredPlayerStateTest : public ::testing::Test {
protected:
    void SetUp() override { previous = Engine::PlayerPrefs::SetStore(Engine::PrefsStore::InMemory()); }
    void TearDown() override { Engine::PlayerPrefs::SetStore(previous); }

    std::shared_ptr<Engine::PrefsStore> previous;
    std::shared_ptr<CustomPrefsService> prefs = std::make_shared<CustomPrefsService>();
    std::shared_ptr<GameEventService> events = std::make_shared<GameEventService>();
    std::shared_ptr<PlayerDataServiceImpl> player = std::make_shared<PlayerDataServiceImpl>(prefs, events);
    std::shared_ptr<CurrencyServiceImpl> currencies = std::make_shared<CurrencyServiceImpl>(prefs, events);
};

TEST_F(StoredPlayerStateTest, AFreshInstallReadsEveryDefault) {
    EXPECT_EQ(player->CurrentLevel(), 1);
    EXPECT_EQ(player->MatchesPlayed(), 0);
    // -1 cannot be mistaken for a real level, as levels start at 1.
    EXPECT_EQ(player->KeyEarnLatestLevel(), -1);
    EXPECT_EQ(currencies->GetMoney(), 0);
    EXPECT_EQ(currencies->GetStars(), 0);
    EXPECT_EQ(currencies->GetKeys(), 0);
    EXPECT_TRUE(prefs->GetBool(Gx::Constants::PrefsKeys::Sounds::SoundEnabled, true));
    EXPECT_TRUE(prefs->GetBool(Gx::Constants::PrefsKeys::Sounds::MusicEnabled, true));
    EXPECT_FALSE(prefs->GetBool(Gx::Constants::PrefsKeys::IsVibrationDisabled, false));
    EXPECT_FALSE(prefs->GetBool("was_rated", false));
    // A missing key gives back the caller's fallback unchanged, even a negative one.
    EXPECT_EQ(prefs->GetLong("missing", -5), -5);
}

// Traced from level 7: entering the result raises the matches from 0 to 1, and the exit stores 8
// but reports 7, the level being left. A listener that wants the new level has to read it from the
// service.
TEST_F(StoredPlayerStateTest, TheResultEventsCountAMatchAndLeavingALevelStoresTheNextAndReportsTheOneLeft) {
    // Written after the player service was built, so the test also depends on the service reading
    // the level at the time of the event.
    prefs->SetInt("current_level", 7);
    std::vector<int> changes;
    player->CurrentLevelChanged().Add([&changes](std::int32_t left) { changes.push_back(left); });
    events->GetResultEvents().PrepareResultEnter();
    events->GetResultEvents().PrepareLevelExit();
    EXPECT_EQ(prefs->GetInt("current_level", 0), 8);
    EXPECT_EQ(prefs->GetInt("matches_played", 0), 1);
    // Comparing the whole list also shows that the change was reported exactly once.
    EXPECT_EQ(changes, std::vector<int>{7});
    player->WriteKeyEarnLatestLevel();
    EXPECT_EQ(player->KeyEarnLatestLevel(), 8);
}

// Earning 0 still raises an event, with both values at 100, so a listener cannot take an event to
// mean that the balance moved. Stars and keys leave the money event alone.
TEST_F(StoredPlayerStateTest, MoneyChangesAreAnnouncedWithTheNewBalanceFirstAndOtherCurrenciesSilently) {
    std::vector<std::pair<int, int>> moneyEvents;
    events->GetCurrencyEvents().MoneyChanged.Add(
        [&moneyEvents](std::int32_t now, std::int32_t old) { moneyEvents.emplace_back(now, old); });
    currencies->EarnMoney(100);
    currencies->EarnMoney(0);
    currencies->SpendMoney(30);
    currencies->EarnStars(5);
    currencies->EarnKeys(3);
    currencies->SpendKeys(3);
    EXPECT_EQ(moneyEvents, (std::vector<std::pair<int, int>>{{100, 0}, {100, 100}, {70, 100}}));
    // The fallback of -1 tells a key that was never written from a stored 0. The key is spelled
    // out because amounts saved under one name would not be found under another.
    EXPECT_EQ(prefs->GetInt("money_amount", -1), 70);
    EXPECT_EQ(prefs->GetInt("stars_amount", -1), 5);
    EXPECT_EQ(currencies->GetKeys(), 0);
}

// Two kinds of limit. A negative amount, or one above the balance, throws before anything is
// stored or announced; earning past the 32-bit maximum is no error and stops at that maximum.
TEST_F(StoredPlayerStateTest, RefusedAmountsStoreNothingAndRaiseNothingAndEarningsStopAtTheLimit) {
    currencies->EarnMoney(10);
    currencies->EarnKeys(2);
    currencies->EarnStars(4);
    int moneyEvents = 0;
    // Added after the opening balances are earned, so the counter sees only what the refused calls
    // raise.
    events->GetCurrencyEvents().MoneyChanged.Add([&moneyEvents](std::int32_t, std::int32_t) { ++moneyEvents; });
    struct Case {
        const char* what;
        std::function<void()> call;
    };
    const Case refused[] = {
        {"spend more money than held", [&] { currencies->SpendMoney(11); }},
        {"spend negative money", [&] { currencies->SpendMoney(-5); }},
        {"earn negative money", [&] { currencies->EarnMoney(-1); }},
        {"spend more keys than held", [&] { currencies->SpendKeys(3); }},
        {"spend negative stars", [&] { currencies->SpendStars(-1); }},
        {"earn negative keys", [&] { currencies->EarnKeys(std::numeric_limits<std::int32_t>::min()); }},
    };
    for (const Case& test : refused) {
        // Caught by hand instead of with EXPECT_THROW, so that the name of the refused parameter
        // can be checked too. An error of another type escapes and fails the test.
        try {
            test.call();
            ADD_FAILURE() << test.what << ": no error";
        } catch (const Runtime::ArgumentOutOfRangeError& error) {
            EXPECT_EQ(error.ParamName(), "amount") << test.what;
        }
    }
    EXPECT_EQ(moneyEvents, 0);
    EXPECT_EQ(currencies->GetMoney(), 10);
    EXPECT_EQ(currencies->GetKeys(), 2);
    EXPECT_EQ(currencies->GetStars(), 4);

    // 10 + kMax would overflow a 32-bit integer; the balance has to stop at kMax and not wrap to a
    // negative number.
    currencies->EarnMoney(kMax);
    // Lands exactly on the limit, 4 + (kMax - 4), so the next star is the first one too many.
    currencies->EarnStars(kMax - 4);
    currencies->EarnStars(1);
    EXPECT_EQ(currencies->GetMoney(), kMax);
    EXPECT_EQ(currencies->GetStars(), kMax);
    currencies->SpendMoney(kMax);
    EXPECT_EQ(currencies->GetMoney(), 0);
}

TEST_F(StoredPlayerStateTest, ThePrefsServiceReadsTextLongsAndBoolsByTheStoresRules) {
    // An empty text reads back as the fallback in both calls below: nothing when nothing is given,
    // an empty string when that is given.
    prefs->SetString("empty", "");
    EXPECT_EQ(prefs->GetString("empty", std::nullopt), std::nullopt);
    EXPECT_EQ(prefs->GetString("empty", std::string()), std::string());
    EXPECT_EQ(prefs->GetString("missing", std::nullopt), std::nullopt);
    EXPECT_EQ(prefs->GetString("missing", std::string("d")), std::string("d"));
    // A stored 2 is not true, and since the key exists the fallback of true is not used either.
    prefs->SetInt("two", 2);
    EXPECT_FALSE(prefs->GetBool("two", true));
    prefs->SetBool("flag", true);
    EXPECT_EQ(prefs->GetInt("flag", 0), 1);
    prefs->SetLong("long", std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(prefs->GetLong("long", 0), std::numeric_limits<std::int64_t>::min());
    // For a long, an existing but empty text counts as 0, so the fallback of 9 applies only to a
    // missing key.
    EXPECT_EQ(prefs->GetLong("empty", 9), 0);
    prefs->SetString("text", "12x");
    // Text that is only partly a number throws; it gives neither 12 nor the fallback. The failed
    // read leaves the key in place.
    EXPECT_THROW(prefs->GetLong("text", 0), Runtime::FormatError);
    EXPECT_TRUE(prefs->HasKey("text"));
    prefs->DeleteKey("text");
    EXPECT_FALSE(prefs->HasKey("text"));
    prefs->DeleteAll();
    EXPECT_FALSE(prefs->HasKey("flag"));
}

// The lobby key is the trophy's own key with "_in_lobby" added: "boss_safe" becomes
// "boss_safe_in_lobby". None has no key and is refused, so it cannot end up sharing a made-up one.
TEST(PrefsKeysTest, TrophyKeysAndTheirLobbyKeys) {
    using Gx::Constants::PrefsKeys::Trophy::GetKey;
    using Gx::Constants::PrefsKeys::Trophy::GetTrophyInLobbyKey;
    EXPECT_EQ(GetKey(TrophyType::Bonus_Kitchen), "bonus_kitchen");
    EXPECT_EQ(GetKey(TrophyType::Bonus_Pirates), "bonus_pirates");
    EXPECT_EQ(GetKey(TrophyType::Boss_Phone), "boss_phone");
    EXPECT_EQ(GetKey(TrophyType::Boss_Diamond), "boss_diamond");
    EXPECT_EQ(GetTrophyInLobbyKey(TrophyType::Boss_Safe), "boss_safe_in_lobby");
    EXPECT_THROW(GetKey(TrophyType::None), Runtime::ArgumentOutOfRangeError);
}

TEST(DateTimeExtensionTest, UnixSecondsCutTheFractionTowardZeroAndReadBack) {
    using namespace Gx::HelperClasses::DateTimeExtension;
    const Runtime::DateTime justAfter(1970, 1, 1, 0, 0, 1, 900, Runtime::DateTimeKind::Utc);
    EXPECT_EQ(ToUnixTimestamp(justAfter), 1);
    // This is 1.9 seconds before 1970. Cutting toward zero gives -1, where rounding down would
    // give -2.
    const Runtime::DateTime justBefore(1969, 12, 31, 23, 59, 58, 100, Runtime::DateTimeKind::Utc);
    EXPECT_EQ(ToUnixTimestamp(justBefore), -1);
    EXPECT_EQ(ToUnixTimestamp(FromUnixTimestamp(1700000000)), 1700000000);
    // So many seconds lie far beyond the last date a DateTime can hold, so the conversion must
    // throw and not overflow.
    EXPECT_THROW(FromUnixTimestamp(std::numeric_limits<std::int64_t>::max()), Runtime::ArgumentOutOfRangeError);
}

} // namespace
