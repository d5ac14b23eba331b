#pragma once
// WebApiClient: the manifest over HTTPS: GET Endpoint + ("/" or "/test/") + "android/" + project + ".json",
// If-None-Match with the cached tag in quotes, a uniform repeater (two sends, 1000 ms apart, for answers of
// 400 and more). A body larger than MaxManifestBytes is refused as unreadable, as soon as it passes the limit
// while it arrives. The test folder is chosen by a
// flag read when the request is made (AbTestService::ShouldUseTestUrl).

#include "monetization/abtest/ApiClient.h"
#include "monetization/http/EngineHttpClient.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace AbTest {

class WebApiClient final : public ApiClient {
public:
    static constexpr std::size_t MaxManifestBytes = std::size_t{1} << 20U;

    WebApiClient(const std::string& endpoint, std::string projectName,
                 std::shared_ptr<Modules::General::Abstraction::IEventLogger> eventLogger,
                 std::function<bool()> shouldUseTestUrl);

    std::string ManifestUrl() const;
    Runtime::Task<ManifestDownload> DownloadManifestAsync(std::optional<std::string> eTag,
                                                          Runtime::CancellationToken cancellationToken) override;

private:
    static Runtime::Task<ManifestDownload> Download(std::shared_ptr<WebApiClient> self, std::optional<std::string> eTag,
                                                    Runtime::CancellationToken cancellationToken);

    std::shared_ptr<Http::EngineHttpClient> httpClient_;
    std::string projectName_;
    std::function<bool()> shouldUseTestUrl_;
};

} // namespace AbTest
