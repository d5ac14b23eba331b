/*
 * Fetches the manifest by a conditional GET through a repeating sender and turns the response into
 * a ManifestDownload. Only a 200 body is parsed; other statuses pass on with their code alone or
 * with a tag, and ApiClient decides what they mean.
 */
#include "monetization/abtest/WebApiClient.h"

#include "monetization/http/HttpGetRequestExtensions.h"
#include "monetization/http/RepeaterExtensions.h"
#include "runtime/Errors.h"

namespace AbTest {

WebApiClient::WebApiClient(const std::string& endpoint, std::string projectName,
                           std::shared_ptr<Modules::General::Abstraction::IEventLogger> eventLogger,
                           std::function<bool()> shouldUseTestUrl)
    : ApiClient(std::move(eventLogger)), httpClient_(std::make_shared<Http::EngineHttpClient>(endpoint)),
      projectName_(std::move(projectName)), shouldUseTestUrl_(std::move(shouldUseTestUrl)) {
    // A larger body is refused while it arrives, so a hostile answer costs no more than the limit.
    httpClient_->SetMaxBodyBytes(MaxManifestBytes);
}

std::string WebApiClient::ManifestUrl() const {
    // An empty function selects the normal folder. With the flag on and the project "demo" the
    // path is "/test/android/demo.json", otherwise "/android/demo.json".
    const bool test = shouldUseTestUrl_ && shouldUseTestUrl_();
    return std::string(test ? "/test/" : "/") + "android" + "/" + projectName_ + ".json";
}

Runtime::Task<ManifestDownload> WebApiClient::DownloadManifestAsync(std::optional<std::string> eTag,
                                                                    Runtime::CancellationToken cancellationToken) {
    return Download(std::static_pointer_cast<WebApiClient>(shared_from_this()), std::move(eTag),
                    std::move(cancellationToken));
}

Runtime::Task<ManifestDownload> WebApiClient::Download(std::shared_ptr<WebApiClient> self,
                                                       std::optional<std::string> eTag,
                                                       Runtime::CancellationToken cancellationToken) {
    // The URL is built once here, so repeated sends use the same folder even if the flag changes
    // meanwhile.
    auto request = Http::HttpGetRequestExtensions::IfNonMatch(self->httpClient_->Get(self->ManifestUrl()), eTag);
    auto repeater = Http::UniformRepeaterExtensions::AddUniformRepeater<Http::IHttpGetResponse>(request);
    const std::shared_ptr<Http::IHttpGetResponse> response = co_await repeater->SendAsync(cancellationToken);
    ManifestDownload result;
    result.httpResponseCode = response->ResponseCode();
    // Read for any status, but the merge stores it only with a 200 answer that has a manifest.
    result.eTag = response->ETag();
    if (result.httpResponseCode == 200) {
        // A missing body becomes empty text and goes to the parser like any other.
        const std::string body = response->Body().value_or("");
        // The limit itself is allowed: 1048576 bytes pass and 1048577 throw, before any parsing is
        // done.
        if (body.size() > MaxManifestBytes) {
            throw Runtime::FormatError("the manifest is larger than " + std::to_string(MaxManifestBytes) + " bytes");
        }
        result.manifest = self->BodyToManifest(body);
    }
    co_return result;
}

} // namespace AbTest
