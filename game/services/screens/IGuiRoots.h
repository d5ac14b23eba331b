#pragma once
// IGuiRoots: the two GUI canvases under which screens and pop-ups are built: the GUI root of full screens and
// the late GUI root drawn above them (pop-ups, fade panels, overlays). The game manager has them and implements
// this; the screen service, which stands below it, reaches them through GuiRoots::Current(), which the game
// manager sets when it wakes. A destroyed holder reads as none (the handle is weak).
//
// Thread: the main thread only.

#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}

namespace Gx::Services {

class IGuiRoots {
public:
    virtual ~IGuiRoots() = default;
    virtual Engine::Transform* GuiRootTransform() const = 0;
    virtual Engine::Transform* LateGuiRootTransform() const = 0;

protected:
    IGuiRoots() = default;
    IGuiRoots(const IGuiRoots&) = default;
    IGuiRoots& operator=(const IGuiRoots&) = default;
};

namespace GuiRoots {
// The holder of the game's GUI roots, or nullptr when none is set or it was destroyed.
IGuiRoots* Current();
void SetCurrent(Engine::Ref<IGuiRoots> roots);
} // namespace GuiRoots

} // namespace Gx::Services
