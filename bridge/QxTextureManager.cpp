#include "bridge/QxTextureManager.h"

#include <utility>

void QxTextureManager::QxTextureLoader::Init(TextureCallback load, TextureCallback fail) {
    const std::lock_guard lock(mutex_);
    callbackTextureLoad = std::move(load);
    callbackTextureFail = std::move(fail);
}

QxTextureManager::TextureInfo QxTextureManager::QxTextureLoader::GetInfo(const std::string& /*path*/) {
    return TextureInfo{false, 0, 0};
}

QxTextureManager::NativeHandle QxTextureManager::QxTextureLoader::LoadTexture(const std::string& /*path*/,
                                                                              bool /*doMipMaps*/) {
    return 0;
}

QxTextureManager::NativeHandle QxTextureManager::QxTextureLoader::LoadTextureAsync(const std::string& /*path*/,
                                                                                   bool /*doMipMaps*/) {
    return 0;
}

void QxTextureManager::QxTextureLoader::ReleaseTexture(NativeHandle /*handle*/) {}

void QxTextureManager::QxTextureLoader::Deinit() {
    const std::lock_guard lock(mutex_);
    callbackTextureLoad = nullptr;
    callbackTextureFail = nullptr;
}

void QxTextureManager::QxTextureLoader::Relay(TextureCallback QxTextureLoader::*callback, NativeHandle textureID,
                                              NativeHandle newTexturePointer) {
    TextureCallback kept;
    {
        const std::lock_guard lock(mutex_);
        kept = this->*callback;
    }
    if (!kept.IsEmpty()) {
        kept(textureID, newTexturePointer);
    }
}

void QxTextureManager::QxTextureLoader::OnTextureLoad(NativeHandle textureID, NativeHandle newTexturePointer) {
    Relay(&QxTextureLoader::callbackTextureLoad, textureID, newTexturePointer);
}

void QxTextureManager::QxTextureLoader::OnTextureFail(NativeHandle textureID, NativeHandle newTexturePointer) {
    Relay(&QxTextureLoader::callbackTextureFail, textureID, newTexturePointer);
}
