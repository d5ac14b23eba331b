#pragma once
// ITextureLoader: the contract of an external image decoder (a native one) that TextureManager asks for textures
// instead of decoding files itself. Handles are native values: a texture id (the key of an asynchronous load) and
// texture pointers.
//
// Thread: the TextureManager calls the loader on the main thread; the loader may call its load and fail callbacks
// from any thread.

#include <cstdint>
#include <functional>
#include <string>

// What an external loader knows of an image file.
struct TextureInfo {
    bool exist = false;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

class ITextureLoader {
public:
    // (texture id, new texture pointer).
    using Callback = std::function<void(std::uint64_t textureId, std::uint64_t newTexturePointer)>;

    virtual ~ITextureLoader() = default;

    virtual void Init(Callback loadCallback, Callback failCallback) = 0;
    virtual TextureInfo GetInfo(const std::string& imagePath) = 0;
    // A native texture handle, 0 for failure.
    virtual std::uint64_t LoadTexture(const std::string& imagePath, bool makeMipmaps) = 0;
    // A native texture id, 0 for failure; the pixels arrive later through the load callback with this id, which
    // the loader calls after this call has returned (from any thread).
    virtual std::uint64_t LoadTextureAsync(const std::string& imagePath, bool makeMipmaps) = 0;
    virtual void ReleaseTexture(std::uint64_t texturePointer) = 0;
    virtual void Deinit() = 0;

protected:
    ITextureLoader() = default;
    ITextureLoader(const ITextureLoader&) = default;
    ITextureLoader& operator=(const ITextureLoader&) = default;
};
