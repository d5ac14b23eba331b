/*
 * Target types are turned into intro picture paths, and the rack is cloned from its fixed template
 * path.
 */
#include "game/services/assets/BossAssetService.h"

#include "game/services/paths/Paths.h"
#include "runtime/EnumInfo.h"

namespace Gx::Services::Assets {

std::string BossAssetService::GetIntroIconPath(Brindle::ShootingGallery::Targets::TargetType type) {
    std::string path(TexturesRoot);
    // The enumerator's name is part of the path, so renaming one means renaming its picture too.
    path.append(IntroIconPrefix).append(Runtime::EnumName(type));
    return path;
}

std::shared_ptr<Engine::Sprite>
BossAssetService::LoadIntroIcon(Brindle::ShootingGallery::Targets::TargetType type) const {
    return LoadSprite(GetIntroIconPath(type));
}

Engine::GameObject& BossAssetService::InstantiateRack(Engine::Transform* parent) const {
    return InstantiateUnder(Brindle::Paths::Objects::Rack, parent);
}

} // namespace Gx::Services::Assets
