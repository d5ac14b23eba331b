#pragma once
// The analytics tests' fixture and fakes: back ends that record the events they get and report the statuses
// they are told, a sampling filter, and a running engine with fresh statics, an in-memory store and a local
// clock the test sets.

#include "bridge/JavaVmAttachment.h"
#include "bridge/QxActivity.h"
#include "bridge/QxApplicationStateRegister.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/runtime/Scheduler.h"
#include "framework/runtime/Services.h"
#include "framework/runtime/ThreadDispatcher.h"
#include "framework/runtime/abstraction/IAnalyticsService.h"
#include "framework/runtime/abstraction/IEventsSamplingService.h"
#include "monetization/analytics/Analytics.h"
#include "monetization/analytics/appsflyer/QxAppsFlyerManager.h"
#include "platform/java/JavaVm.h"
#include "platform/java/appsflyer/QxAppsFlyerManagerPlugin.h"
#include "runtime/ConcurrentEvent.h"
#include "runtime/DateTime.h"
#include "tests/framework/runtime/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace AnalyticsTests {

using Modules::General::InitializationQueue::InitializationStatus;
using Modules::General::ServicesInitialization::IInitializable;
using Parameters = Modules::General::Abstraction::EventParameters;

// One event as a back end got it: the name and the parameters in order ("key=value"), or none for no map.
struct Sent {
    std::string name;
    std::optional<std::vector<std::string>> parameters;
    const Parameters* map = nullptr;

    bool operator==(const Sent& other) const { return name == other.name && parameters == other.parameters; }
};

inline void PrintTo(const Sent& sent, std::ostream* out) {
    *out << sent.name;
    if (sent.parameters) {
        for (const std::string& entry : *sent.parameters) {
            *out << " " << entry;
        }
    } else {
        *out << " (no map)";
    }
}

inline std::vector<std::string> Pairs(const Parameters& map) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : map) {
        pairs.push_back(key + "=" + value);
    }
    return pairs;
}

class RecordingBackEnd : public Modules::General::Abstraction::IAnalyticsService {
public:
    BRINDLE_OBJECT(RecordingBackEnd)

    // What Initialize reports at once; none: the test reports later.
    std::optional<InitializationStatus> reportInInitialize = InitializationStatus::Success;
    bool throwOnSend = false;
    // Runs after an event was recorded, with its name (on the sending thread).
    std::function<void(const std::string&)> onSend;

    void Report(InitializationStatus status) { reports_.Invoke(*this, status); }
    std::vector<Sent> Events() {
        const std::lock_guard lock(mutex_);
        return events_;
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const Sent& sent : Events()) {
            names.push_back(sent.name);
        }
        return names;
    }

    void AddOnServiceInitialized(ServiceInitializedHandler handler) override { reports_.Add(std::move(handler)); }
    void RemoveOnServiceInitialized(const ServiceInitializedHandler& handler) override { reports_.Remove(handler); }
    bool IsAsyncInitializationEnabled() const override { return false; }
    void PreInitialize() override {}
    void SetUserConsent(bool /*isConsentAvailable*/) override {}
    void Initialize() override {
        if (reportInInitialize) {
            Report(*reportInInitialize);
        }
    }
    bool IsAsyncWorkAvailable() const override { return true; }
    void SendEvent(const std::string& eventName, std::shared_ptr<const Parameters> parameters) override {
        if (throwOnSend) {
            throw Runtime::InvalidOperationError("back end down");
        }
        Sent sent{eventName, std::nullopt, parameters.get()};
        if (parameters != nullptr) {
            sent.parameters = Pairs(*parameters);
        }
        {
            const std::lock_guard lock(mutex_);
            events_.push_back(std::move(sent));
        }
        if (onSend) {
            onSend(eventName);
        }
    }

private:
    std::mutex mutex_;
    std::vector<Sent> events_;
    Runtime::ConcurrentEvent<IInitializable&, InitializationStatus> reports_;
};
BRINDLE_TYPE(RecordingBackEnd, "AnalyticsTests", "RecordingBackEnd",
             Bases<Modules::General::Abstraction::IAnalyticsService>);

// A second run-time type of back end.
class OtherBackEnd final : public RecordingBackEnd {
public:
    BRINDLE_OBJECT(OtherBackEnd)
};
BRINDLE_TYPE(OtherBackEnd, "AnalyticsTests", "OtherBackEnd", Bases<RecordingBackEnd>);

class FakeSampling final : public Modules::General::Abstraction::IEventsSamplingService {
public:
    BRINDLE_OBJECT(FakeSampling)

    bool blocking = true;
    std::vector<std::string> blocked;

    bool IsBlockingEventsEnabled() const override { return blocking; }
    std::vector<std::string> BlockedEventsList() const override { return blocked; }
};
BRINDLE_TYPE(FakeSampling, "AnalyticsTests", "FakeSampling",
             Bases<Modules::General::Abstraction::IEventsSamplingService>);

class AnalyticsTest : public Framework::Testing::FrameworkTest {
protected:
    using Services = Modules::General::Services;
    using Hub = Modules::Analytics::AnalyticsManager;
    using Tracker = Modules::Analytics::CommonGameAnalyticsTracker;

    void SetUp() override {
        FrameworkTest::SetUp();
        previousStore = Engine::PlayerPrefs::SetStore(Engine::PrefsStore::InMemory());
        ResetStatics();
        // The main thread is known and other threads attach to the Java VM around their calls.
        Modules::General::ThreadDispatcher::Initialize();
        Modules::General::JavaVmAttachment::Install();
        // The SDK's stand-in writes to a log only where a test asks for one.
        Plugin()->SetEventLog(nullptr);
        Tracker::SetClocksForTests([this] { return now; }, [this] { return realtime.load(); });
    }
    void TearDown() override {
        ResetStatics();
        Modules::General::ThreadDispatcher::SetJavaVm(nullptr);
        Engine::PlayerPrefs::SetStore(previousStore);
        FrameworkTest::TearDown();
    }
    static std::shared_ptr<Platform::Java::AppsFlyer::QxAppsFlyerManagerPlugin> Plugin() {
        return Platform::Java::JavaVm::Current().ClassOf<Platform::Java::AppsFlyer::QxAppsFlyerManagerPlugin>();
    }

    static void ResetStatics() {
        Services::ResetForTests();
        Hub::ResetForTests();
        Modules::Analytics::CommonEvents::ResetForTests();
        Tracker::ResetForTests();
        QxActivity::ResetForTests();
        Modules::General::QxApplicationStateRegister::ResetForTests();
        Modules::AppsFlyer::QxAppsFlyerManager::ResetForTests();
        Platform::Java::JavaVm::Current().ResetForTests();
    }

    // Registers settings with these back ends in the locator and runs the hub's registration to its end;
    // the callback the hub called: "complete", "error(<status>)", or "" when none came.
    std::string RegisterHub(std::vector<std::shared_ptr<Modules::General::Abstraction::IAnalyticsService>> backEnds,
                            bool withSettings = true) {
        if (withSettings) {
            auto settings = std::make_shared<Modules::Analytics::AnalyticsManagerSettings>(std::move(backEnds));
            Services::CreateServiceSingleton<Modules::General::Abstraction::IAnalyticsManagerSettings,
                                             Modules::Analytics::AnalyticsManagerSettings>(settings);
        }
        std::string outcome;
        hub->Register(Services::Container(), Hub::CompleteCallback([&outcome] { outcome = "complete"; }),
                      Hub::ErrorCallback([&outcome](Modules::General::InitializationQueue::IRegisterable& /*service*/,
                                                    InitializationStatus status) {
                          outcome = "error(" + Runtime::EnumName(status) + ")";
                      }));
        // Back ends may report from their own threads; the combined status comes at a frame after that.
        for (int i = 0; i < 2000 && outcome.empty(); ++i) {
            Frame();
            if (outcome.empty() && i >= 5) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        return outcome;
    }

    Runtime::DateTime now = Runtime::DateTime(2026, 3, 10, 12, 0, 0);
    std::atomic<float> realtime{0.0F};
    std::shared_ptr<Hub> hub = std::make_shared<Hub>();
    std::shared_ptr<Engine::PrefsStore> previousStore;
};

} // namespace AnalyticsTests
