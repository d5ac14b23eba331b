#pragma once
// Asset: the base of the framework's loadable asset handles (AssetLink, AssetStreaming): load now or later,
// unload, and dispose (which unloads).
//
// Thread: the main thread only.

#include "runtime/IDisposable.h"

#include <functional>
#include <utility>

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
    // The Get...Async pattern: the callback gets now() at once when loaded, else later() once LoadAsync is over
    // (later must not refer to the asset object, which may be gone by then). A missing callback is skipped.
    template <class Value, class Now, class Later>
    void AnswerWhenLoaded(std::function<void(Value)> callback, const Now& now, Later later) {
        if (!callback) {
            return;
        }
        if (IsLoaded()) {
            callback(now());
            return;
        }
        LoadAsync([callback = std::move(callback), later = std::move(later)] { callback(later()); });
    }

    Asset() = default;
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;
};
