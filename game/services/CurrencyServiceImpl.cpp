/*
 * Keeps the money, stars and keys balances in the prefs service and changes them by earning and
 * spending. Each change reads the stored balance through the currency's cipher, works out the new
 * one in Earned or Spent, and writes it back encrypted; no balance is held in memory between
 * calls. Earned and Spent throw before anything is written, so a refused amount leaves the balance
 * as it was. Money changes are also announced through the game event service, while stars and keys
 * change without an event.
 */
#include "game/services/CurrencyServiceImpl.h"

#include "game/services/PrefsKeys.h"
#include "runtime/Errors.h"

#include <limits>
#include <utility>

namespace Gx::Services {

namespace {

void RefuseNegative(std::int32_t amount) {
    if (amount < 0) {
        throw Runtime::ArgumentOutOfRangeError("amount", "The amount must not be negative.");
    }
}

} // namespace

CurrencyServiceImpl::CurrencyServiceImpl(std::shared_ptr<IPrefsService> prefs,
                                         std::shared_ptr<Brindle::Services::Events::IGameEventService> events)
    : prefsService(std::move(prefs)), gameEventService(std::move(events)) {
    // The members are tested, not the parameters, which have been moved from and are null by now.
    if (prefsService == nullptr) {
        throw Runtime::ArgumentNullError("prefs");
    }
    if (gameEventService == nullptr) {
        throw Runtime::ArgumentNullError("events");
    }
    const auto make = [](std::string_view key) {
        auto cipher = std::make_unique<DummyIntCipher>();
        // Encrypted because Read decrypts whatever GetInt returns, the default included, so a key
        // that was never written reads as 0. It is computed before the return, where the cipher is
        // moved into the record.
        const std::int32_t defaultValue = cipher->Encrypt(0);
        return Currency{key, std::move(cipher), defaultValue};
    };
    money = make(Constants::PrefsKeys::MoneyAmount);
    stars = make(Constants::PrefsKeys::StarsAmount);
    keys = make(Constants::PrefsKeys::KeysAmount);
}

std::int32_t CurrencyServiceImpl::Read(const Currency& currency) const {
    return currency.cipher->Decrypt(prefsService->GetInt(currency.key, currency.defaultValue));
}

void CurrencyServiceImpl::Write(const Currency& currency, std::int32_t balance) const {
    prefsService->SetInt(currency.key, currency.cipher->Encrypt(balance));
}

std::int32_t CurrencyServiceImpl::Earned(const Currency& currency, std::int32_t amount) const {
    RefuseNegative(amount);
    // Added in 64 bits so that the sum cannot overflow, then capped: a balance of 2147483600 plus
    // 100 becomes 2147483647.
    const std::int64_t sum = std::int64_t{Read(currency)} + amount;
    constexpr std::int64_t most = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(sum > most ? most : sum);
}

std::int32_t CurrencyServiceImpl::Spent(const Currency& currency, std::int32_t amount) const {
    RefuseNegative(amount);
    const std::int32_t balance = Read(currency);
    // Spending the whole balance is allowed: 50 from 50 leaves 0, while 51 from 50 throws.
    if (balance < amount) {
        throw Runtime::ArgumentOutOfRangeError("amount");
    }
    return balance - amount;
}

std::int32_t CurrencyServiceImpl::GetMoney() {
    return Read(money);
}

void CurrencyServiceImpl::EarnMoney(std::int32_t amount) {
    // Read before the write, because the event carries the old balance as well as the new one.
    const std::int32_t old = Read(money);
    const std::int32_t balance = Earned(money, amount);
    Write(money, balance);
    // Raised after the write, so a handler that calls GetMoney gets the new balance. Earning 0
    // raises it too, with both values equal.
    gameEventService->GetCurrencyEvents().ChangeMoney(balance, old);
}

void CurrencyServiceImpl::SpendMoney(std::int32_t amount) {
    const std::int32_t old = Read(money);
    const std::int32_t balance = Spent(money, amount);
    Write(money, balance);
    gameEventService->GetCurrencyEvents().ChangeMoney(balance, old);
}

std::int32_t CurrencyServiceImpl::GetStars() {
    return Read(stars);
}

void CurrencyServiceImpl::EarnStars(std::int32_t amount) {
    Write(stars, Earned(stars, amount));
}

void CurrencyServiceImpl::SpendStars(std::int32_t amount) {
    Write(stars, Spent(stars, amount));
}

std::int32_t CurrencyServiceImpl::GetKeys() {
    return Read(keys);
}

void CurrencyServiceImpl::EarnKeys(std::int32_t amount) {
    Write(keys, Earned(keys, amount));
}

void CurrencyServiceImpl::SpendKeys(std::int32_t amount) {
    Write(keys, Spent(keys, amount));
}

} // namespace Gx::Services
