#pragma once
// ApiClient: the manifest protocol over a download that subclasses give (WebApiClient, TestApiClient).
//
// A request clears a cache record of another format version, reads the cached local manifest, downloads
// conditionally on its tag, and merges: a 200 answer refreshes the configuration and tag of a kept manifest
// (sending "config_change" when the version changed) and keeps its group and sampling decision; without a kept
// manifest the downloaded one is adopted ("ab_test_join", and "analytics_join" when sampling is on). An install
// whose first request failed keeps the default manifest it stored: it stays in "hardcoded" without sampling, and
// later answers only refresh its configuration (with "config_change" for a new version). So does an install
// whose first answer drew no group and had no tag ("{}"): it joins once, not on every launch. A time-out, a failure, an
// error status or an unreadable body leave the cached or default manifest; the log says which: "Failed to request
// AB Test manifest ..." for a time-out or a request that got no answer (a refused connection), "Failed to parse AB
// Test manifest ..." for an answer that is no manifest. The record is updated in memory and
// marked modified; the service writes it. On 200 the server's document is kept as "ab_test_manifest.json"
// (written atomically) and read back on 304.
//
// Thread: the main thread.

#include "framework/runtime/abstraction/IEventLogger.h"
#include "monetization/abtest/AbTestManifest.h"
#include "monetization/abtest/AbTestManifestModel.h"
#include "monetization/abtest/IApiClient.h"

#include <memory>
#include <optional>
#include <string>

namespace AbTest {

struct ManifestDownload {
    int httpResponseCode = -1;
    std::optional<AbTestManifest> manifest;
    std::optional<std::string> eTag;
};

class ApiClient : public IApiClient, public std::enable_shared_from_this<ApiClient> {
public:
    explicit ApiClient(std::shared_ptr<Modules::General::Abstraction::IEventLogger> eventLogger)
        : eventLogger_(std::move(eventLogger)) {}

    Runtime::Task<std::shared_ptr<IAbTestManifest>>
    RequestAbTestManifestAsync(std::shared_ptr<IAbTestServiceData> serviceData,
                               Runtime::CancellationToken cancellationToken) override;
    virtual Runtime::Task<ManifestDownload> DownloadManifestAsync(std::optional<std::string> eTag,
                                                                  Runtime::CancellationToken cancellationToken) = 0;

    // The server document of the last 200 answer, or the kept copy read back on 304.
    const std::optional<AbTestManifestModel>& RemoteManifestModel() const noexcept { return remoteManifestModel; }
    static std::string RemoteManifestPath();

protected:
    // The body of a 200 answer as a manifest; logs and rethrows a parse error.
    AbTestManifest BodyToManifest(const std::string& body);

    std::optional<AbTestManifestModel> remoteManifestModel;

private:
    static Runtime::Task<std::shared_ptr<IAbTestManifest>> Run(std::shared_ptr<ApiClient> self,
                                                               std::shared_ptr<IAbTestServiceData> serviceData,
                                                               Runtime::CancellationToken cancellationToken);
    // Whether the local manifest changed.
    bool MergeManifests(std::optional<AbTestManifest>& localManifest, std::optional<AbTestManifest>& remoteManifest,
                        int httpResponseCode, const std::optional<std::string>& eTag);
    void SendJoin(const AbTestManifest& manifest, bool downloaded);
    void Send(const std::string& name,
              std::shared_ptr<const Modules::General::Abstraction::EventParameters> parameters);

    std::shared_ptr<Modules::General::Abstraction::IEventLogger> eventLogger_;
};

} // namespace AbTest
