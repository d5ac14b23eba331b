#pragma once
// IAbTestServiceSettings and AbTestServiceSettings: what the A/B-test service starts with: the records to fill
// (one per runtime type, a later record of a type replacing an earlier one), the time limit of the manifest
// request and the API client. The endpoint defaults to DefaultEndpoint(), which the application sets from its
// `--ab-endpoint URL` option; without it the built-in HTTPS address is used. Settings made with a test manifest's
// resource path give a TestApiClient that reads the manifest from that resource instead of the server.
//
// Thread: the main thread.

#include "framework/runtime/abstraction/IEventLogger.h"
#include "monetization/abtest/AbTestDataEntry.h"
#include "monetization/abtest/IAbTestManifest.h"
#include "monetization/abtest/IApiClient.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace AbTest {

class IAbTestServiceSettings : public virtual Runtime::Object {
public:
    virtual int ManifestRequestingTimeout() const = 0;
    virtual const TestsDataMap& TestsData() const = 0;
    virtual std::shared_ptr<IApiClient> CreateApiClient() = 0;
};
BRINDLE_TYPE(IAbTestServiceSettings, "AbTest", "IAbTestServiceSettings", Interface);

class AbTestServiceSettings final : public IAbTestServiceSettings {
public:
    BRINDLE_OBJECT(AbTestServiceSettings)

    static constexpr const char* BuiltInEndpoint = "https://abtest.brindle.example/v2";

    AbTestServiceSettings();
    // Settings whose client reads the manifest from the text resource at the path (TestApiClient); a null path
    // gives the web client, as the default constructor does.
    explicit AbTestServiceSettings(std::optional<std::string> testManifestAssetPath);

    std::string Endpoint;
    std::optional<std::string> ProjectName;
    int manifestRequestingTimeout = 3;
    std::shared_ptr<Modules::General::Abstraction::IEventLogger> eventLogger;

    int ManifestRequestingTimeout() const override { return manifestRequestingTimeout; }
    const TestsDataMap& TestsData() const override { return testsData_; }
    // Registers `record` under its runtime type (replacing an earlier record of that type). T has a reflection
    // table and implements IAbTestData.
    template <class T> void AddTestData(std::shared_ptr<T> record) {
        const Runtime::TypeInfo* type = &record->GetType();
        testsData_.Insert(type, AbTestDataEntry::Of(std::move(record)));
    }
    // The registered records in their order.
    std::vector<std::shared_ptr<Modules::General::Abstraction::IAbTestData>> TestData() const;
    // A TestApiClient for the test manifest's path when one was given, else a WebApiClient for Endpoint and the
    // formatted project name; the event logger falls back to the locator's analytics manager, and without one a
    // warning is logged and no events are sent.
    std::shared_ptr<IApiClient> CreateApiClient() override;

    // The endpoint new settings start with (the built-in address until the application sets another).
    static std::string DefaultEndpoint();
    static void SetDefaultEndpoint(std::string endpoint);

    const std::optional<std::string>& TestManifestAssetPath() const noexcept { return testManifestAssetPath_; }

private:
    std::optional<std::string> testManifestAssetPath_;
    TestsDataMap testsData_;
};
BRINDLE_TYPE(AbTestServiceSettings, "AbTest", "AbTestServiceSettings", Bases<IAbTestServiceSettings>);

} // namespace AbTest
