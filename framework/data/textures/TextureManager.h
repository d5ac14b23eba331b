#pragma once
// TextureManager: image files made into textures. By default a file is fetched through AssetStreaming (a path
// under "StreamingAssets/" from the streaming-assets directory, any other path or file:// URL as it is) and its
// PNG decoded; when an external loader is registered (ITextureLoader), that loader reports the size and a native
// handle instead, and the texture wraps the handle.
//
// Every texture returned has 8-bit RGBA pixels and wrap mode Clamp. It is not in the resources' cache, so the
// sweep of unused assets never takes it; it lives as long as its holders (shared ownership).
//
// Failures keep the game going with a stand-in: a file that cannot be fetched or decoded leaves the black
// placeholder (4 x 4 for a synchronous load, the preload size for an asynchronous one), and an external loader that
// has no image gives a new 4 x 4 texture. The reason goes to the load's callback (its error text; "" on success),
// so a caller that needs the picture can tell the stand-in from it.
//
// Asynchronous loads return the placeholder at once and fill it in later. The textures still waiting are kept, by
// weak reference, in a map under its own lock, because an external loader reports from its own thread. A texture
// is only ever touched on the main thread: a report from another thread is handed to the main thread
// (Engine::MainThreadDispatcher) before the texture changes or the callback runs. An engine-path load completes in
// a frame's routines phase.
//
// UnloadTexture ends a texture's use: it forgets a load still waiting for it, asks an external loader to release
// the native handle, and lets go of the caller's reference, so the texture is freed once nothing else holds it
// (a material it was given to, for instance).
//
// Thread: the main thread, but for the external loader's callbacks (any thread).

#include "engine/assets/Texture2D.h"
#include "framework/data/textures/ITextureLoader.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

class TextureManager {
public:
    using TextureInfo = ::TextureInfo;
    // Called once when a load is over: the texture and "" on success, else the reason the stand-in was kept.
    using LoadCallback =
        std::function<void(const std::shared_ptr<Engine::Texture2D>& texture, const std::string& error)>;

    // Replaces the external loader (its predecessor is de-initialised); the next load initialises the new one. A
    // missing loader is ignored.
    static void RegisterLoader(std::shared_ptr<ITextureLoader> loader);

    // The texture of the file, never null; the callback runs before the return.
    static std::shared_ptr<Engine::Texture2D> LoadTexture(const std::string& imagePath, bool doMipMaps,
                                                          const LoadCallback& callback = {});
    // A placeholder of the preload size at once (a 4 x 4 texture when an external loader has no image); the pixels,
    // and the callback, come later on the main thread. Needs a running Loop. Preload sizes outside 1 .. 16384 are
    // Runtime::ArgumentOutOfRangeError.
    static std::shared_ptr<Engine::Texture2D> LoadTextureAsync(const std::string& imagePath, bool doMipMaps,
                                                               int preloadWidth, int preloadHeight,
                                                               LoadCallback callback = {});
    // Ends the texture's use (see the header) and resets the caller's reference. Nothing for a missing texture.
    static void UnloadTexture(std::shared_ptr<Engine::Texture2D>& texture);

    // The loads still waiting for their pixels.
    static std::size_t LoadingCount();
    // Forgets the loader (without de-initialising it) and every waiting load (tests).
    static void Reset();

    // The external loader's reports (any thread).
    static void OnTextureLoad(std::uint64_t textureID, std::uint64_t newTexturePointer);
    static void OnTextureFail(std::uint64_t textureID, std::uint64_t newTexturePointer);

private:
    enum class Source { Engine, External };
    struct Key {
        Source source;
        std::uint64_t id;
        friend bool operator<(const Key& a, const Key& b) noexcept {
            return a.source != b.source ? a.source < b.source : a.id < b.id;
        }
    };
    struct Loading {
        std::weak_ptr<Engine::Texture2D> texture;
        LoadCallback callback;
    };

    static void Initialize();
    static std::shared_ptr<Engine::Texture2D> LoadTextureInternal(const std::string& imagePath, std::string& error);
    static std::shared_ptr<Engine::Texture2D> LoadTextureInternalAsync(const std::string& imagePath, int width,
                                                                       int height, LoadCallback callback);
    static std::shared_ptr<Engine::Texture2D> SetupTexture(std::shared_ptr<Engine::Texture2D> texture);
    // A texture of the external loader's size over its handle, or nullptr for a size no texture can have.
    static std::shared_ptr<Engine::Texture2D> Wrap(const TextureInfo& info, std::uint64_t handle);
    // Takes the waiting load out of the map (under the lock); nothing when it is not there.
    static std::optional<Loading> Take(const Key& key);
    // Runs `work` on the main thread: at once when called there, else at the dispatcher's next drain.
    static void OnMainThread(std::function<void()> work);

    static inline bool initialized = false;
    static inline bool isExistExternalLoader = false;
    static inline std::shared_ptr<ITextureLoader> externalLoader;
    static inline std::mutex loadingLock;
    static inline std::map<Key, Loading> loadingTextures;
    static inline std::uint64_t nextEngineKey = 1;
};
