/*
 * Holds the part of the singleton bookkeeping that the component types share: one process-wide
 * Shared with the cached root for instances made on demand and the list of reset functions. A
 * SingletonRegistry<T> adds its Reset through RegisterReset when first used, and ResetAll later
 * runs the collected functions.
 */
#include "framework/runtime/SingletonRegistry.h"

#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Object.h"

#include <mutex>
#include <vector>

namespace InternalSingleton {

namespace {

struct Shared {
    Engine::Ref<Engine::Transform> autoCreateRoot;
    std::mutex resetsMutex;
    std::vector<void (*)()> resets;
};

Shared& GetShared() {
    // A function-local static is built on first use, so a registration works even during static
    // initialization elsewhere.
    static Shared shared;
    return shared;
}

} // namespace

Engine::Transform* SingletonRegistryBase::AutocreateRoot() {
    Shared& shared = GetShared();
    if (!shared.autoCreateRoot) {
        Engine::GameObject* root = Engine::GameObject::Find(autocreateRooName);
        if (root == nullptr) {
            root = Engine::GameObject::Create(std::string(autocreateRooName));
            Engine::Object::DontDestroyOnLoad(root);
        }
        shared.autoCreateRoot = root->transform();
    }
    return shared.autoCreateRoot.Get();
}

std::string SingletonRegistryBase::ShortName(const Runtime::TypeInfo& type) {
    const std::string& name = type.Name();
    // A registered type's name is already short. A type nobody registered is named by its C++ name, which
    // carries its namespaces: keep what follows the last "::" outside template arguments.
    std::size_t start = 0;
    // Separators inside brackets are passed over: "A::B<C::D>" sets start to 3 and gives
    // "B<C::D>".
    int depth = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return name.substr(start);
}

void SingletonRegistryBase::ResetAll() {
    std::vector<void (*)()> resets;
    {
        Shared& shared = GetShared();
        const std::lock_guard lock(shared.resetsMutex);
        // Copied so that the resets run without the mutex, which is not re-entrant; one that
        // reached RegisterReset would otherwise block.
        resets = shared.resets;
        shared.autoCreateRoot.Reset();
    }
    for (void (*reset)() : resets) {
        reset();
    }
}

bool SingletonRegistryBase::OnMainThread() noexcept {
    const Engine::MainThreadDispatcher* dispatcher = Engine::MainThreadDispatcher::Instance();
    return dispatcher == nullptr || dispatcher->IsMainThread();
}

bool SingletonRegistryBase::RegisterReset(void (*reset)()) {
    Shared& shared = GetShared();
    const std::lock_guard lock(shared.resetsMutex);
    shared.resets.push_back(reset);
    // The result lets SingletonRegistry<T>::Get register from the initializer of a static, which
    // runs once per T.
    return true;
}

} // namespace InternalSingleton
