#pragma once
// QxTextureManager: the hook for a native image decoder, which this build does not have. Its loader,
// QxTextureManager::QxTextureLoader, implements the texture loader's external-loader contract (ITextureLoader,
// framework/data/textures) and finds nothing: every file is reported missing and every load gives the null
// handle. RuntimeInitialize is empty, so nothing registers the loader with TextureManager, and textures come
// from the engine's own loading.
//
// Thread safety: the loader's callbacks are guarded and may be reported from any thread.

#include "framework/data/textures/ITextureLoader.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <mutex>
#include <string>

class QxTextureManager final {
public:
    class QxTextureLoader final : public ITextureLoader {
    public:
        // Keeps both callbacks.
        void Init(Callback loadCallback, Callback failCallback) override;
        // Every file is missing here: exist false, 0 × 0.
        TextureInfo GetInfo(const std::string& imagePath) override;
        std::uint64_t LoadTexture(const std::string& imagePath, bool makeMipmaps) override;
        std::uint64_t LoadTextureAsync(const std::string& imagePath, bool makeMipmaps) override;
        void ReleaseTexture(std::uint64_t texturePointer) override;
        // Forgets both callbacks.
        void Deinit() override;

        // The native side's reports: each runs its kept callback, when one is kept.
        void OnTextureLoad(std::uint64_t textureId, std::uint64_t newTexturePointer);
        void OnTextureFail(std::uint64_t textureId, std::uint64_t newTexturePointer);

    private:
        // Runs the kept callback, outside the lock, when one is kept.
        void Relay(Callback QxTextureLoader::*callback, std::uint64_t textureId, std::uint64_t newTexturePointer);

        std::mutex mutex_;
        Callback callbackTextureLoad;
        Callback callbackTextureFail;
    };

    QxTextureManager() = delete;

    // Registers nothing: this build has no native decoder.
    static void RuntimeInitialize() {}
};
BRINDLE_TYPE(QxTextureManager, "", "QxTextureManager");
