/*
 * Keeps one program-wide reference in a function-local static, created on first use; SetCurrent
 * overwrites it and Current reads it.
 */
#include "game/services/screens/IGuiRoots.h"

namespace Gx::Services::GuiRoots {

namespace {
Engine::Ref<IGuiRoots>& Holder() {
    static Engine::Ref<IGuiRoots> holder;
    return holder;
}
} // namespace

IGuiRoots* Current() {
    return Holder().Get();
}

void SetCurrent(Engine::Ref<IGuiRoots> roots) {
    Holder() = roots;
}

} // namespace Gx::Services::GuiRoots
