/*
 * Fetches a single file by path through a web request and holds that request until it is unloaded.
 * The given path is turned into a streaming path and then a request address, each worked out once,
 * and StreamingFetch does the loading into a shared state. A running load keeps that state alive
 * on its own, so its callback does not need this object.
 */
#include "framework/data/assets/AssetStreaming.h"

#include "engine/files/Path.h"
#include "engine/files/Paths.h"
#include "framework/data/assets/PathUtils.h"

#include <utility>

AssetStreaming::AssetStreaming(const std::string& path) {
    if (!path.empty()) {
        name = Engine::Path::GetFileNameWithoutExtension(path);
        fullPath = path;
    }
}

const std::string& AssetStreaming::StreamingAssetPath() {
    if (!streamingAssetPath.has_value()) {
        // "Assets/StreamingAssets/voice/a.caf" matches at 7 and the folder has 16 characters, so
        // "voice/a.caf" from 23 on is joined to the directory. Unlike in AssetLink, a path without
        // the folder is kept whole, not made empty.
        const std::size_t at = fullPath.find(STREAMING_ASSETS_FOLDER);
        streamingAssetPath =
            at == std::string::npos
                ? fullPath
                : PathUtils::AppendPathComponent(
                      Engine::Paths::streamingAssetsPath(),
                      std::string_view(fullPath).substr(at + std::string_view(STREAMING_ASSETS_FOLDER).size()));
    }
    return *streamingAssetPath;
}

const std::string& AssetStreaming::CachedWWWStreamingAssetPath() {
    if (!cachedWWWStreamingAssetPath.has_value()) {
        cachedWWWStreamingAssetPath = FrameworkData::Detail::StreamingFetch::WwwUrl(StreamingAssetPath());
    }
    return *cachedWWWStreamingAssetPath;
}

void AssetStreaming::Load() {
    // An empty path has nothing to fetch, so the loader stays unloaded and GetWWW returns null.
    if (IsLoaded() || fullPath.empty()) {
        return;
    }
    FrameworkData::Detail::StreamingFetch::LoadNow(*state, CachedWWWStreamingAssetPath());
}

void AssetStreaming::LoadAsync(LoadCallback callback) {
    if (IsLoaded()) {
        return;
    }
    // Answers at once, so GetWWWAsync on an empty path still calls its caller back, with a null
    // request.
    if (fullPath.empty()) {
        if (callback) {
            callback();
        }
        return;
    }
    FrameworkData::Detail::StreamingFetch::LoadLater(state, CachedWWWStreamingAssetPath(), std::move(callback));
}

void AssetStreaming::Unload() {
    if (!IsLoaded()) {
        return;
    }
    // The request is shared with those who got it from GetWWW, so disposing it ends its use for
    // them too, while the reset only drops this loader's share.
    state->loadedWWW->Dispose();
    state->loadedWWW.reset();
}

std::shared_ptr<Engine::WebRequest> AssetStreaming::GetWWW() {
    if (!IsLoaded()) {
        Load();
    }
    return state->loadedWWW;
}

void AssetStreaming::GetWWWAsync(WWWCallback callback) {
    AnswerWhenLoaded(
        std::move(callback), [this] { return GetWWW(); }, [kept = state] { return kept->loadedWWW; });
}
