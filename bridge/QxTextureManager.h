#pragma once
// QxTextureManager: the hook for a native image decoder, which this build does not have. Its loader,
// QxTextureManager::QxTextureLoader, has the operations of the texture loader's external-loader contract (in slot
// order Init, GetInfo, LoadTexture, LoadTextureAsync, ReleaseTexture, Deinit) and finds nothing: every file is
// reported missing, every load gives the null handle. RuntimeInitialize is empty, so nothing ever registers the
// loader, and textures come from the engine's own loading.
//
// The loader stands on its own here, with the contract's TextureInfo record beside it, until the framework's
// texture loader declares the contract; it then implements that contract unchanged.
//
// Thread safety: the loader's callbacks are guarded and may be reported from any thread.

#include "runtime/Delegate.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <mutex>
#include <string>

class QxTextureManager final {
public:
    // A native handle (a texture id or a texture pointer); 0 is none.
    using NativeHandle = std::intptr_t;
    // A report of the native loader: the texture id and the new texture pointer.
    using TextureCallback = Runtime::Delegate<void(NativeHandle textureID, NativeHandle newTexturePointer)>;

    // What a native loader tells of an image file.
    struct TextureInfo {
        bool exist = false;
        std::int32_t width = 0;
        std::int32_t height = 0;
    };

    class QxTextureLoader {
    public:
        QxTextureLoader() = default;
        QxTextureLoader(const QxTextureLoader&) = delete;
        QxTextureLoader& operator=(const QxTextureLoader&) = delete;
        virtual ~QxTextureLoader() = default;

        // Keeps both callbacks.
        virtual void Init(TextureCallback load, TextureCallback fail);
        // Every file is missing here: exist false, 0 × 0.
        virtual TextureInfo GetInfo(const std::string& path);
        virtual NativeHandle LoadTexture(const std::string& path, bool doMipMaps);
        virtual NativeHandle LoadTextureAsync(const std::string& path, bool doMipMaps);
        virtual void ReleaseTexture(NativeHandle handle);
        // Forgets both callbacks.
        virtual void Deinit();

        // The native side's reports: each runs its kept callback, when one is kept.
        void OnTextureLoad(NativeHandle textureID, NativeHandle newTexturePointer);
        void OnTextureFail(NativeHandle textureID, NativeHandle newTexturePointer);

    private:
        // Runs the kept callback, outside the lock, when one is kept.
        void Relay(TextureCallback QxTextureLoader::*callback, NativeHandle textureID, NativeHandle newTexturePointer);

        std::mutex mutex_;
        TextureCallback callbackTextureLoad;
        TextureCallback callbackTextureFail;
    };

    QxTextureManager() = delete;

    // Registers nothing: this build has no native decoder.
    static void RuntimeInitialize() {}
};
BRINDLE_TYPE(QxTextureManager, "", "QxTextureManager");
