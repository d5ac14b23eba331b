#include "monetization/abtest/demo/DemoController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "monetization/abtest/AbTestService.h"
#include "monetization/abtest/AbTestServiceSettings.h"

namespace AbTest::Demo::V2 {

BRINDLE_COMPONENT(DemoController);

void DemoController::Awake() {
    testData_ = std::make_shared<GameTestData>();
    auto settings = std::make_shared<AbTestServiceSettings>();
    settings->ProjectName = "test";
    settings->AddTestData(testData_);
    // The record is held by the callback, so the log line comes even when this component is gone by then.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    AbTestService& service = AbTestService::Instance();
#pragma GCC diagnostic pop
    service.Initialize(settings, [record = testData_] { Engine::Debug::Log(record->ToString()); });
}

} // namespace AbTest::Demo::V2
