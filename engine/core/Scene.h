#pragma once
// Scene: one loaded scene, owning every game object of its hierarchy, with its roots in order.
//
// There are two at any time: the active scene, which new objects go into and which a scene load replaces,
// and the persistent scene "DontDestroyOnLoad", holding the objects marked to survive loads. A scene lives
// until a load replaces it: a Scene& kept across a load dangles, so keep the name instead.
//
// Thread: the main thread only.

#include "engine/core/detail/TransformList.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

namespace Detail {
class World;
} // namespace Detail

class GameObject;
class Transform;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const noexcept { return name_; }
    int rootCount() const noexcept { return roots_.size(); }
    // The root objects in order (a copy).
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class Detail::World;
    friend class Transform;

    std::string name_;
    Detail::TransformList roots_;
    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects_;
};

} // namespace Engine
