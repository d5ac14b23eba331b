#pragma once
// The two canvases a test builds screens and pop-ups under, standing in for the game manager's: a component whose
// GUI root and late GUI root are the transforms the test sets.

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "game/services/screens/IGuiRoots.h"
#include "runtime/Object.h"

namespace Brindle::Testing {

class TestGuiRoots final : public Engine::Behaviour, public Gx::Services::IGuiRoots {
public:
    BRINDLE_OBJECT(TestGuiRoots)
    Engine::Transform* GuiRootTransform() const override { return gui; }
    Engine::Transform* LateGuiRootTransform() const override { return late; }
    Engine::Transform* gui = nullptr;
    Engine::Transform* late = nullptr;
};

} // namespace Brindle::Testing
