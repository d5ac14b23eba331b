/*
 * Turns an asset id or a project path into something loadable and keeps the result. Path texts are
 * derived lazily in a chain: the id gives the full path, and that gives the name, the resource
 * path and the streaming path, from which the request address is made. Which of the two folder
 * paths is non-empty decides how Load and LoadAsync fetch. What they fetch lands in a shared
 * LoadState, which the getters read and Unload clears; callbacks of running loads hold that state
 * instead of the link.
 */
#include "framework/data/assets/AssetLink.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/files/Path.h"
#include "engine/files/Paths.h"
#include "framework/data/assets/AsyncOperationExtension.h"
#include "framework/data/assets/GUIDMapper.h"
#include "framework/data/assets/PathUtils.h"
#include "runtime/Errors.h"

#include <string_view>
#include <utility>

namespace {

// The part of the path after the first occurrence of the folder, or nothing.
std::optional<std::string> After(const std::string& path, std::string_view folder) {
    // For "Assets/Sounds/Resources/Music/theme.ogg" and "Resources/" the match is at 14, the
    // folder has 10 characters, and the text from 24 on is "Music/theme.ogg". With the folder
    // twice in the path, the later one stays in the result.
    const std::size_t at = path.find(folder);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    return path.substr(at + folder.size());
}

bool IsLive(const std::shared_ptr<Engine::Object>& asset) {
    // An asset can be marked for destruction while shared pointers still hold it, so a non-null
    // pointer alone does not prove it usable.
    return asset != nullptr && !asset->IsDestroying();
}

// A copy in the scene of a live template; nullptr for nothing.
Engine::GameObject* CopyIntoScene(const std::shared_ptr<Engine::Object>& asset) {
    if (!IsLive(asset)) {
        return nullptr;
    }
    // The cast tells templates from other assets; the null case was answered above, so a failed
    // cast here means a live asset of another kind.
    const auto original = std::dynamic_pointer_cast<Engine::Template>(asset);
    if (original == nullptr) {
        throw Runtime::NotSupportedError("Only templates are copied into the scene; '" + asset->name() + "' is a " +
                                         asset->GetType().FullName() + ".");
    }
    return Engine::Instantiate(original);
}

} // namespace

// The state is left out of the list on purpose: its default initializer gives the copy a fresh,
// unloaded LoadState, so unloading one link does not clear the other. Path texts already derived
// are carried over.
AssetLink::AssetLink(const AssetLink& other)
    : Asset(other), assetGUID(other.assetGUID), fullPath(other.fullPath), resourcePath(other.resourcePath),
      name(other.name), streamingAssetPath(other.streamingAssetPath),
      cachedWWWStreamingAssetPath(other.cachedWWWStreamingAssetPath) {}

AssetLink& AssetLink::operator=(const AssetLink& other) {
    // Without this test, assigning a link to itself would replace its state and drop what it had
    // loaded.
    if (this != &other) {
        AssetLink copy(other);
        assetGUID = std::move(copy.assetGUID);
        fullPath = std::move(copy.fullPath);
        resourcePath = std::move(copy.resourcePath);
        name = std::move(copy.name);
        streamingAssetPath = std::move(copy.streamingAssetPath);
        cachedWWWStreamingAssetPath = std::move(copy.cachedWWWStreamingAssetPath);
        // A new state object instead of a cleared one: a load still running for the old asset
        // writes into the old state and cannot fill this link with the wrong asset.
        state = std::make_shared<LoadState>();
    }
    return *this;
}

void AssetLink::SetAssetGUID(std::string guid) {
    assetGUID = std::move(guid);
    // Every derived text hangs on the id, so all are dropped together. This also discards a path
    // given to the constructor, and from then on the mapper decides.
    fullPath.reset();
    resourcePath.reset();
    name.reset();
    streamingAssetPath.reset();
    cachedWWWStreamingAssetPath.reset();
}

const std::string& AssetLink::FullPath() {
    if (!fullPath.has_value()) {
        // Asked at most once per id, even when the answer is empty, because an empty string still
        // counts as a value in the optional.
        fullPath = GUIDMapper::GUIDToAssetPath(assetGUID);
    }
    return *fullPath;
}

const std::string& AssetLink::Name() {
    if (!name.has_value()) {
        // "Assets/Sounds/Resources/Music/theme.ogg" loses its extension first and is then cut
        // after the last slash, giving "theme"; a path without a slash is used whole.
        const std::string withoutExtension = PathUtils::RemovePathExtension(FullPath());
        const std::size_t slash = withoutExtension.find_last_of('/');
        name = slash == std::string::npos ? withoutExtension : withoutExtension.substr(slash + 1);
    }
    return *name;
}

const std::string& AssetLink::ResourcePath() {
    if (!resourcePath.has_value()) {
        const std::optional<std::string> below = After(FullPath(), RESOURCE_FOLDER);
        // The empty string marks "not a resource", which is what IsResource tests.
        resourcePath = below.has_value() ? PathUtils::RemovePathExtension(*below) : std::string();
    }
    return *resourcePath;
}

const std::string& AssetLink::StreamingAssetPath() {
    if (!streamingAssetPath.has_value()) {
        const std::optional<std::string> below = After(FullPath(), STREAMING_ASSETS_FOLDER);
        streamingAssetPath = below.has_value()
                                 ? PathUtils::AppendPathComponent(Engine::Paths::streamingAssetsPath(), *below)
                                 : std::string();
    }
    return *streamingAssetPath;
}

const std::string& AssetLink::CachedWWWStreamingAssetPath() {
    if (!cachedWWWStreamingAssetPath.has_value()) {
        cachedWWWStreamingAssetPath = FrameworkData::Detail::StreamingFetch::WwwUrl(StreamingAssetPath());
    }
    return *cachedWWWStreamingAssetPath;
}

bool AssetLink::IsLoaded() const {
    // An asset that is being destroyed counts as not loaded, so the next Load fetches it again.
    return IsLive(state->loadedAsset) || state->loadedWWW != nullptr;
}

void AssetLink::Load() {
    if (IsLoaded()) {
        return;
    }
    // The resource test comes first, so a path that yields both a resource path and a streaming
    // path is loaded as a resource.
    if (IsResource()) {
        state->loadedWWW.reset();
        state->loadedAsset = Engine::Resources::Load<Engine::Object>(ResourcePath());
    } else if (IsStreamingAsset()) {
        FrameworkData::Detail::StreamingFetch::LoadNow(*state, CachedWWWStreamingAssetPath());
    }
}

void AssetLink::LoadAsync(LoadCallback callback) {
    if (IsLoaded()) {
        // The callback is not called here; AnswerWhenLoaded checks IsLoaded before it comes this
        // way, so the Get...Async forms still answer.
        return;
    }
    if (IsResource()) {
        state->loadedWWW.reset();
        auto request = Engine::Resources::LoadAsync<Engine::Object>(ResourcePath());
        // The lambda holds the state and the request but not this link, so both last until the
        // routine ends. The asset is stored before the callback runs, because the callback reads
        // it from the state.
        AsyncOperationExtension::StartRoutine(request, [kept = state, request, callback = std::move(callback)] {
            kept->loadedAsset = request->asset();
            if (callback) {
                callback();
            }
        });
    } else if (IsStreamingAsset()) {
        FrameworkData::Detail::StreamingFetch::LoadLater(state, CachedWWWStreamingAssetPath(), std::move(callback));
    } else if (callback) {
        callback();
    }
}

void AssetLink::Unload() {
    if (!IsLoaded()) {
        return;
    }
    // The asset and the request are released separately, since either may be the one held; the
    // pointers are cleared only afterwards, which makes a second Unload return early.
    if (state->loadedAsset != nullptr) {
        Engine::Resources::UnloadAsset(state->loadedAsset);
    }
    if (state->loadedWWW != nullptr) {
        state->loadedWWW->Dispose();
    }
    state->loadedAsset.reset();
    state->loadedWWW.reset();
}

std::shared_ptr<Engine::Object> AssetLink::GetAsset() {
    if (!IsLoaded()) {
        Load();
    }
    // A loaded streaming link holds a request and no asset, so it gives nullptr here.
    return IsLive(state->loadedAsset) ? state->loadedAsset : nullptr;
}

Engine::GameObject* AssetLink::GetInstance() {
    return CopyIntoScene(GetAsset());
}

std::shared_ptr<Engine::WebRequest> AssetLink::GetWWW() {
    if (!IsLoaded()) {
        Load();
    }
    return state->loadedWWW;
}

void AssetLink::GetAssetAsync(AssetCallback callback) {
    // The first lambda may use this because it runs before the call returns; the second runs after
    // a load and therefore reads only the shared state.
    AnswerWhenLoaded(
        std::move(callback), [this] { return GetAsset(); },
        [kept = state] { return IsLive(kept->loadedAsset) ? kept->loadedAsset : nullptr; });
}

void AssetLink::GetInstanceAsync(InstanceCallback callback) {
    AnswerWhenLoaded(
        std::move(callback), [this] { return GetInstance(); },
        [kept = state] { return CopyIntoScene(kept->loadedAsset); });
}

void AssetLink::GetWWWAsync(WWWCallback callback) {
    AnswerWhenLoaded(
        std::move(callback), [this] { return GetWWW(); }, [kept = state] { return kept->loadedWWW; });
}
