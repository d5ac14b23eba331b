#pragma once
// AssetLink: a serializable link to an asset by its asset id (assetGUID, the only stored field), resolved through
// the asset-id map (GUIDMapper) to a project path such as "Assets/Sounds/Resources/Music/theme.ogg". A path under
// "Resources/" makes a resource link, loaded from the engine's resources by its resource path ("Music/theme");
// a path under "StreamingAssets/" makes a streaming link, fetched from the streaming-assets directory by a web
// request ("jar:file://<streaming assets>/voice/a.caf"); any other path, and an id the map lacks, link nothing.
//
// Every path derivation is computed on first use and kept, an empty result included.
//
// Loading. Load fetches at once (a streaming file blocks the calling thread until it is read); LoadAsync starts
// the load and calls back when it is over, in a later frame (a streaming file once its request is
// done), and does nothing when the link is loaded already. A link that is neither kind calls its callback at once,
// unloaded, so that a caller waiting for it is always answered; the Get...Async forms then answer none. A failed
// streaming load logs "AssetLink Error WWW :: <error>" and leaves the link unloaded. Unload (and Dispose) lets go
// of what was loaded. An asynchronous load keeps its own share of the link's state, so the link may go away while
// it runs.
//
// Thread: the main thread only; the asynchronous forms need a running Loop.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/net/WebRequest.h"
#include "framework/data/assets/Asset.h"
#include "framework/data/assets/detail/StreamingFetch.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class AssetLink : public Asset {
public:
    static constexpr const char* RESOURCE_FOLDER = "Resources/";
    static constexpr const char* STREAMING_ASSETS_FOLDER = "StreamingAssets/";

    using AssetCallback = std::function<void(const std::shared_ptr<Engine::Object>&)>;
    using InstanceCallback = std::function<void(Engine::GameObject*)>;
    using WWWCallback = std::function<void(const std::shared_ptr<Engine::WebRequest>&)>;

    AssetLink() = default;
    // A link to a project path, bypassing the asset-id map.
    explicit AssetLink(std::string path) : fullPath(std::move(path)) {}
    // Copies link to the same asset; each copy loads on its own.
    AssetLink(const AssetLink& other);
    AssetLink& operator=(const AssetLink& other);
    ~AssetLink() override = default;

    const std::string& AssetGUID() const noexcept { return assetGUID; }
    void SetAssetGUID(std::string guid);

    // GUIDMapper::GUIDToAssetPath(assetGUID), unless the link was made from a path.
    const std::string& FullPath();
    bool IsAssetExists() { return !FullPath().empty(); }
    // The file name of FullPath without its extension.
    const std::string& Name();
    // The part of FullPath after the first "Resources/", without its extension; "" when there is none.
    const std::string& ResourcePath();
    // The part of FullPath after the first "StreamingAssets/" joined to the streaming-assets directory; "" when
    // there is none.
    const std::string& StreamingAssetPath();
    // "jar:" and "file://" in front of StreamingAssetPath (each unless it occurs in it already); "" when it is "".
    const std::string& CachedWWWStreamingAssetPath();
    bool IsResource() { return !ResourcePath().empty(); }
    bool IsStreamingAsset() { return !StreamingAssetPath().empty(); }

    // A live loaded asset, or a streaming request, is held.
    bool IsLoaded() const override;
    void Load() override;
    void LoadAsync(LoadCallback callback) override;
    void Unload() override;

    // Load when not loaded; the asset, or none.
    std::shared_ptr<Engine::Object> GetAsset();
    // A new copy in the scene of the loaded template, or nullptr when nothing is loaded. Only templates are
    // copied into the scene: another kind of asset is Runtime::NotSupportedError.
    Engine::GameObject* GetInstance();
    // The streaming request, or none.
    std::shared_ptr<Engine::WebRequest> GetWWW();
    // The value of the synchronous form at once when loaded, else after LoadAsync (none when it failed). A missing
    // callback is skipped.
    void GetAssetAsync(AssetCallback callback);
    void GetInstanceAsync(InstanceCallback callback);
    void GetWWWAsync(WWWCallback callback);

private:
    using LoadState = FrameworkData::Detail::StreamingFetch::LoadState;

    std::string assetGUID;
    std::optional<std::string> fullPath;
    std::optional<std::string> resourcePath;
    std::optional<std::string> name;
    std::optional<std::string> streamingAssetPath;
    std::optional<std::string> cachedWWWStreamingAssetPath;
    // loadedAsset and loadedWWW.
    std::shared_ptr<LoadState> state = std::make_shared<LoadState>();

    BRINDLE_FIELDS(AssetLink, BRINDLE_FIELD(assetGUID, Private, SerializedPrivate, JsonNamed))
};
BRINDLE_TYPE(AssetLink, "", "AssetLink");
