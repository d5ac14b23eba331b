/*
 * Builds one target of a row and returns its newly added TargetDef, which the calling factory
 * still has to initialize.
 */
#include "game/play/targets/ITargetsFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/play/LevelAnchors.h"
#include "game/play/targets/TargetDef.h"
#include "game/services/assets/TargetAssetService.h"

namespace Brindle::ShootingGallery::Targets {

TargetDef& ITargetsFactory::PlaceTarget(Gx::Services::Assets::TargetAssetService& assets,
                                        const Level::LevelAnchors& anchors, TargetType kind, float distance) {
    Engine::GameObject& target = assets.InstantiateTarget(kind, anchors.TargetsRoot());
    // The position is local: a distance of 6 means 6 along the root's own z axis, wherever the
    // root stands.
    target.transform()->SetLocalPosition({0.0F, 0.0F, distance});
    return *target.AddComponent<TargetDef>();
}

} // namespace Brindle::ShootingGallery::Targets
