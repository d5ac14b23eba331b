#include "game/services/assets/AssetServiceBase.h"

#include "engine/assets/Resources.h"

namespace Gx::Services::Assets {

std::shared_ptr<Engine::Template> AssetServiceBase::LoadTemplate(std::string_view path) const {
    if (pool == nullptr) {
        return Engine::Resources::Load<Engine::Template>(path);
    }
    std::shared_ptr<Engine::Template> found;
    if (pool->TryGet(path, found)) {
        return found;
    }
    found = Engine::Resources::Load<Engine::Template>(path);
    pool->TryAdd(path, found);
    return found;
}

std::shared_ptr<Engine::Sprite> AssetServiceBase::LoadSprite(std::string_view path) const {
    return Engine::Resources::Load<Engine::Sprite>(path);
}

} // namespace Gx::Services::Assets
