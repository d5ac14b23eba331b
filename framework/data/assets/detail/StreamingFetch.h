#pragma once
// StreamingFetch: the web requests for streaming files that the asset links, the asset-id map and the texture
// loader share: sent at once, and either waited for on the calling thread (polling the done flag with 1 ms sleeps
// between polls) or watched by a routine of AsyncOperationExtension.
//
// Internal to framework/data. Thread: the main thread.

#include "engine/core/Object.h"
#include "engine/net/WebRequest.h"

#include <functional>
#include <memory>
#include <string>

namespace FrameworkData::Detail {

class StreamingFetch {
public:
    // The URL of a streaming path: "jar:" and "file://" in front (each unless it occurs in it already); "" for "".
    static std::string WwwUrl(const std::string& path);
    // A sent GET request for the URL (file://, jar:file://, http or https).
    static std::shared_ptr<Engine::WebRequest> Send(const std::string& url);
    // Blocks until the request is done; returns it.
    static const std::shared_ptr<Engine::WebRequest>& Wait(const std::shared_ptr<Engine::WebRequest>& request);
    // Logs "AssetLink Error WWW :: <error>" and disposes of the request when it ended with an error; returns
    // whether it succeeded.
    static bool KeepIfSucceeded(const std::shared_ptr<Engine::WebRequest>& request);

    // What an asset link holds once loaded: a resource or a streaming file's request. Shared with the routine of an
    // asynchronous load, so that the load may outlive the link.
    struct LoadState {
        std::shared_ptr<Engine::Object> loadedAsset;
        std::shared_ptr<Engine::WebRequest> loadedWWW;
        // Why the latest streaming load failed, or "".
        std::string lastError;
    };
    // Fetches the URL into the state, waiting for it; a failure is logged and leaves the state empty.
    static void LoadNow(LoadState& state, const std::string& url);
    // Starts fetching the URL into the state; when the request is done (at the earliest in the next frame) a
    // failure is logged and cleared, and then the callback runs (when given).
    static void LoadLater(const std::shared_ptr<LoadState>& state, const std::string& url,
                          std::function<void()> callback);
};

} // namespace FrameworkData::Detail
