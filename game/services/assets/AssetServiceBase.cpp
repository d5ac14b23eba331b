/*
 * Templates and sprites are loaded by path, with an optional pool consulted first for templates
 * only. InstantiateUnder goes through LoadTemplate, so its clones benefit from the pool too.
 */
#include "game/services/assets/AssetServiceBase.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "runtime/Errors.h"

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
    // The answer of TryAdd is ignored: the caller gets the loaded template whether or not the pool
    // took it.
    pool->TryAdd(path, found);
    return found;
}

std::shared_ptr<Engine::Sprite> AssetServiceBase::LoadSprite(std::string_view path) const {
    return Engine::Resources::Load<Engine::Sprite>(path);
}

Engine::GameObject& AssetServiceBase::InstantiateUnder(std::string_view path, Engine::Transform* parent) const {
    const std::shared_ptr<Engine::Template> loaded = LoadTemplate(path);
    // Checked before cloning, because the function returns a reference and has no way to answer
    // "none".
    if (loaded == nullptr) {
        throw Runtime::InvalidOperationError("There is no object template at '" + std::string(path) + "'.");
    }
    return *Engine::Instantiate(loaded, parent, false);
}

} // namespace Gx::Services::Assets
