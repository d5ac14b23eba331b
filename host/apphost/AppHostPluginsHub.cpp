/*
 * Holds each plug-in in two views: a map by concrete type, for lookup and uniqueness, and the
 * chunk of its layer, which keeps insertion order for running. Adding and removing have to change
 * both. Chunks are created on demand and dropped once empty; either marks the order stale, and
 * Chunks sorts again before handing the list out.
 */
#include "host/apphost/AppHostPluginsHub.h"

#include "host/ioc/Ioc.h"
#include "runtime/Errors.h"

#include <algorithm>

namespace Modules::Zellum {

std::shared_ptr<IAppHostPlugin> AppHostPluginsHub::Chunk::Get(const Runtime::TypeInfo* type) const {
    if (type == nullptr) {
        return nullptr;
    }
    for (const Plugin& plugin : plugins_) {
        // Type objects are compared by address, so only the exact concrete type matches; asking
        // for a base type does not find a derived plug-in.
        if (&plugin->GetType() == type) {
            return plugin;
        }
    }
    return nullptr;
}

bool AppHostPluginsHub::Chunk::Remove(const Plugin& plugin) {
    const auto found = std::find(plugins_.begin(), plugins_.end(), plugin);
    if (found == plugins_.end()) {
        return false;
    }
    plugins_.erase(found);
    return true;
}

bool AppHostPluginsHub::Chunk::Remove(const Runtime::TypeInfo& type) {
    const auto found =
        std::find_if(plugins_.begin(), plugins_.end(), [&type](const Plugin& p) { return &p->GetType() == &type; });
    if (found == plugins_.end()) {
        return false;
    }
    plugins_.erase(found);
    return true;
}

void AppHostPluginsHub::AddPlugin(const Plugin& plugin) {
    if (plugin == nullptr) {
        return;
    }
    const Runtime::TypeInfo& type = plugin->GetType();
    if (uniquePlugins_.count(&type) != 0) {
        throw Runtime::InvalidOperationError("Failed to add plugin of type '" +
                                             TypeNameHelper::GetTypeDisplayName(type) + "' because it already exists.");
    }
    const AppHostLayer layer = plugin->Layer();
    std::shared_ptr<Chunk> chunk = GetChunk(layer);
    if (chunk == nullptr) {
        chunk = std::make_shared<Chunk>(layer);
        chunks_.push_back(chunk);
        // Only a new chunk can break the order, as it goes to the end whatever its layer. A
        // plug-in joining an existing chunk leaves the flag alone.
        isSorted_ = false;
    }
    uniquePlugins_.emplace(&type, plugin);
    chunk->Add(plugin);
}

AppHostPluginsHub::Plugin AppHostPluginsHub::GetPlugin(const Runtime::TypeInfo& type) const {
    const auto found = uniquePlugins_.find(&type);
    return found == uniquePlugins_.end() ? nullptr : found->second;
}

bool AppHostPluginsHub::ContainsPlugin(const Plugin& plugin) const {
    // Compares the object as well as the type: another instance of a registered type is not
    // contained.
    return plugin != nullptr && GetPlugin(plugin->GetType()) == plugin;
}

bool AppHostPluginsHub::RemovePlugin(const Plugin& plugin) {
    if (plugin == nullptr) {
        return false;
    }
    uniquePlugins_.erase(&plugin->GetType());
    const std::shared_ptr<Chunk> chunk = GetChunk(plugin->Layer());
    if (chunk == nullptr) {
        return false;
    }
    const bool removed = chunk->Remove(plugin);
    DropIfEmpty(chunk);
    return removed;
}

bool AppHostPluginsHub::RemovePlugin(const Runtime::TypeInfo& type) {
    const auto found = uniquePlugins_.find(&type);
    if (found == uniquePlugins_.end()) {
        return false;
    }
    // Read before the erase, which invalidates the iterator.
    const AppHostLayer layer = found->second->Layer();
    uniquePlugins_.erase(found);
    const std::shared_ptr<Chunk> chunk = GetChunk(layer);
    if (chunk == nullptr) {
        return false;
    }
    const bool removed = chunk->Remove(type);
    DropIfEmpty(chunk);
    return removed;
}

std::shared_ptr<AppHostPluginsHub::Chunk> AppHostPluginsHub::GetChunk(AppHostLayer layer) const {
    for (const auto& chunk : chunks_) {
        if (chunk->Layer() == layer) {
            return chunk;
        }
    }
    return nullptr;
}

void AppHostPluginsHub::Clear() {
    chunks_.clear();
    uniquePlugins_.clear();
    isSorted_ = true;
}

std::vector<std::shared_ptr<AppHostPluginsHub::Chunk>> AppHostPluginsHub::Chunks() {
    if (!isSorted_) {
        // Insertion sort: a chunk moves before its predecessor while that one's layer is lower.
        for (std::size_t i = 1; i < chunks_.size(); ++i) {
            // Layers 1, 3, 2 become 3, 1, 2 in the first round; in the second, 2 passes 1 and
            // stops behind 3, giving 3, 2, 1. No two chunks share a layer, since AddPlugin looks
            // for an existing one first.
            for (std::size_t j = i; j > 0 && static_cast<std::int32_t>(chunks_[j - 1]->Layer()) <
                                                 static_cast<std::int32_t>(chunks_[j]->Layer());
                 --j) {
                std::swap(chunks_[j - 1], chunks_[j]);
            }
        }
        isSorted_ = true;
    }
    // The copy holds the same chunk objects. A caller in the middle of its loop therefore still
    // sees plug-ins added to a chunk it has not reached, but not a chunk created after this call.
    return chunks_;
}

void AppHostPluginsHub::DropIfEmpty(const std::shared_ptr<Chunk>& chunk) {
    if (chunk->Count() == 0) {
        // The argument must be the caller's own pointer, as in both RemovePlugin forms, not a
        // reference into chunks_: std::remove shifts the elements while it compares them with it.
        chunks_.erase(std::remove(chunks_.begin(), chunks_.end(), chunk), chunks_.end());
        isSorted_ = false;
    }
}

} // namespace Modules::Zellum
