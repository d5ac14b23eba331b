/*
 * Turns image paths into textures along one of two routes, chosen by whether Initialize found an
 * external loader. A synchronous load finishes within the call. An asynchronous one enters a
 * Loading under a Key, and the later report removes it with Take before it touches the texture or
 * runs the callback. Since UnloadTexture and Reset remove entries too, a report that finds none
 * changes no texture and calls nobody. The lock guards only the map; the loader fields are used
 * without it.
 */
#include "framework/data/textures/TextureManager.h"

#include "engine/core/MainThreadDispatcher.h"
#include "engine/net/DownloadHandler.h"
#include "framework/data/assets/AssetStreaming.h"

#include <optional>
#include <span>
#include <utility>

namespace {

constexpr int kStandInSide = 4;
constexpr int kLargestSide = 16384;

bool FitsTexture(int width, int height) {
    // Both limits are inclusive: 16384 x 1 fits, 16385 x 1 and 0 x 1 do not.
    return width >= 1 && width <= kLargestSide && height >= 1 && height <= kLargestSide;
}

// Decodes the request's body into the texture; the reason when it is no picture, else "".
std::string Decode(Engine::Texture2D& texture, const Engine::WebRequest& request, const std::string& imagePath) {
    const auto& bytes = request.downloadHandler().data();
    std::string reason;
    if (texture.LoadImage(std::span<const std::uint8_t>(bytes.data(), bytes.size()), reason)) {
        texture.Apply();
        return "";
    }
    return "'" + imagePath + "' is not a picture: " + reason;
}

std::string NoImage(const std::string& imagePath) {
    return "The texture loader has no image at '" + imagePath + "'.";
}

} // namespace

void TextureManager::RegisterLoader(std::shared_ptr<ITextureLoader> loader) {
    if (loader == nullptr) {
        return;
    }
    // isExistExternalLoader becomes true only in Initialize, so a loader replaced before the first
    // load was never given Init and gets no Deinit.
    if (externalLoader != nullptr && isExistExternalLoader) {
        externalLoader->Deinit();
    }
    externalLoader = std::move(loader);
    isExistExternalLoader = false;
    initialized = false;
}

void TextureManager::Initialize() {
    if (initialized) {
        return;
    }
    // Records which route is in use until the next RegisterLoader or Reset; registering alone does
    // not switch it on.
    isExistExternalLoader = externalLoader != nullptr;
    if (isExistExternalLoader) {
        externalLoader->Init(&TextureManager::OnTextureLoad, &TextureManager::OnTextureFail);
    }
    initialized = true;
}

std::shared_ptr<Engine::Texture2D> TextureManager::LoadTexture(const std::string& imagePath, bool doMipMaps,
                                                               const LoadCallback& callback) {
    // Textures here carry no mip chain: the renderer makes what it needs from the pixels.
    (void)doMipMaps;
    Initialize();
    std::shared_ptr<Engine::Texture2D> texture;
    std::string error;
    if (!isExistExternalLoader) {
        texture = LoadTextureInternal(imagePath, error);
    } else {
        // The size is asked for first because Wrap needs it to create the texture around the
        // handle.
        const TextureInfo info = externalLoader->GetInfo(imagePath);
        if (info.exist) {
            texture = Wrap(info, externalLoader->LoadTexture(imagePath, doMipMaps));
        }
        if (texture == nullptr) {
            error = NoImage(imagePath);
        }
    }
    texture = SetupTexture(std::move(texture));
    if (callback) {
        callback(texture, error);
    }
    return texture;
}

std::shared_ptr<Engine::Texture2D> TextureManager::LoadTextureInternal(const std::string& imagePath,
                                                                       std::string& error) {
    // Created before the fetch, so a failed one still has a texture to return.
    auto texture = std::make_shared<Engine::Texture2D>(kStandInSide, kStandInSide);
    AssetStreaming streaming(imagePath);
    if (const auto request = streaming.GetWWW()) {
        error = Decode(*texture, *request, imagePath);
    } else {
        error = streaming.LastError().empty() ? NoImage(imagePath) : streaming.LastError();
    }
    // Comes after Decode, which reads the request's bytes in place, and after LastError has been
    // read.
    streaming.Unload();
    return texture;
}

std::shared_ptr<Engine::Texture2D> TextureManager::LoadTextureAsync(const std::string& imagePath, bool doMipMaps,
                                                                    int preloadWidth, int preloadHeight,
                                                                    LoadCallback callback) {
    Initialize();
    if (!isExistExternalLoader) {
        return SetupTexture(LoadTextureInternalAsync(imagePath, preloadWidth, preloadHeight, std::move(callback)));
    }
    std::shared_ptr<Engine::Texture2D> texture;
    bool waiting = false;
    const TextureInfo info = externalLoader->GetInfo(imagePath);
    if (info.exist) {
        // Held across the loader's call, so that a report from its thread waits until the load is entered.
        const std::lock_guard<std::mutex> lock(loadingLock);
        const std::uint64_t handle = externalLoader->LoadTextureAsync(imagePath, doMipMaps);
        texture = Wrap(info, handle);
        if (texture != nullptr) {
            // The handle is the id the loader will report: 7 is entered as External 7, and
            // OnTextureLoad(7, pointer) finds it. The callback is copied, not moved, because it is
            // still tested below. Only a weak reference is stored, so a waiting load does not keep
            // its texture alive.
            loadingTextures[Key{Source::External, handle}] = Loading{texture, callback};
            waiting = true;
        }
    }
    texture = SetupTexture(std::move(texture));
    // A load that waits is answered when the loader reports (OnTextureLoad, OnTextureFail).
    if (!waiting && callback) {
        callback(texture, NoImage(imagePath));
    }
    return texture;
}

std::shared_ptr<Engine::Texture2D> TextureManager::LoadTextureInternalAsync(const std::string& imagePath, int width,
                                                                            int height, LoadCallback callback) {
    auto texture = std::make_shared<Engine::Texture2D>(width, height);
    // Engine keys count up from 1 and may equal a loader's id; the Source in Key keeps Engine 1
    // and External 1 apart.
    const std::uint64_t key = nextEngineKey++;
    auto streaming = std::make_shared<AssetStreaming>(imagePath);
    {
        // The load is entered before the request starts, so its completion can find it however
        // early it comes. The lock ends with this block because the completion calls Take, which
        // locks the same non-recursive mutex.
        const std::lock_guard<std::mutex> lock(loadingLock);
        loadingTextures[Key{Source::Engine, key}] = Loading{texture, std::move(callback)};
    }
    // The lambda carries the key instead of the texture, so it does not prolong the texture's
    // life; it does hold streaming, which it needs for LastError and Unload.
    streaming->GetWWWAsync([key, imagePath, streaming](const std::shared_ptr<Engine::WebRequest>& request) {
        // Nothing is taken if the load was forgotten meanwhile. The target is then null, so
        // decoding and callback are skipped, yet the streaming is still unloaded.
        const std::optional<Loading> loading = Take(Key{Source::Engine, key});
        const std::shared_ptr<Engine::Texture2D> target =
            loading.has_value() ? loading->texture.lock() : std::shared_ptr<Engine::Texture2D>();
        std::string error;
        if (request == nullptr) {
            error = streaming->LastError().empty() ? NoImage(imagePath) : streaming->LastError();
        } else if (target != nullptr) {
            error = Decode(*target, *request, imagePath);
        }
        streaming->Unload();
        // A non-null target implies that loading has a value, which makes the access to its
        // callback valid.
        if (target != nullptr && loading->callback) {
            loading->callback(target, error);
        }
    });
    return texture;
}

std::shared_ptr<Engine::Texture2D> TextureManager::SetupTexture(std::shared_ptr<Engine::Texture2D> texture) {
    if (texture == nullptr) {
        texture = std::make_shared<Engine::Texture2D>(kStandInSide, kStandInSide);
    }
    texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
    return texture;
}

std::shared_ptr<Engine::Texture2D> TextureManager::Wrap(const TextureInfo& info, std::uint64_t handle) {
    // The size comes from the loader, so it is checked before a texture is constructed with it.
    // Null makes the callers report a missing image.
    if (handle == 0 || !FitsTexture(info.width, info.height)) {
        return nullptr;
    }
    auto texture = std::make_shared<Engine::Texture2D>(info.width, info.height);
    texture->SetNativeHandle(handle);
    return texture;
}

std::optional<TextureManager::Loading> TextureManager::Take(const Key& key) {
    // Finding and erasing happen under one lock, so of two reports for the same id only one gets
    // the load and its callback runs at most once. The lock is released on return, which lets a
    // callback start or unload a texture without blocking on it.
    const std::lock_guard<std::mutex> lock(loadingLock);
    const auto found = loadingTextures.find(key);
    if (found == loadingTextures.end()) {
        return std::nullopt;
    }
    Loading loading = std::move(found->second);
    loadingTextures.erase(found);
    return loading;
}

void TextureManager::OnMainThread(std::function<void()> work) {
    Engine::MainThreadDispatcher* dispatcher = Engine::MainThreadDispatcher::Instance();
    if (dispatcher == nullptr || dispatcher->IsMainThread()) {
        // Without a dispatcher no engine runs whose main thread could be waited for.
        work();
    } else {
        dispatcher->Post(std::move(work));
    }
}

void TextureManager::OnTextureLoad(std::uint64_t textureID, std::uint64_t newTexturePointer) {
    // Returns before Take, so the load stays in the map and a later report with the same id can
    // still end it.
    if (newTexturePointer == 0) {
        return;
    }
    std::optional<Loading> loading = Take(Key{Source::External, textureID});
    if (!loading.has_value()) {
        return;
    }
    // The weak reference is locked inside the posted work, not on the reporting thread. A texture
    // freed before the work runs gets neither handle nor callback, and the reporting thread never
    // holds what might be its last reference.
    OnMainThread([loading = std::move(*loading), newTexturePointer] {
        if (const auto texture = loading.texture.lock()) {
            texture->SetNativeHandle(newTexturePointer);
            texture->Apply();
            if (loading.callback) {
                loading.callback(texture, "");
            }
        }
    });
}

void TextureManager::OnTextureFail(std::uint64_t textureID, std::uint64_t newTexturePointer) {
    (void)newTexturePointer;
    std::optional<Loading> loading = Take(Key{Source::External, textureID});
    if (!loading.has_value()) {
        return;
    }
    OnMainThread([loading = std::move(*loading)] {
        // The texture keeps its placeholder content; only the callback learns of the failure.
        if (const auto texture = loading.texture.lock(); texture != nullptr && loading.callback) {
            loading.callback(texture, "The texture loader failed to load the image.");
        }
    });
}

void TextureManager::UnloadTexture(std::shared_ptr<Engine::Texture2D>& texture) {
    if (texture == nullptr) {
        return;
    }
    {
        // The map is keyed by id, so finding a texture takes a full scan. An expired entry locks
        // to null and cannot match, because the texture here is not null.
        const std::lock_guard<std::mutex> lock(loadingLock);
        for (auto it = loadingTextures.begin(); it != loadingTextures.end();) {
            it = it->second.texture.lock() == texture ? loadingTextures.erase(it) : std::next(it);
        }
    }
    // A handle of 0 means there is nothing native to give back. This must precede the reset, which
    // drops the pointer it reads.
    if (isExistExternalLoader && texture->nativeHandle() != 0) {
        externalLoader->ReleaseTexture(texture->nativeHandle());
    }
    texture.reset();
}

std::size_t TextureManager::LoadingCount() {
    const std::lock_guard<std::mutex> lock(loadingLock);
    // Includes loads whose texture has already died, as their entries stay until a report or Reset
    // removes them.
    return loadingTextures.size();
}

void TextureManager::Reset() {
    const std::lock_guard<std::mutex> lock(loadingLock);
    // nextEngineKey is not rewound, so an engine load still running from before cannot take the
    // entry of a load started afterwards.
    loadingTextures.clear();
    externalLoader.reset();
    isExistExternalLoader = false;
    initialized = false;
}
