/*
 * Swaps the game camera's background for the level's own sky while enabled. The skybox reference
 * doubles as the record that a swap took place: the early exits leave it empty, and disabling then
 * restores nothing.
 */
#include "game/play/LevelSkybox.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/play/GameManager.h"
#include "game/play/LevelController.h"

BRINDLE_COMPONENT(Brindle::Level::LevelSkybox);

namespace Brindle::Level {

void LevelSkybox::Awake() {
    if (!gameCamera) {
        if (Game::GameManager* manager = Game::GameManager::InstanceIfExist()) {
            gameCamera = manager->GameCamera();
        }
    }
}

void LevelSkybox::OnEnable() {
    Engine::Camera* camera = gameCamera.Get();
    const auto* controller = gameObject()->GetComponent<LevelController>();
    if (camera == nullptr || controller == nullptr || controller->GetLevelInfo() == nullptr) {
        return;
    }
    const auto provider = std::dynamic_pointer_cast<ISkyboxProvider>(controller->GetLevelInfo()->LevelData());
    if (provider == nullptr || provider->GetSkyboxMaterial() == nullptr) {
        return;
    }
    // Saved before the mode is overwritten, or disabling would restore the sky mode itself.
    clearFlagsBackup = camera->clearFlags();
    camera->SetClearFlags(Engine::CameraClearFlags::Skybox);
    skybox = camera->gameObject()->AddComponent<Engine::Skybox>();
    skybox->SetMaterial(provider->GetSkyboxMaterial());
}

void LevelSkybox::OnDisable() {
    if (!skybox) {
        return;
    }
    // The camera may be gone before the level, so its mode is restored only if it still exists.
    if (Engine::Camera* camera = gameCamera.Get()) {
        camera->SetClearFlags(clearFlagsBackup);
    }
    Engine::Object::Destroy(skybox.Get());
    skybox = nullptr;
}

} // namespace Brindle::Level
