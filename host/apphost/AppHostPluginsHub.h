#pragma once
// AppHostPluginsHub: the plug-ins of a host builder, by concrete type (each type at most once) and in chunks, one
// per layer. Enumeration (Chunks) gives the chunks in descending layer order, each with its plug-ins in insertion
// order; the chunks are sorted on the first enumeration after a chunk was created or dropped.
//
// AddPlugin refuses a second plug-in of a registered concrete type with InvalidOperationError "Failed to add
// plugin of type '{0}' because it already exists." (namespace-qualified name) before anything changes. A chunk
// left empty by a removal is dropped.
//
// Thread safety: none; the main thread only.

#include "host/apphost/IAppHostPluginsHubChunk.h"

#include <map>
#include <memory>
#include <vector>

namespace Modules::Zellum {

class AppHostPluginsHub final : public virtual Runtime::Object {
public:
    BRINDLE_OBJECT(AppHostPluginsHub)

    using Plugin = std::shared_ptr<IAppHostPlugin>;

    class Chunk final : public IAppHostPluginsHubChunk {
    public:
        BRINDLE_OBJECT(Chunk)

        explicit Chunk(AppHostLayer layer) : layer_(layer) {}

        AppHostLayer Layer() const override { return layer_; }
        int Count() const override { return static_cast<int>(plugins_.size()); }
        std::shared_ptr<IAppHostPlugin> Get(const Runtime::TypeInfo* type) const override;
        const std::vector<Plugin>& Plugins() const override { return plugins_; }

        void Add(Plugin plugin) { plugins_.push_back(std::move(plugin)); }
        // Removes that very object; whether it was there.
        bool Remove(const Plugin& plugin);
        // Removes the first plug-in of exactly that concrete type; whether there was one.
        bool Remove(const Runtime::TypeInfo& type);
        void Clear() { plugins_.clear(); }

    private:
        AppHostLayer layer_;
        std::vector<Plugin> plugins_;
    };

    void AddPlugin(const Plugin& plugin);
    Plugin GetPlugin(const Runtime::TypeInfo& type) const;
    template <class T> std::shared_ptr<T> GetPlugin() const {
        return std::dynamic_pointer_cast<T>(GetPlugin(Runtime::TypeOf<T>()));
    }
    bool ContainsPlugin(const Plugin& plugin) const;
    bool ContainsPlugin(const Runtime::TypeInfo& type) const { return uniquePlugins_.count(&type) != 0; }
    template <class T> bool ContainsPlugin() const { return ContainsPlugin(Runtime::TypeOf<T>()); }
    bool RemovePlugin(const Plugin& plugin);
    bool RemovePlugin(const Runtime::TypeInfo& type);
    template <class T> bool RemovePlugin() { return RemovePlugin(Runtime::TypeOf<T>()); }
    std::shared_ptr<Chunk> GetChunk(AppHostLayer layer) const;
    bool ContainsChunk(AppHostLayer layer) const { return GetChunk(layer) != nullptr; }
    void Clear();

    // The chunks in descending layer order (a copy: a plug-in phase may change the hub).
    std::vector<std::shared_ptr<Chunk>> Chunks();

private:
    void DropIfEmpty(const std::shared_ptr<Chunk>& chunk);

    std::vector<std::shared_ptr<Chunk>> chunks_;
    std::map<const Runtime::TypeInfo*, Plugin> uniquePlugins_;
    bool isSorted_ = true;
};
BRINDLE_TYPE(AppHostPluginsHub, "Modules.Zellum", "AppHostPluginsHub");
BRINDLE_NESTED_TYPE(AppHostPluginsHub::Chunk, AppHostPluginsHub, "Chunk", Bases<IAppHostPluginsHubChunk>);

} // namespace Modules::Zellum
