#pragma once
// TestApiClient: the manifest from a text resource instead of the server, for tests and development. A download
// waits 1000 ms (as a request would take; the token cuts it short), then loads the text resource at AssetPath()
// through the engine's resources: a resource holding a manifest in the server's format gives 200 with it and no
// tag; a missing resource, or one holding only a JSON null, gives 400 and no manifest; a text that cannot be read
// as a manifest fails the download with its error (logged as the web client logs an unreadable body). The cached
// tag is not used. Everything else (merge, events, cache record) is the protocol of ApiClient.
//
// Thread: the main thread (resources are loaded there).

#include "monetization/abtest/ApiClient.h"

#include <memory>
#include <optional>
#include <string>

namespace AbTest {

class TestApiClient final : public ApiClient {
public:
    // The resource path used when none is given.
    static constexpr const char* DefaultAssetPath = "ab_manifest_test";

    TestApiClient(const std::optional<std::string>& assetPath,
                  std::shared_ptr<Modules::General::Abstraction::IEventLogger> eventLogger);

    const std::string& AssetPath() const noexcept { return assetPath_; }
    Runtime::Task<ManifestDownload> DownloadManifestAsync(std::optional<std::string> eTag,
                                                          Runtime::CancellationToken cancellationToken) override;

private:
    static Runtime::Task<ManifestDownload> Download(std::shared_ptr<TestApiClient> self,
                                                    Runtime::CancellationToken cancellationToken);

    std::string assetPath_;
};

} // namespace AbTest
