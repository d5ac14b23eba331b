#pragma once
// AssetStreaming: a loader for one file given by path, fetched by a web request: a path under "StreamingAssets/"
// is taken from the engine's streaming-assets directory, any other path is fetched as it is (a "file://" URL, a
// local path). Loads as the streaming branch of AssetLink does: at once (blocking), or later with a callback;
// a failure logs "AssetLink Error WWW :: <error>" and leaves the loader unloaded.
//
// Thread: the main thread only; the asynchronous forms need a running Loop.

#include "engine/net/WebRequest.h"
#include "framework/data/assets/Asset.h"
#include "framework/data/assets/detail/StreamingFetch.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class AssetStreaming : public Asset {
public:
    static constexpr const char* STREAMING_ASSETS_FOLDER = "StreamingAssets/";

    using WWWCallback = std::function<void(const std::shared_ptr<Engine::WebRequest>&)>;

    // An empty path leaves the name and the path unset.
    explicit AssetStreaming(const std::string& path);
    AssetStreaming(const AssetStreaming&) = delete;
    AssetStreaming& operator=(const AssetStreaming&) = delete;
    ~AssetStreaming() override = default;

    // The file name without its extension ("" when unset).
    const std::string& Name() const noexcept { return name; }
    const std::string& FullPath() const noexcept { return fullPath; }
    // The part after the first "StreamingAssets/" joined to the streaming-assets directory, or else the path.
    const std::string& StreamingAssetPath();
    // "jar:" and "file://" in front of StreamingAssetPath (each unless it occurs in it already); "" when it is "".
    const std::string& CachedWWWStreamingAssetPath();

    bool IsLoaded() const override { return state->loadedWWW != nullptr; }
    void Load() override;
    void LoadAsync(LoadCallback callback) override;
    void Unload() override;

    // Load when not loaded; the request, or none.
    std::shared_ptr<Engine::WebRequest> GetWWW();
    // The request at once when loaded, else after LoadAsync (none when it failed). A missing callback is skipped.
    void GetWWWAsync(WWWCallback callback);
    // Why the latest load failed (the request's error), or "".
    const std::string& LastError() const noexcept { return state->lastError; }

private:
    using LoadState = FrameworkData::Detail::StreamingFetch::LoadState;

    std::string name;
    std::string fullPath;
    std::optional<std::string> streamingAssetPath;
    std::optional<std::string> cachedWWWStreamingAssetPath;
    std::shared_ptr<LoadState> state = std::make_shared<LoadState>();
};
