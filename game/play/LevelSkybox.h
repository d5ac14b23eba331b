#pragma once
// LevelSkybox: the sky of a level, added to the level's root by its controller. When enabled, and the level's
// record supplies a sky material (default and bonus records, ISkyboxProvider), it saves the game camera's clear
// mode, sets it to the sky and adds a sky component with that material to the camera's object; when disabled (the
// level is destroyed) it restores the clear mode and destroys the sky it added. A level without a sky leaves the
// camera untouched.
//
// The game camera is the game manager's, taken when the component wakes unless gameCamera was set before; the
// level record is the one of the LevelController on the same object.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Skybox.h"
#include "runtime/Reflection.h"

namespace Brindle::Level {

class LevelSkybox final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(LevelSkybox)

    Engine::Ref<Engine::Camera> gameCamera;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::CameraClearFlags clearFlagsBackup = Engine::CameraClearFlags::Skybox;
    Engine::Ref<Engine::Skybox> skybox;

    BRINDLE_FIELDS(LevelSkybox)
};
BRINDLE_TYPE(LevelSkybox, "Brindle.Level", "LevelSkybox", Bases<Engine::Behaviour>);

} // namespace Brindle::Level
