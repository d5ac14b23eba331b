/*
 * Keeps a pair of load and fail callbacks for a texture loader that decodes nothing itself:
 * queries and loads answer with fixed empty results. Init and Deinit set and clear the pair under
 * one mutex, and the two report methods go through Relay, which picks the callback by member
 * pointer.
 */
#include "bridge/QxTextureManager.h"

#include <utility>

void QxTextureManager::QxTextureLoader::Init(Callback loadCallback, Callback failCallback) {
    const std::lock_guard lock(mutex_);
    callbackTextureLoad = std::move(loadCallback);
    callbackTextureFail = std::move(failCallback);
}

TextureInfo QxTextureManager::QxTextureLoader::GetInfo(const std::string& /*imagePath*/) {
    return TextureInfo{false, 0, 0};
}

std::uint64_t QxTextureManager::QxTextureLoader::LoadTexture(const std::string& /*imagePath*/, bool /*makeMipmaps*/) {
    return 0;
}

std::uint64_t QxTextureManager::QxTextureLoader::LoadTextureAsync(const std::string& /*imagePath*/,
                                                                  bool /*makeMipmaps*/) {
    return 0;
}

void QxTextureManager::QxTextureLoader::ReleaseTexture(std::uint64_t /*texturePointer*/) {}

void QxTextureManager::QxTextureLoader::Deinit() {
    const std::lock_guard lock(mutex_);
    callbackTextureLoad = nullptr;
    callbackTextureFail = nullptr;
}

void QxTextureManager::QxTextureLoader::Relay(Callback QxTextureLoader::*callback, std::uint64_t textureId,
                                              std::uint64_t newTexturePointer) {
    // The copy lets the callback run with the mutex free, so it may call Init or Deinit without
    // deadlocking on this non-recursive lock. A Deinit that comes after the copy does not stop
    // that call.
    Callback kept;
    {
        const std::lock_guard lock(mutex_);
        kept = this->*callback;
    }
    if (kept) {
        kept(textureId, newTexturePointer);
    }
}

void QxTextureManager::QxTextureLoader::OnTextureLoad(std::uint64_t textureId, std::uint64_t newTexturePointer) {
    Relay(&QxTextureLoader::callbackTextureLoad, textureId, newTexturePointer);
}

void QxTextureManager::QxTextureLoader::OnTextureFail(std::uint64_t textureId, std::uint64_t newTexturePointer) {
    Relay(&QxTextureLoader::callbackTextureFail, textureId, newTexturePointer);
}
