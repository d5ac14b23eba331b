#pragma once
// SceneManager: the active scene and scene loads.
//
// A load destroys every root object of the active scene with its subtree (OnDisable and OnDestroy, as
// DestroyImmediate), makes a new empty active scene of the given name and runs the setup callback, which
// builds the scene's objects. Objects in the persistent scene (Object::DontDestroyOnLoad) survive.
// Called outside a frame, a load happens at once. Called during a frame (from game code), it happens in
// that frame's deferred-destroy phase, after the deferred destroys; a later request in the same frame
// replaces an earlier one. A load asked for while a load runs (by a destroy handler of the old scene or the
// setup of the new one) follows it: at once outside a frame, in the next frame's deferred-destroy phase
// during one. While the loop's end destroys everything, a load request does nothing.
//
// Thread: the main thread only.

#include <functional>
#include <string>

namespace Engine {

class Scene;

class SceneManager {
public:
    using Setup = std::function<void(Scene&)>;

    // Requires a Loop (Runtime::InvalidOperationError otherwise).
    static Scene& GetActiveScene();
    static Scene& GetPersistentScene();
    static void LoadScene(std::string name, Setup setup = {});
};

} // namespace Engine
