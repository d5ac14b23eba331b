#pragma once
// IGrindControls: what a grindable needs of the controls that move it, which the controls folder defines. The
// controls come after the grindable in the room's order (they steer a grindable, read its limit and its grinder),
// so the grindable's side names no control: the controls folder implements this and installs its one instance when
// the program starts (game/play/controls/GrindControls.cpp); GrindableRoot and GrindControlMode call it.
//
// Apply(root, mode) puts the control components of a grinding mode on the grindable (GrindableRoot.h gives the
// table); the root has checked the mode first, so Apply sees only None, Manual, AutoRotate and AutoRotateAndTilt.
// RefreshInput() lets the input follow the control mode now in force (the stick of the mode shows, the others
// hide).
//
// Install keeps the instance (which must outlive every grindable; a later Install replaces it). Installed gives it,
// or throws InvalidOperationError "No grind controls are installed." in a program without the controls folder.
//
// Thread safety: Install runs while the program starts; the rest on the main thread only.

#include "game/services/abtest/ControlMode.h"

namespace Brindle::Grinding {

class GrindableRoot;

class IGrindControls {
public:
    virtual ~IGrindControls() = default;

    virtual void Apply(GrindableRoot& root, Gx::Services::Ua::Grinding::GrindingMode mode) const = 0;
    virtual void RefreshInput() const = 0;

    static void Install(const IGrindControls& controls);
    static const IGrindControls& Installed();

protected:
    IGrindControls() = default;
    IGrindControls(const IGrindControls&) = default;
    IGrindControls& operator=(const IGrindControls&) = default;
};

} // namespace Brindle::Grinding
