/*
 * Remembers templates by path in one map; a stored null is also a hit, so a true TryGet does not
 * promise a template.
 */
#include "game/services/assets/TemplatePool.h"

#include "engine/assets/Resources.h"

#include <utility>

namespace Gx::Services::Assets {

bool TemplatePool::TryGet(std::string_view path, std::shared_ptr<Engine::Template>& found) const {
    const auto entry = pool.find(path);
    if (entry == pool.end()) {
        found = nullptr;
        return false;
    }
    found = entry->second;
    return true;
}

bool TemplatePool::TryAdd(std::string_view path, std::shared_ptr<Engine::Template> loaded) {
    // emplace leaves an existing entry untouched.
    return pool.emplace(std::string(path), std::move(loaded)).second;
}

void TemplatePool::UnloadAll() {
    for (const auto& [path, loaded] : pool) {
        // Absent templates are stored as null and have nothing to unload.
        if (loaded != nullptr) {
            Engine::Resources::UnloadAsset(loaded);
        }
    }
    pool.clear();
}

} // namespace Gx::Services::Assets
