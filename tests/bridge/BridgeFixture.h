#pragma once
// The bridge's tests run on the framework's fixture (a running engine on a manual clock, the log captured) with
// the thread dispatcher and the scheduler made, the process's Java VM attached through the bridge's attachment,
// a data folder of its own (the game-services stand-in keeps its account file there), and every static of the
// bridge and of the simulated Java side back at its start around each case.

#include "bridge/JavaVmAttachment.h"
#include "bridge/QxActivity.h"
#include "bridge/QxApplicationStateRegister.h"
#include "bridge/QxSystemPopupManager.h"
#include "bridge/ReachabilityHandler.h"
#include "bridge/gpgs/QxLocalUserGPGS.h"
#include "bridge/gpgs/QxSavedGamesGPGS.h"
#include "bridge/gpgs/QxSocialGPGS.h"
#include "engine/core/Time.h"
#include "engine/files/Paths.h"
#include "framework/runtime/Scheduler.h"
#include "framework/runtime/ThreadDispatcher.h"
#include "platform/java/JavaThread.h"
#include "platform/java/JavaVm.h"
#include "tests/framework/runtime/FrameworkFixture.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace Bridge::Testing {

class BridgeTest : public Framework::Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Engine::Paths::SetDataDirectory(dataFolder.Path());
        ResetStatics();
        Modules::General::ThreadDispatcher::Initialize();
        Modules::General::JavaVmAttachment::Install();
    }
    void TearDown() override {
        ResetStatics();
        Engine::Paths::SetDataDirectory("");
        Modules::General::ThreadDispatcher::SetJavaVm(nullptr);
        Engine::Time::SetTimeScale(1.0F);
        FrameworkTest::TearDown();
    }

    static void ResetStatics() {
        vm().ResetForTests();
        QxActivity::ResetForTests();
        Modules::General::QxApplicationStateRegister::ResetForTests();
        Modules::Networking::ReachabilityHandler::ResetForTests();
        QxSystemPopupManager::ResetForTests();
        QxSocialGPGS::ResetForTests();
        QxLocalUserGPGS::ResetForTests();
        QxSavedGamesGPGS::ResetForTests();
    }

    static Platform::Java::JavaVm& vm() { return Platform::Java::JavaVm::Current(); }
    template <class T> static std::shared_ptr<T> Plugin() { return vm().ClassOf<T>(); }

    // Runs `job` on a thread of the Java side (attached, owned by the VM) and waits until it has run.
    void OnPluginThread(const std::function<void()>& job) {
        pluginThread.Post(job);
        ASSERT_TRUE(pluginThread.WaitIdle());
    }

    // Runs frames until `done` holds, at most `limit` of them; whether it came to hold.
    template <class Done> bool FramesUntil(Done done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    TestSupport::TempDirectory dataFolder;
    Platform::Java::JavaThread pluginThread{vm(), "test plug-in thread"};
};

} // namespace Bridge::Testing
