#pragma once
// An A/B-test service that is always ready and answers one AbTestData record the test sets, registered in the
// framework's locator for the test's life (the readers fetch the record at every use).

#include "framework/runtime/Services.h"
#include "framework/runtime/abstraction/IAbTestService.h"
#include "game/services/abtest/AbTestData.h"
#include "runtime/Reflection.h"

#include <memory>

namespace Brindle::Testing {

class AbTestServiceOfRecord final : public Modules::General::Abstraction::IAbTestService {
public:
    BRINDLE_OBJECT(AbTestServiceOfRecord)
    std::shared_ptr<Gx::Services::AbTestData> data = std::make_shared<Gx::Services::AbTestData>();
    std::shared_ptr<Modules::General::Abstraction::IAbTestData> GetTestData(const Runtime::TypeInfo&) override {
        return data;
    }

    // A fresh locator holding a new service; answers it.
    static std::shared_ptr<AbTestServiceOfRecord> Register() {
        Modules::General::Services::ResetForTests();
        auto service = std::make_shared<AbTestServiceOfRecord>();
        Modules::General::Services::CreateServiceSingleton<Modules::General::Abstraction::IAbTestService,
                                                           AbTestServiceOfRecord>(service);
        return service;
    }
};
BRINDLE_TYPE(AbTestServiceOfRecord, "Brindle.Testing", "AbTestServiceOfRecord",
             Bases<Modules::General::Abstraction::IAbTestService>);

} // namespace Brindle::Testing
