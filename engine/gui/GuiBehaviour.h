#pragma once
// GuiBehaviour: the base of components that draw in the immediate-mode GUI pass: OnGUI() is called once in every
// frame's GUI phase while the component is enabled and its object active, in the order the components were made,
// inside the engine's guard. Inside OnGUI the Gui calls (Gui.h) draw and answer clicks.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"

#include <vector>

namespace Engine {

class GuiBehaviour : public Behaviour {
public:
    ~GuiBehaviour() override;

    // The pass's walk: OnGUI of every live, enabled one (ImmediateGui calls it).
    static void DrawAll();
    // Whether DrawAll would call any OnGUI now.
    static bool AnyToDraw();

protected:
    GuiBehaviour();

    virtual void OnGUI() = 0;
};

} // namespace Engine
