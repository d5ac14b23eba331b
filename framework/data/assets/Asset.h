#pragma once
// Asset: the base of the framework's loadable asset handles (AssetLink, AssetStreaming): load now or later,
// unload, and dispose (which unloads).
//
// Thread: the main thread only.

#include "runtime/IDisposable.h"

#include <functional>

class Asset : public Runtime::IDisposable {
public:
    using LoadCallback = std::function<void()>;

    ~Asset() override = default;

    // Unloads.
    void Dispose() override { Unload(); }
    virtual bool IsLoaded() const = 0;
    virtual void Load() = 0;
    virtual void LoadAsync(LoadCallback callback) = 0;
    virtual void Unload() = 0;
    // The same object: a handle is not copied.
    virtual Asset& Copy() { return *this; }

protected:
    Asset() = default;
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;
};
