#pragma once
// The A/B-test module's demo (nothing in the game creates it): how a host that is not the game starts the
// service by hand.
//
// DemoController, a scene component: when it wakes it makes settings with the project name "test" and one
// GameTestData record, starts the process-wide AbTestService::Instance() with them, and when that start has
// ended (successfully or not) writes the record's text form to the engine's log. The settings take the
// process's default endpoint (the application's --ab-endpoint, else the built-in address). The process-wide
// service starts once per process, so only the first demo component of a run starts it; a later one logs the
// service's refusal and then the record it made.
//
// AnalyticsService (demo/AnalyticsService.h): an event logger that writes each event to the engine's log.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "monetization/abtest/demo/GameTestData.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <memory>

namespace AbTest::Demo::V2 {

class DemoController final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(DemoController)

    // The record this component registered; none before it woke.
    const std::shared_ptr<GameTestData>& TestData() const noexcept { return testData_; }

    BRINDLE_FIELDS(DemoController)

protected:
    void Awake() override;

private:
    std::shared_ptr<GameTestData> testData_;
};
BRINDLE_TYPE(DemoController, "AbTest.Demo.V2", "DemoController", Bases<Engine::Behaviour>);

} // namespace AbTest::Demo::V2
