#pragma once
// AssetServiceBase: the base of every asset service. LoadTemplate(path) gives the object template at the path:
// with a pool, a pool hit, or else the template loaded from the resources, offered to the pool and returned;
// without a pool, always the resources' template. LoadSprite(path) loads a picture on every call, never pooled.
// Both give none for a path without a resource.
//
// For the services: InstantiateUnder(path, parent) clones the template at the path as a child of parent keeping
// the template's local pose (at the scene's root without a parent) and answers the clone; a path without a template
// fails with Runtime::InvalidOperationError naming the path, and nothing is built. Lookup(table, key) answers the
// key's entry, or fails with the missing-key error (helpers/MissingKey.h) and loads nothing.
//
// Thread: the main thread only.

#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/services/assets/TemplatePool.h"
#include "game/services/helpers/MissingKey.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Gx::Services::Assets {

class AssetServiceBase {
public:
    static constexpr std::string_view TemplatesRoot = "Prefabs/";
    static constexpr std::string_view TexturesRoot = "Textures/";

    virtual ~AssetServiceBase() = default;

    std::shared_ptr<Engine::Template> LoadTemplate(std::string_view path) const;
    std::shared_ptr<Engine::Sprite> LoadSprite(std::string_view path) const;

protected:
    explicit AssetServiceBase(std::shared_ptr<TemplatePool> pool) : pool(std::move(pool)) {}
    AssetServiceBase(const AssetServiceBase&) = default;
    AssetServiceBase& operator=(const AssetServiceBase&) = default;

    Engine::GameObject& InstantiateUnder(std::string_view path, Engine::Transform* parent) const;

    template <class K> static const std::string& Lookup(const std::map<K, std::string>& table, K key) {
        const auto entry = table.find(key);
        if (entry == table.end()) {
            HelperClasses::ThrowMissingKey(key);
        }
        return entry->second;
    }

private:
    std::shared_ptr<TemplatePool> pool;
};

} // namespace Gx::Services::Assets
