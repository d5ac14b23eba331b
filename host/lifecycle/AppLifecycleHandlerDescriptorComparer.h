#pragma once
// AppLifecycleHandlerDescriptorComparer: the dispatcher's order. The higher layer comes first; within a layer the
// lower order number. Equal layer and order compare equal (the sort is stable, so they keep the order in which
// they were added).

#include "host/lifecycle/IAppLifecycleHandlerDescriptor.h"

#include <cstdint>

namespace Modules::Zellum {

class AppLifecycleHandlerDescriptorComparer {
public:
    // Negative when `x` comes first, positive when `y` does, 0 for equal places.
    static int Compare(const IAppLifecycleHandlerDescriptor& x, const IAppLifecycleHandlerDescriptor& y) {
        const auto xLayer = static_cast<std::int32_t>(x.Layer());
        const auto yLayer = static_cast<std::int32_t>(y.Layer());
        if (xLayer != yLayer) {
            return xLayer > yLayer ? -1 : 1;
        }
        if (x.Order() != y.Order()) {
            return x.Order() < y.Order() ? -1 : 1;
        }
        return 0;
    }
};

} // namespace Modules::Zellum
