/*
 * Supplies the service with its records and builds the API client that fetches the manifest. The
 * default endpoint is process-wide state behind a mutex, and each settings object copies it when
 * constructed. CreateApiClient then chooses between the test resource and the web from the fields
 * as they stand at that moment, so they must be set before the service starts.
 */
#include "monetization/abtest/AbTestServiceSettings.h"

#include "engine/core/Debug.h"
#include "framework/data/CustomPrefs.h"
#include "framework/runtime/Services.h"
#include "framework/runtime/abstraction/IAnalyticsManager.h"
#include "monetization/abtest/AbTestService.h"
#include "monetization/abtest/AbTestServiceUtils.h"
#include "monetization/abtest/TestApiClient.h"
#include "monetization/abtest/WebApiClient.h"

#include <mutex>

namespace AbTest {

namespace {

std::mutex& EndpointMutex() {
    static std::mutex mutex;
    return mutex;
}

// Hands out a reference to the shared string, so callers must hold EndpointMutex for as long as
// they use it.
std::string& EndpointSetting() {
    static std::string endpoint = AbTestServiceSettings::BuiltInEndpoint;
    return endpoint;
}

} // namespace

AbTestServiceSettings::AbTestServiceSettings() : Endpoint(DefaultEndpoint()) {}

AbTestServiceSettings::AbTestServiceSettings(std::optional<std::string> testManifestAssetPath)
    : Endpoint(DefaultEndpoint()), testManifestAssetPath_(std::move(testManifestAssetPath)) {}

std::string AbTestServiceSettings::DefaultEndpoint() {
    const std::lock_guard lock(EndpointMutex());
    return EndpointSetting();
}

void AbTestServiceSettings::SetDefaultEndpoint(std::string endpoint) {
    const std::lock_guard lock(EndpointMutex());
    // An empty address restores the built-in one. Settings objects that already exist keep the
    // endpoint they copied.
    EndpointSetting() = endpoint.empty() ? std::string(BuiltInEndpoint) : std::move(endpoint);
}

std::vector<std::shared_ptr<Modules::General::Abstraction::IAbTestData>> AbTestServiceSettings::TestData() const {
    std::vector<std::shared_ptr<Modules::General::Abstraction::IAbTestData>> records;
    for (const auto& [type, entry] : testsData_) {
        records.push_back(entry.object);
    }
    return records;
}

std::shared_ptr<IApiClient> AbTestServiceSettings::CreateApiClient() {
    // A logger set by the caller takes precedence. One found here is kept for later calls; when
    // none is found, the next call looks and warns again.
    if (!eventLogger) {
        eventLogger = Modules::General::Services::AnalyticsManager();
        if (!eventLogger) {
            Engine::Debug::LogWarning(
                "A/B test service requires analytics service. Please set it up before build release.");
        }
    }
    // With a test path the endpoint and the project name play no part.
    if (testManifestAssetPath_) {
        return std::make_shared<TestApiClient>(testManifestAssetPath_, eventLogger);
    }
    std::string project = ProjectName.value_or("");
    if (!project.empty()) {
        project = AbTestServiceUtils::FormatProjectName(project);
    }
    // The flag is passed as a function, not a value, so the client sees the stored setting as it
    // is when it calls, and a later SetShouldUseTestUrl still has effect.
    return std::make_shared<WebApiClient>(
        Endpoint, project, eventLogger, [] { return CustomPrefs::GetBool(AbTestService::TestUrlToggleState, false); });
}

} // namespace AbTest
