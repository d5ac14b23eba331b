#pragma once
// ICurrencyService: the three balances, money (shown as tickets), stars and keys, stored under "money_amount",
// "stars_amount" and "keys_amount" (0 when missing).
//
// Earning adds, spending takes away; only money changes raise an event (CurrencyEvents::MoneyChanged with the new
// balance first and the old one second, after the new balance is stored; also for an amount of 0). A negative
// amount is refused with Runtime::ArgumentOutOfRangeError ("amount"), since it would turn an earning into a
// spending and a spending into an earning; spending more than the balance fails the same way; a refused call
// stores nothing and raises nothing. A balance never passes the 32-bit limits: an earning that would carry it
// beyond 2147483647 leaves it there.
//
// Thread: the main thread only.

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <cstdint>

namespace Gx::Services {

class ICurrencyService : public virtual Runtime::Object {
public:
    virtual std::int32_t GetMoney() = 0;
    virtual void EarnMoney(std::int32_t amount) = 0;
    virtual void SpendMoney(std::int32_t amount) = 0;
    virtual std::int32_t GetStars() = 0;
    virtual void EarnStars(std::int32_t amount) = 0;
    virtual void SpendStars(std::int32_t amount) = 0;
    virtual std::int32_t GetKeys() = 0;
    virtual void EarnKeys(std::int32_t amount) = 0;
    virtual void SpendKeys(std::int32_t amount) = 0;
};
BRINDLE_TYPE(ICurrencyService, "Gx.Services", "ICurrencyService", Interface);

} // namespace Gx::Services
