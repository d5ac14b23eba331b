/*
 * Stands in for the server by reading the manifest from a text resource after a delay, and hands
 * the result to the merge in ApiClient in the same form as a web answer.
 */
#include "monetization/abtest/TestApiClient.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "runtime/Delay.h"
#include "runtime/InvariantText.h"

#include <chrono>

namespace AbTest {

TestApiClient::TestApiClient(const std::optional<std::string>& assetPath,
                             std::shared_ptr<Modules::General::Abstraction::IEventLogger> eventLogger)
    : ApiClient(std::move(eventLogger)), assetPath_(assetPath.value_or(DefaultAssetPath)) {}

Runtime::Task<ManifestDownload> TestApiClient::DownloadManifestAsync(std::optional<std::string> /*eTag*/,
                                                                     Runtime::CancellationToken cancellationToken) {
    // The cast cannot meet another type, since this method runs on a TestApiClient and the class
    // is final. The shared pointer keeps the client alive through the delay.
    return Download(std::static_pointer_cast<TestApiClient>(shared_from_this()), std::move(cancellationToken));
}

Runtime::Task<ManifestDownload> TestApiClient::Download(std::shared_ptr<TestApiClient> self,
                                                        Runtime::CancellationToken cancellationToken) {
    co_await Runtime::Delay(std::chrono::milliseconds(1000), cancellationToken);
    ManifestDownload result;
    // Set up front, so that both early returns below report an error status without a manifest.
    result.httpResponseCode = 400;
    const std::shared_ptr<Engine::TextAsset> asset = Engine::Resources::Load<Engine::TextAsset>(self->assetPath_);
    if (!asset) {
        co_return result;
    }
    const std::string text(asset->text());
    // A document of only null is read as no manifest at all.
    if (Runtime::Detail::TrimWhite(text) == "null") {
        co_return result;
    }
    // Throws on unreadable text, so 200 is set only once a manifest exists.
    result.manifest = self->BodyToManifest(text);
    result.httpResponseCode = 200;
    co_return result;
}

} // namespace AbTest
