/*
 * Runs the start of the A/B-test service and answers for its results afterwards. Register hands
 * over to Initialize, which launches the coroutine Start and attaches a continuation that reports
 * its end. Start moves the status from None through Starting to Ready, and GetTestData refuses to
 * answer before that last step. The event filter has its own mutex because other threads read it,
 * while the remaining state has no lock. The static helpers load and save the cache record that
 * Start passes to the API client.
 */
#include "monetization/abtest/AbTestService.h"

#include "engine/core/Debug.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/File.h"
#include "engine/files/Path.h"
#include "engine/files/Paths.h"
#include "engine/json/JsonWriter.h"
#include "framework/data/CustomPrefs.h"
#include "framework/ioc/Ioc.h"
#include "framework/runtime/Services.h"
#include "monetization/abtest/AbTestManifest.h"
#include "monetization/abtest/AbTestServiceUtils.h"
#include "monetization/abtest/ApiClient.h"
#include "runtime/Errors.h"

#include <chrono>

namespace AbTest {

namespace {

// Merges `from` into `into`: a later value replaces an earlier one, nested objects merge, arrays are united.
void Merge(Engine::Json::JsonValue& into, const Engine::Json::JsonValue& from) {
    // Unless both sides are objects there is nothing to merge by name: two arrays are united, any
    // other pair ends with the later value. For example {"a":1,"l":[1,2]} merged with
    // {"a":2,"l":[2,3]} gives {"a":2,"l":[1,2,3]}.
    if (!into.IsObject() || !from.IsObject()) {
        if (into.IsArray() && from.IsArray()) {
            for (const auto& item : from.AsArray()) {
                bool present = false;
                // The scan covers items appended in this same call, so repeats within the later
                // array are dropped too: [1] with [2,2] gives [1,2].
                for (const auto& existing : into.AsArray()) {
                    present = present || existing == item;
                }
                if (!present) {
                    into.AsArray().push_back(item);
                }
            }
            return;
        }
        into = from;
        return;
    }
    for (const auto& member : from.AsObject()) {
        bool merged = false;
        for (auto& existing : into.AsObject()) {
            // Names are compared exactly, so two names that differ only in letter case stay
            // separate members.
            if (existing.name == member.name) {
                Merge(existing.value, member.value);
                merged = true;
                break;
            }
        }
        if (!merged) {
            into.AsObject().push_back(member);
        }
    }
}

} // namespace

Runtime::Event<>& AbTestService::OnAbTestServiceInitialized() {
    // One event is shared by all service objects and is created on first use, so a listener may
    // subscribe before any service exists.
    static Runtime::Event<> event;
    return event;
}

AbTestService& AbTestService::Instance() {
    // The object must be owned by a shared_ptr, because Initialize calls shared_from_this.
    static const std::shared_ptr<AbTestService> instance = std::make_shared<AbTestService>();
    return *instance;
}

std::shared_ptr<Modules::General::Abstraction::IAbTestData>
AbTestService::GetTestData(const Runtime::TypeInfo& dataType) {
    // Throws until the start has finished, so a caller cannot get a record that is still being
    // filled. What it returns is the registered record itself, shared with the settings, not a
    // copy.
    AssertServiceReady(true);
    const AbTestDataEntry* entry = testsData_ != nullptr ? testsData_->Find(&dataType) : nullptr;
    if (entry == nullptr) {
        throw Runtime::KeyNotFoundError("Test data of type '" + dataType.FullName() +
                                        "' does not exist in the collection.");
    }
    return entry->object;
}

void AbTestService::Register(std::shared_ptr<Foundation::Ioc::IServiceContainer> container,
                             CompleteCallback onCompleteCallback, ErrorCallback onErrorCallback) {
    auto settings = Modules::General::Services::GetService<IAbTestServiceSettings>();
    // Without settings the service reports Failed and is not bound in the container; the
    // completion callback is not called on this path.
    if (!settings) {
        if (onErrorCallback) {
            onErrorCallback(*this, Modules::General::InitializationQueue::InitializationStatus::Failed);
        }
        return;
    }
    Initialize(settings, [onCompleteCallback] {
        if (onCompleteCallback) {
            onCompleteCallback();
        }
    });
    // Binding does not wait for the start to end, so others may resolve the service while
    // GetTestData still throws.
    Foundation::Ioc::CreateService<AbTestService>(*container, shared_from_this())
        .BindTo<Modules::General::Abstraction::IAbTestService>()
        .BindTo<Modules::General::Abstraction::IEventsSamplingService>()
        .AsSingleton();
}

void AbTestService::Initialize(std::shared_ptr<IAbTestServiceSettings> settings,
                               const std::function<void()>& callback) {
    Runtime::Task<void> start = Start(shared_from_this(), std::move(settings));
    (void)start.ContinueWith([callback](const Runtime::Task<void>& ended) {
        // A fault or cancellation is logged and goes no further, so the callback and the event
        // follow a failed start as well. Neither one proves success; listeners have to check
        // IsReady.
        if (ended.IsFaulted()) {
            Engine::Debug::LogException(ended.Exception());
        } else if (ended.IsCanceled()) {
            Engine::Debug::LogWarning("The A/B-test service's start was cancelled.");
        }
        if (callback) {
            callback();
        }
        OnAbTestServiceInitialized()();
    });
}

// Static with `self` taken by value: the coroutine holds its own share of the service, which keeps
// it alive while the request is awaited.
Runtime::Task<void> AbTestService::Start(std::shared_ptr<AbTestService> self,
                                         std::shared_ptr<IAbTestServiceSettings> settings) {
    // Only the state None may start. A second call, whether during the start or after Ready, ends
    // in this error, which Initialize logs before it still calls its callback.
    if (self->status_ != AbTestServiceStatus::None) {
        throw Runtime::InvalidOperationError("Service is already running or starting.");
    }
    self->status_ = AbTestServiceStatus::Starting;
    self->settings_ = settings;
    // This is a plain pointer into the settings object; settings_, set just above, keeps that
    // object alive for as long as the pointer is used.
    self->testsData_ = &settings->TestsData();
    self->apiClient_ = settings->CreateApiClient();
    const std::shared_ptr<AbTestServiceData> record = LoadServiceData();
    // The setting is in seconds and the timer in milliseconds: the default 3 becomes 3000.
    std::unique_ptr<Runtime::CancellationTokenSource> timeout =
        CreateCancellationTokenSource(settings->ManifestRequestingTimeout() * 1000);

    std::shared_ptr<IAbTestManifest> manifest;
    // The exception is stored instead of being handled in the catch block, so that the client's
    // remote model is copied below after a failed request as well.
    std::exception_ptr failure;
    try {
        manifest = co_await self->apiClient_->RequestAbTestManifestAsync(record, timeout->Token());
    } catch (...) {
        failure = std::current_exception();
    }
    if (auto* apiClient = dynamic_cast<ApiClient*>(self->apiClient_.get())) {
        self->remoteManifestModel_ = apiClient->RemoteManifestModel();
    }
    if (failure) {
        Engine::Debug::LogException(failure);
        // The default manifest has null data and no sampling decision, so the records keep their
        // built-in values, the filter stays off and the service still becomes Ready.
        manifest = std::make_shared<AbTestManifest>(AbTestManifest::CreateDefault());
    }
    timeout.reset();
    // The client received this same record with the request; it is written only when marked as
    // modified, which spares the disk on an unchanged start.
    if (record->IsModified()) {
        try {
            SaveServiceData(*record);
        } catch (const std::exception& error) {
            // The values still apply for this run; the next start asks again.
            Engine::Debug::LogException(error);
        }
    }
    manifest->PopulateTestsData(*self->testsData_);
    std::vector<std::string> blocked;
    const bool blocking = manifest->PopulateSamplingData(blocked);
    {
        // The list is prepared before the lock is taken, so readers on other threads wait only for
        // a move and an assignment, and list and flag change together.
        const std::lock_guard lock(self->samplingMutex_);
        self->blockedEventsList_ = std::move(blocked);
        self->isBlockingEventsEnabled_ = blocking;
    }
    // Set last, because Ready opens GetTestData: the records must be filled and the filter in
    // place by then.
    self->status_ = AbTestServiceStatus::Ready;
}

bool AbTestService::IsBlockingEventsEnabled() const {
    const std::lock_guard lock(samplingMutex_);
    return isBlockingEventsEnabled_;
}

std::vector<std::string> AbTestService::BlockedEventsList() const {
    const std::lock_guard lock(samplingMutex_);
    // The copy is made before the lock is released, so the caller's list is unaffected by a later
    // write.
    return blockedEventsList_;
}

bool AbTestService::ShouldUseTestUrl() const {
    // A flag that was never stored reads as false. The web client's callback in
    // AbTestServiceSettings reads the same key, so both must keep using TestUrlToggleState.
    return CustomPrefs::GetBool(TestUrlToggleState, false);
}

void AbTestService::SetShouldUseTestUrl(bool value) {
    CustomPrefs::SetBool(TestUrlToggleState, value, true);
}

std::string AbTestService::GetServiceDataPath() {
    return Engine::Path::Combine(Engine::Paths::persistentDataPath(), "ab_test_data.json");
}

std::shared_ptr<AbTestServiceData> AbTestService::LoadServiceData() {
    // The path is found inside the guard too: an unusable data folder fails there, and it costs the start no
    // more than an unreadable file does.
    std::string path = "in the data folder";
    try {
        // Until this call succeeds `path` holds the words "in the data folder", which lets the
        // warning below read properly when the path itself cannot be found.
        path = GetServiceDataPath();
        // A missing file is the normal first run and gives an empty record without a warning.
        if (!Engine::File::Exists(path)) {
            return std::make_shared<AbTestServiceData>();
        }
        // A file above the reader's limit is refused before it is read.
        const Engine::Json::JsonSerializer serializer = AbTestServiceUtils::CreateDefaultJsonSerializer();
        return std::make_shared<AbTestServiceData>(serializer.Deserialize<AbTestServiceData>(
            Engine::File::ReadAllText(path, serializer.Settings().limits.maxBytes)));
    } catch (const std::exception& error) {
        Engine::Debug::LogWarning(std::string("[ABTest] The cache file ") + path +
                                  " cannot be read and is ignored: " + error.what());
        return std::make_shared<AbTestServiceData>();
    }
}

void AbTestService::SaveServiceData(const IAbTestServiceData& serviceData) {
    // The object is built by hand because only the interface is known here. Its member names must
    // match the JSON names in AbTestServiceData's field table, through which LoadServiceData reads
    // the file back.
    Engine::Json::JsonValue::Object members;
    members.push_back(Engine::Json::JsonMember{
        "ManifestVersion", serviceData.ManifestVersion() ? Engine::Json::JsonValue(*serviceData.ManifestVersion())
                                                         : Engine::Json::JsonValue()});
    members.push_back(Engine::Json::JsonMember{"ManifestData", serviceData.ManifestData()});
    Engine::AtomicFile::Write(GetServiceDataPath(), Engine::Json::JsonWriter::Write(Engine::Json::JsonValue(members)));
}

bool AbTestService::AssertServiceReady(bool throwException) const {
    if (status_ == AbTestServiceStatus::Ready) {
        return true;
    }
    if (throwException) {
        throw Runtime::InvalidOperationError("The service is not ready.");
    }
    return false;
}

std::unique_ptr<Runtime::CancellationTokenSource> AbTestService::CreateCancellationTokenSource(int millisecondsDelay) {
    auto source = std::make_unique<Runtime::CancellationTokenSource>();
    if (millisecondsDelay > 0) {
        source->CancelAfter(std::chrono::milliseconds(millisecondsDelay));
    }
    return source;
}

// Records are merged in the map's order, so where two share a member name the later one's value is
// written. Starting from an empty object makes a map without records give {} rather than null.
void AbTestService::DumpTestsData(const std::string& path, const TestsDataMap& data) {
    const Engine::Json::JsonSerializer serializer;
    Engine::Json::JsonValue merged{Engine::Json::JsonValue::Object{}};
    for (const auto& [type, entry] : data) {
        if (entry.object && entry.write) {
            Merge(merged, entry.write(*entry.object, serializer));
        }
    }
    Engine::AtomicFile::Write(path, Engine::Json::JsonWriter::Write(merged));
}

} // namespace AbTest
