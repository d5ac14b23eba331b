#pragma once
// Captures the log for one test, with the development-build flag on so that the framework's CustomDebug writes.

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace DataTests {

class LogCaptureTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Debug::SetIsDebugBuild(true); }
    void TearDown() override { Engine::Debug::SetIsDebugBuild(debugBuild); }

    std::vector<std::string> Warnings() const { return log->Messages(Engine::LogType::Warning); }

    bool debugBuild = Engine::Debug::isDebugBuild();
    std::shared_ptr<Engine::CaptureLogSink> log = std::make_shared<Engine::CaptureLogSink>();
    Engine::ScopedLogSink logScope{log};
};

} // namespace DataTests
