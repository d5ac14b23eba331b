#pragma once
// The asset services (namespace Gx::Services::Assets): the loaders that turn the game's keys into resource paths
// and load the templates and pictures there. Main types: AssetServices (behind IAssetServices, a singleton of the
// service hub) with its services, their base AssetServiceBase, and TemplatePool.
//
// TemplatePool: a cache of loaded object templates by resource path (ordinal comparison). A path enters once and
// keeps its first template, absent ones included. UnloadAll asks the resource loading to unload every stored
// template, then forgets them.
//
// Thread: the main thread only.

#include "engine/assets/Template.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Gx::Services::Assets {

class TemplatePool {
public:
    // True and the template when the path is known; false and none otherwise.
    bool TryGet(std::string_view path, std::shared_ptr<Engine::Template>& found) const;
    // False when the path is known (its first template stays); otherwise stores it and gives true.
    bool TryAdd(std::string_view path, std::shared_ptr<Engine::Template> loaded);
    void UnloadAll();

    std::size_t Count() const noexcept { return pool.size(); }

private:
    std::map<std::string, std::shared_ptr<Engine::Template>, std::less<>> pool;
};

} // namespace Gx::Services::Assets
