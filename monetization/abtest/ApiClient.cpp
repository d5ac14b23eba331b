/*
 * Obtains the install's manifest by combining a cached record, a download supplied by a subclass
 * and a built-in default. Run drives the request: it checks the cache, awaits the download, turns
 * a failure into a log line and an empty result, then lets MergeManifests decide what is kept and
 * which events go out. Subclasses parse a body through BodyToManifest, which also leaves the
 * server's document in remoteManifestModel for Run to store. The cache record is changed only
 * after the merge, apart from the early clearing of another format version.
 */
#include "monetization/abtest/ApiClient.h"

#include "engine/core/Debug.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/File.h"
#include "engine/files/Path.h"
#include "engine/files/Paths.h"
#include "engine/json/JsonWriter.h"
#include "framework/runtime/CustomDebug.h"
#include "monetization/abtest/AbTestServiceUtils.h"
#include "runtime/Errors.h"
#include "runtime/InvariantText.h"

namespace AbTest {

namespace {

constexpr const char* kFailedMessage = "Failed to parse AB Test manifest. Return default manifest.";

using Modules::General::Abstraction::EventParameters;

} // namespace

std::string ApiClient::RemoteManifestPath() {
    return Engine::Path::Combine(Engine::Paths::persistentDataPath(), "ab_test_manifest.json");
}

AbTestManifest ApiClient::BodyToManifest(const std::string& body) {
    // Dropped before parsing, so that after a failed parse RemoteManifestModel() gives nothing
    // instead of the document of an earlier answer.
    remoteManifestModel.reset();
    const Engine::Json::JsonSerializer serializer = AbTestServiceUtils::CreateDefaultJsonSerializer();
    Engine::Json::JsonValue document;
    try {
        document = serializer.Parse(body);
        // Well-formed JSON of another kind, such as [] or 5, is turned into a format error here,
        // which Run reports as an unreadable manifest.
        if (!document.IsObject()) {
            throw Runtime::FormatError("the manifest is not a JSON object");
        }
    } catch (const Runtime::Error& error) {
        ::CustomDebug::LogError(std::string("[ABTest] An error has occured while parsing ABTest manifest: ") +
                                error.what());
        throw;
    }
    // This conversion stands outside the try above, so an error in it is not logged here; it
    // travels through the awaited download to Run, which logs it.
    remoteManifestModel = serializer.FromJsonValue<AbTestManifestModel>(document);
    return remoteManifestModel->ToManifest();
}

Runtime::Task<std::shared_ptr<IAbTestManifest>>
ApiClient::RequestAbTestManifestAsync(std::shared_ptr<IAbTestServiceData> serviceData,
                                      Runtime::CancellationToken cancellationToken) {
    // The coroutine holds a shared pointer to the client, which keeps it alive while the download
    // is suspended. The client must therefore already be owned by a shared_ptr when this is
    // called.
    return Run(shared_from_this(), std::move(serviceData), std::move(cancellationToken));
}

Runtime::Task<std::shared_ptr<IAbTestManifest>> ApiClient::Run(std::shared_ptr<ApiClient> self,
                                                               std::shared_ptr<IAbTestServiceData> serviceData,
                                                               Runtime::CancellationToken cancellationToken) {
    const Engine::Json::JsonSerializer serializer = AbTestServiceUtils::CreateDefaultJsonSerializer();
    const auto& version = serviceData->ManifestVersion();
    // A missing version counts as a foreign one. With the data set to null no local manifest is
    // read below, so the request carries no tag and a 200 answer is adopted as a first join.
    if (!version || !Runtime::Detail::EqualsIgnoringAsciiCase(*version, AbTestManifest::FormatVersion)) {
        serviceData->SetManifestVersion(std::nullopt);
        serviceData->SetManifestData(Engine::Json::JsonValue());
        serviceData->SetModified();
    }

    std::optional<AbTestManifest> localManifest;
    if (!serviceData->ManifestData().IsNull()) {
        try {
            localManifest = serializer.FromJsonValue<AbTestManifest>(serviceData->ManifestData());
        } catch (const std::exception& error) {
            Engine::Debug::LogException(error);
            Engine::Debug::LogError(kFailedMessage);
            // From here the default counts as a kept manifest: a 200 answer only refreshes its
            // configuration, and no join event is sent.
            localManifest = AbTestManifest::CreateDefault();
        }
    }

    ManifestDownload download;
    std::exception_ptr failure;
    std::optional<std::string> localTag;
    if (localManifest) {
        localTag = localManifest->ETag();
    }
    try {
        download = co_await self->DownloadManifestAsync(localTag, cancellationToken);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Code -1 and no manifest make the merge return false and skip both file branches below.
        download = ManifestDownload{};
        try {
            // Rethrown only to sort the failure by type. The first matching handler wins, so the
            // general one has to stay last.
            std::rethrow_exception(failure);
        } catch (const Runtime::OperationCanceledError&) {
            Engine::Debug::LogWarning("Failed to request AB Test manifest due to timeout. Return default manifest.");
        } catch (const Runtime::FormatError& error) {
            // The server answered, but the answer is no manifest.
            Engine::Debug::LogException(error);
            Engine::Debug::LogError(kFailedMessage);
        } catch (const std::exception& error) {
            // There was no answer to read (a refused or broken connection, a failed name lookup or handshake):
            // said as such, so that a network fault is not taken for a bad manifest.
            Engine::Debug::LogException(error);
            Engine::Debug::LogError(std::string("Failed to request AB Test manifest: ") + error.what() +
                                    ". Return default manifest.");
        }
    }

    // The merge may fill localManifest, so the test below finds it empty only when there was
    // neither a usable cache nor a 200 answer with a manifest.
    bool changed = self->MergeManifests(localManifest, download.manifest, download.httpResponseCode, download.eTag);
    if (!localManifest) {
        localManifest = AbTestManifest::CreateDefault();
        self->SendJoin(*localManifest, false);
        // Forces the default into the record, so that a later request reading that record finds a
        // kept manifest and does not join again.
        changed = true;
    }
    if (changed) {
        // Version and data are set together, because the check at the start of Run discards data
        // whose version does not match.
        serviceData->SetManifestVersion(std::string(AbTestManifest::FormatVersion));
        serviceData->SetManifestData(serializer.ToJsonValue(*localManifest));
        serviceData->SetModified();
    }

    try {
        const std::string remotePath = RemoteManifestPath();
        if (download.httpResponseCode == 200 && self->remoteManifestModel) {
            Engine::AtomicFile::Write(remotePath, serializer.Serialize(*self->remoteManifestModel));
        } else if (download.httpResponseCode == 304 && Engine::File::Exists(remotePath)) {
            // A 304 answer has no body to parse, so the model comes from the file; the
            // serializer's own byte limit also bounds this read.
            self->remoteManifestModel = serializer.Deserialize<AbTestManifestModel>(
                Engine::File::ReadAllText(remotePath, serializer.Settings().limits.maxBytes));
        }
    } catch (const std::exception& error) {
        // The kept server document serves the developer panel only; the start goes on without it.
        Engine::Debug::LogException(error);
    }
    // The manifest has a value on each path to this point: cached, adopted or default. It is moved
    // out last, after it was serialized into the record.
    co_return std::make_shared<AbTestManifest>(std::move(*localManifest));
}

bool ApiClient::MergeManifests(std::optional<AbTestManifest>& localManifest,
                               std::optional<AbTestManifest>& remoteManifest, int httpResponseCode,
                               const std::optional<std::string>& eTag) {
    // A 304, an error status and a failed request all leave here, with the local manifest
    // untouched and no event sent.
    if (!remoteManifest || httpResponseCode != 200) {
        return false;
    }
    if (localManifest) {
        // Copied before the overwrite below, since the comparison needs the earlier value.
        const std::optional<std::string> oldVersion = localManifest->RemoteConfigVersion;
        // Only the configuration, its version and the tag are taken over, so an install does not
        // change its group. Going from version "3" to "4" sends "config_change"; a 200 with "3"
        // again sends nothing but still returns true, so the record is stored.
        localManifest->RemoteConfigData = remoteManifest->RemoteConfigData;
        localManifest->RemoteConfigVersion = remoteManifest->RemoteConfigVersion;
        localManifest->SetETag(eTag);
        if (localManifest->RemoteConfigVersion != oldVersion) {
            auto parameters = std::make_shared<EventParameters>();
            parameters->Insert("version", localManifest->RemoteConfigAlias());
            Send("config_change", parameters);
        }
        return true;
    }
    localManifest = std::move(*remoteManifest);
    // The tag comes from the response, not from the document, and has to be set after the move,
    // which replaces the whole manifest.
    localManifest->SetETag(eTag);
    SendJoin(*localManifest, true);
    if (localManifest->IsEventSamplingEnabled.value_or(false)) {
        Send("analytics_join", nullptr);
    }
    return true;
}

void ApiClient::SendJoin(const AbTestManifest& manifest, bool downloaded) {
    auto parameters = std::make_shared<EventParameters>();
    parameters->Insert("af_param_test", "");
    // The condition covers both tests: a downloaded manifest without test data reports its
    // configuration alias, while a downloaded one with test data, and the default, report the
    // group name.
    parameters->Insert("af_param_group", downloaded && manifest.AbTestData.IsNull() ? manifest.RemoteConfigAlias()
                                                                                    : manifest.AbTestGroupName);
    // "0" marks a join from a downloaded manifest, "1" a join with the default.
    parameters->Insert("af_param_gx", downloaded ? "0" : "1");
    Send("ab_test_join", parameters);
}

void ApiClient::Send(const std::string& name, std::shared_ptr<const EventParameters> parameters) {
    // Without a logger events are dropped and the manifest handling goes on unchanged.
    if (eventLogger_) {
        eventLogger_->SendEvent(name, std::move(parameters));
    }
}

} // namespace AbTest
