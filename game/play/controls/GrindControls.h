#pragma once
// GrindControls: the controls' side of IGrindControls (game/play/grinding/IGrindControls.h), installed when the
// program starts. Apply puts the components of a grinding mode on a grindable (to add a component means to take it
// when present and else add it; to remove one means to destroy it at once when present):
//   None, Manual      - remove AutoRotation (auto-rotation root) and AutoAttackAngle (root); add StickGrindableMover
//                       and StickRoller (root), the roller given the root
//   AutoRotate        - remove AutoAttackAngle; add AutoRotation; add the mover and the roller, given the root
//   AutoRotateAndTilt - remove the mover and the roller; add AutoRotation; add AutoAttackAngle
// RefreshInput refreshes the stick registry's mode (StickInputRepository::RefreshMode).
//
// Thread: the main thread only.

#include "game/play/grinding/IGrindControls.h"

namespace Brindle::Grinding::Controls {

class GrindControls final : public IGrindControls {
public:
    void Apply(GrindableRoot& root, Gx::Services::Ua::Grinding::GrindingMode mode) const override;
    void RefreshInput() const override;
};

} // namespace Brindle::Grinding::Controls
