/*
 * Declares the get, earn and spend calls of three currencies over one set of private helpers. A
 * Currency record bundles what differs between them, so Read, Write, Earned and Spent work on
 * whichever record they are given. Both services are shared pointers, which keeps them alive as
 * long as this object.
 */
#pragma once
// CurrencyServiceImpl: ICurrencyService over the prefs service, one cipher per currency.

#include "game/services/DummyIntCipher.h"
#include "game/services/ICurrencyService.h"
#include "game/services/IPrefsService.h"
#include "game/services/events/IGameEventService.h"

#include <memory>
#include <string_view>

namespace Gx::Services {

class CurrencyServiceImpl final : public ICurrencyService {
public:
    BRINDLE_OBJECT(CurrencyServiceImpl)

    CurrencyServiceImpl(std::shared_ptr<IPrefsService> prefs,
                        std::shared_ptr<Brindle::Services::Events::IGameEventService> events);

    std::int32_t GetMoney() override;
    void EarnMoney(std::int32_t amount) override;
    void SpendMoney(std::int32_t amount) override;
    std::int32_t GetStars() override;
    void EarnStars(std::int32_t amount) override;
    void SpendStars(std::int32_t amount) override;
    std::int32_t GetKeys() override;
    void EarnKeys(std::int32_t amount) override;
    void SpendKeys(std::int32_t amount) override;

private:
    struct Currency {
        // A view that does not own its text, so the characters it points at must outlive the
        // service.
        std::string_view key;
        std::unique_ptr<IIntCipher> cipher;
        // Held in encrypted form, since it goes through Decrypt just as a stored value does.
        std::int32_t defaultValue;
    };

    std::int32_t Read(const Currency& currency) const;
    // Const because it changes the prefs and not the record or the service's own members.
    void Write(const Currency& currency, std::int32_t balance) const;
    // The balance after the change; throws for a refused amount (see ICurrencyService.h).
    std::int32_t Earned(const Currency& currency, std::int32_t amount) const;
    std::int32_t Spent(const Currency& currency, std::int32_t amount) const;

    std::shared_ptr<IPrefsService> prefsService;
    std::shared_ptr<Brindle::Services::Events::IGameEventService> gameEventService;
    // The three records have no cipher until the constructor body assigns them, so Read and Write
    // must not be called before that.
    Currency money;
    Currency stars;
    Currency keys;
};
BRINDLE_TYPE(CurrencyServiceImpl, "Gx.Services", "CurrencyServiceImpl", Bases<ICurrencyService>);

} // namespace Gx::Services
