#pragma once
// AdapterAttribute: the editor's mark of a settings field that belongs to one network; only the editor reads it.
//
// Thread: a constant value.

#include "monetization/mediation/MoPubAdapter.h"

namespace Modules::MoPub {

class AdapterAttribute final {
public:
    explicit constexpr AdapterAttribute(MoPubAdapterType adapterType) : adapterType_(adapterType) {}
    constexpr MoPubAdapterType AdapterType() const { return adapterType_; }

private:
    MoPubAdapterType adapterType_;
};

} // namespace Modules::MoPub
