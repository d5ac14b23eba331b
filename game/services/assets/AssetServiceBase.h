#pragma once
// AssetServiceBase: the base of every asset service. LoadTemplate(path) gives the object template at the path:
// with a pool, a pool hit, or else the template loaded from the resources, offered to the pool and returned;
// without a pool, always the resources' template. LoadSprite(path) loads a picture on every call, never pooled.
// Both give none for a path without a resource.
//
// Thread: the main thread only.

#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "game/services/assets/TemplatePool.h"

#include <memory>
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

private:
    std::shared_ptr<TemplatePool> pool;
};

} // namespace Gx::Services::Assets
