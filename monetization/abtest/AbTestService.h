#pragma once
// AbTestService: the framework service (order 2) that gives the game its remotely tuned values. Registered by
// the start-up queue, it binds itself at once as IAbTestService and IEventsSamplingService, then starts: it
// reads its cache file, asks its API client for the manifest within ManifestRequestingTimeout seconds, writes
// the cache back when it changed, fills every registered record (configuration values, then the group's
// values), takes over the event filter and becomes Ready. The completion callback always comes, after Ready
// when the start succeeded; then OnAbTestServiceInitialized is raised.
//
// Sound forms chosen: the cache file is written atomically (the old or the new file, never a torn one); a cache
// file that cannot be read is ignored with a log line (as if missing), so the request and the draw happen again;
// DumpTestsData replaces its file (a second dump is still one valid JSON document); a remote value that cannot
// be converted to its member is skipped with a log line (AbTestDataEntry.h).
//
// Thread: the main thread; the start's awaits continue on its dispatch context. The event filter
// (IsBlockingEventsEnabled, BlockedEventsList) may be read from any thread.

#include "framework/runtime/IRegisterable.h"
#include "framework/runtime/KnownServiceTypes.h"
#include "framework/runtime/abstraction/IAbTestService.h"
#include "framework/runtime/abstraction/IEventsSamplingService.h"
#include "monetization/abtest/AbTestManifestModel.h"
#include "monetization/abtest/AbTestServiceData.h"
#include "monetization/abtest/AbTestServiceSettings.h"
#include "runtime/CancellationTokenSource.h"
#include "runtime/Event.h"
#include "runtime/TypeInfo.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace AbTest {

enum class AbTestServiceStatus { None = 0, Starting = 1, Ready = 2 };

class AbTestService final : public Modules::General::Abstraction::IAbTestService,
                            public Modules::General::Abstraction::IEventsSamplingService,
                            public Modules::General::InitializationQueue::IRegisterable,
                            public std::enable_shared_from_this<AbTestService> {
public:
    BRINDLE_OBJECT(AbTestService)

    static constexpr const char* AbConfigTemplatePath = "ab_config_template.json";
    static constexpr const char* TestUrlToggleState = "test_url_toggle_state";

    // Raised on the main thread after every start attempt.
    static Runtime::Event<>& OnAbTestServiceInitialized();

    AbTestService() = default;

    std::shared_ptr<Modules::General::Abstraction::IAbTestData> GetTestData(const Runtime::TypeInfo& dataType) override;
    using Modules::General::Abstraction::IAbTestService::GetTestData;
    // Both are read by the analytics hub on the plug-in's and the pool's threads while the start writes them on
    // the main thread, so they are kept under a lock and handed out by value.
    bool IsBlockingEventsEnabled() const override;
    std::vector<std::string> BlockedEventsList() const override;
    int Order() const override { return 2; }
    int ServiceId() const override { return 2; }
    void Register(std::shared_ptr<Foundation::Ioc::IServiceContainer> container, CompleteCallback onCompleteCallback,
                  ErrorCallback onErrorCallback) override;

    // Starts with `settings`; `callback` comes when the start has ended, successfully or not.
    void Initialize(std::shared_ptr<IAbTestServiceSettings> settings, const std::function<void()>& callback);

    AbTestServiceStatus Status() const noexcept { return status_; }
    bool IsReady() const noexcept { return status_ == AbTestServiceStatus::Ready; }
    // The stored flag choosing the server's test folder for the next request (saved at once).
    bool ShouldUseTestUrl() const;
    void SetShouldUseTestUrl(bool value);
    const std::optional<AbTestManifestModel>& RemoteManifestModel() const noexcept { return remoteManifestModel_; }

    // A process-wide object in state None; the start-up queue makes its own.
    [[deprecated("Cosider using ServiceContainer binding")]] static AbTestService& Instance();

    static std::string GetServiceDataPath();
    // The cache record; a missing or unreadable file gives a fresh one (the latter with a log line).
    static std::shared_ptr<AbTestServiceData> LoadServiceData();
    // Writes the record atomically.
    static void SaveServiceData(const IAbTestServiceData& serviceData);
    bool AssertServiceReady(bool throwException) const;
    // Cancels itself after the delay on the current dispatch context; 0 or less never by itself.
    static std::unique_ptr<Runtime::CancellationTokenSource> CreateCancellationTokenSource(int millisecondsDelay);
    // Writes the records merged into one JSON object to `path`, replacing the file.
    static void DumpTestsData(const std::string& path, const TestsDataMap& data);

private:
    static Runtime::Task<void> Start(std::shared_ptr<AbTestService> self,
                                     std::shared_ptr<IAbTestServiceSettings> settings);

    const TestsDataMap* testsData_ = nullptr;
    std::shared_ptr<IAbTestServiceSettings> settings_;
    std::optional<AbTestManifestModel> remoteManifestModel_;
    std::shared_ptr<IApiClient> apiClient_;
    mutable std::mutex samplingMutex_;
    std::vector<std::string> blockedEventsList_;
    bool isBlockingEventsEnabled_ = false;
    AbTestServiceStatus status_ = AbTestServiceStatus::None;
};
BRINDLE_TYPE(AbTestService, "AbTest", "AbTestService",
             Bases<Modules::General::Abstraction::IAbTestService, Modules::General::Abstraction::IEventsSamplingService,
                   Modules::General::InitializationQueue::IRegisterable>);
BRINDLE_QUEUE_SERVICE(AbTestService);

} // namespace AbTest
