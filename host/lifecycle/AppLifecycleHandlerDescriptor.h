/*
 * Ties one handler to the layer and order number that decide its place in the dispatcher's walks.
 */
#pragma once
// AppLifecycleHandlerDescriptor: the plain descriptor, its three values fixed at construction.

#include "host/lifecycle/IAppLifecycleHandlerDescriptor.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace Modules::Zellum {

class AppLifecycleHandlerDescriptor final : public IAppLifecycleHandlerDescriptor {
public:
    BRINDLE_OBJECT(AppLifecycleHandlerDescriptor)

    AppLifecycleHandlerDescriptor(std::shared_ptr<IAppLifecycleHandler> handler, AppHostLayer layer, std::int32_t order)
        : handler_(std::move(handler)), layer_(layer), order_(order) {}

    const std::shared_ptr<IAppLifecycleHandler>& Handler() const override { return handler_; }
    AppHostLayer Layer() const override { return layer_; }
    std::int32_t Order() const override { return order_; }

private:
    // Shared ownership: the handler lives at least as long as a descriptor that refers to it.
    std::shared_ptr<IAppLifecycleHandler> handler_;
    // Layer and order have no setters, which the dispatcher's sorting relies on: it sorts again
    // only after its list changes and would not notice a changed value.
    AppHostLayer layer_;
    std::int32_t order_;
};
BRINDLE_TYPE(AppLifecycleHandlerDescriptor, "Modules.Zellum", "AppLifecycleHandlerDescriptor",
             Bases<IAppLifecycleHandlerDescriptor>);

} // namespace Modules::Zellum
