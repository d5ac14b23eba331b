#pragma once
// A running engine on a manual clock (the engine tests' fixture) with the framework's single-instance
// bookkeeping reset around each case and the log captured.

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "framework/runtime/SingletonRegistry.h"
#include "tests/engine/core/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace Framework::Testing {

class FrameworkTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        InternalSingleton::SingletonRegistryBase::ResetAll();
        Engine::Testing::EngineTest::SetUp();
    }
    void TearDown() override {
        Engine::Testing::EngineTest::TearDown();
        InternalSingleton::SingletonRegistryBase::ResetAll();
        Engine::Debug::SetIsDebugBuild(debugBuild);
    }

    std::vector<std::string> Warnings() const { return log->Messages(Engine::LogType::Warning); }
    std::vector<std::string> Errors() const { return log->Messages(Engine::LogType::Error); }
    std::vector<std::string> Infos() const { return log->Messages(Engine::LogType::Log); }

    std::shared_ptr<Engine::CaptureLogSink> log = std::make_shared<Engine::CaptureLogSink>();
    Engine::ScopedLogSink logScope{log};
    bool debugBuild = Engine::Debug::isDebugBuild();
};

} // namespace Framework::Testing
