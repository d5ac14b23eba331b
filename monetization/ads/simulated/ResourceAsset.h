#pragma once
// ResourceAsset<T> (AdvertisingEditorCanvas::ResourceAsset<T>): an asset loaded by resource path on first use
// and kept. A failed load keeps nothing, so the next read tries again.
//
// Thread: the main thread (resources load there).

#include "engine/assets/Resources.h"

#include <memory>
#include <string>
#include <utility>

namespace Modules::Advertising {

template <class T> class ResourceAsset {
public:
    explicit ResourceAsset(std::string path) : path_(std::move(path)) {}
    virtual ~ResourceAsset() = default;
    ResourceAsset(const ResourceAsset&) = delete;
    ResourceAsset& operator=(const ResourceAsset&) = delete;

    // The cached asset, loaded now when absent; null while it cannot be loaded.
    std::shared_ptr<T> Value() {
        if (asset_ == nullptr) {
            asset_ = Engine::Resources::Load<T>(path_);
        }
        return asset_;
    }
    const std::string& Path() const noexcept { return path_; }
    // Forgets the cached asset: the next read loads again (tests, a changed resources folder).
    virtual void Reset() { asset_.reset(); }

private:
    std::string path_;
    std::shared_ptr<T> asset_;
};

} // namespace Modules::Advertising
