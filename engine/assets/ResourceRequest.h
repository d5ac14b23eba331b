#pragma once
// ResourceRequest: an asynchronous load by resource path (Resources::LoadAsync). It completes in a later
// frame, never inside the call that started it: the frame loop finishes pending requests in its
// main-thread-dispatch phase, before Update, so a routine that waits for isDone resumes in that same frame.
// asset() is the loaded asset, or nullptr when there is none of the requested type (errors are logged as by
// Resources::Load).
//
// Thread: the main thread only.

#include "engine/core/Object.h"

#include <memory>

namespace Engine {

class ResourceRequest {
public:
    bool isDone() const noexcept { return done_; }
    // 0 until done, then 1.
    float progress() const noexcept { return done_ ? 1.0F : 0.0F; }
    const std::shared_ptr<Object>& asset() const noexcept { return asset_; }
    template <class T> std::shared_ptr<T> GetAsset() const { return std::dynamic_pointer_cast<T>(asset_); }

private:
    friend class Resources;

    void Complete(std::shared_ptr<Object> asset) {
        asset_ = std::move(asset);
        done_ = true;
    }

    std::shared_ptr<Object> asset_;
    bool done_ = false;
};

} // namespace Engine
