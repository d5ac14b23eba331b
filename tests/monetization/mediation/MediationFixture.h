#pragma once
// The mediation tests' fixture: a running engine with fresh statics, the Java VM attached as on the phone, the
// SDK's stand-in reset, and a settings asset the test fills before the first use.

#include "bridge/JavaVmAttachment.h"
#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/core/Application.h"
#include "framework/runtime/Services.h"
#include "framework/runtime/ThreadDispatcher.h"
#include "monetization/mediation/QxMoPubManager.h"
#include "monetization/mediation/QxMoPubSettings.h"
#include "platform/java/JavaThread.h"
#include "platform/java/JavaVm.h"
#include "platform/java/mopub/QxMoPubManagerPlugin.h"
#include "tests/framework/runtime/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace MediationTests {

using Modules::General::Abstraction::AdActionResultType;
using Modules::General::Abstraction::AdModule;
using Modules::MoPub::QxMoPubManager;
using Modules::MoPub::QxMoPubSettings;
using Plugin = Platform::Java::MoPub::QxMoPubManagerPlugin;
using Strings = std::vector<std::string>;

class MediationTest : public Framework::Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        ResetStatics();
        Modules::General::ThreadDispatcher::Initialize();
        Modules::General::JavaVmAttachment::Install();
        settings = Engine::ScriptableObject::CreateInstance<QxMoPubSettings>();
        Engine::Resources::AddAsset("QxMoPubSettings", settings);
        Sdk()->SetLoadDelay(std::chrono::milliseconds(0));
        Sdk()->SetShowDuration(std::chrono::milliseconds(0));
    }
    void TearDown() override {
        ResetStatics();
        Modules::General::ThreadDispatcher::SetJavaVm(nullptr);
        Engine::Resources::Reset();
        Engine::Application::Reset();
        FrameworkTest::TearDown();
    }
    static void ResetStatics() {
        Modules::General::Services::ResetForTests();
        QxMoPubManager::ResetForTests();
        QxMoPubSettings::ResetForTests();
        Platform::Java::JavaVm::Current().ResetForTests();
    }
    static std::shared_ptr<Plugin> Sdk() { return Platform::Java::JavaVm::Current().ClassOf<Plugin>(); }

    // Runs frames (and lets the SDK's thread work) until `done` holds; whether it did within two seconds.
    bool FramesUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 2000; ++i) {
            Frame();
            if (done()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Runs frames of a quarter second (below the engine's largest frame step) for `seconds` of time.
    void Seconds(double seconds) {
        for (; seconds > 1e-9; seconds -= 0.25) {
            Frame(seconds < 0.25 ? seconds : 0.25);
        }
    }
    // Lets the SDK deliver what it has posted, then runs two frames for the reports due on the main thread.
    void Deliver() {
        ASSERT_TRUE(Sdk()->WaitIdle());
        Frame();
        Frame();
    }

    void AddModule(AdModule module, const std::string& id) {
        settings->OwnModuleInfos().push_back(std::make_shared<QxMoPubSettings::ModuleInfo>(module, id));
    }

    std::shared_ptr<QxMoPubSettings> settings;
};

} // namespace MediationTests
