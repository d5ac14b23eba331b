#pragma once
// Load hooks: set-up functions that rooms register and that the engine runs once, before the first scene
// loads (creating the main-thread dispatcher, reading the asset-id map, ...). The application runs them right
// after it has made the engine loop, so a hook may already create scene objects; those that must outlive the
// game's first scene load are marked DontDestroyOnLoad.
//
// Order: ascending order key (default 0); hooks with equal keys run in the order they were registered. Each
// hook runs inside the engine's guard, so one that throws is logged and the others still run. Registering
// after the hooks have started running is an error: such a hook could never run.
//
// Registration: call LoadHooks::Shared().Register(...) from the room's set-up code, or define a namespace-scope
// LoadHook object in a source file, next to the class whose hook it is. The game, the test executables and the
// fuzz targets link their rooms' libraries whole, so such an object runs even when nothing else in its file is
// used; a program that links a room's library plainly (the benchmarks) gets only the object files it refers to
// (see the note on static libraries in engine/assets/ComponentRegistry.h).
//
// Thread: the main thread; registration objects run during static initialisation, before main.

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class LoadHooks {
public:
    using Hook = std::function<void()>;

    // The engine's own list, run by the application before it loads the first scene.
    static LoadHooks& Shared();

    // Adds a hook. Throws Runtime::ArgumentNullError ("hook") for an empty hook and
    // Runtime::InvalidOperationError once the hooks have started running.
    void Register(std::string name, Hook hook, int order = 0);

    // Runs every registered hook once, in order. Later calls do nothing.
    void RunOnce();
    bool HasRun() const noexcept { return ran_; }

private:
    struct Entry {
        std::string name;
        Hook hook;
        int order;
    };
    std::vector<Entry> entries_;
    bool ran_ = false;
};

// Registers a function with LoadHooks::Shared() when the object is constructed (at static initialisation).
class LoadHook {
public:
    LoadHook(const char* name, void (*hook)(), int order = 0);
};

} // namespace Engine
