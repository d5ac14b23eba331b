#pragma once
// DestroyPositiveCutPart: the slice listener on every grindable part: a slice's positive piece (the side the
// plane's normal points to, the part the grinder took off) is destroyed at the end of the frame.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/mesh/ISliceListener.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

namespace Brindle::Grinding::Sliceables {

class DestroyPositiveCutPart final : public Engine::Behaviour, public Engine::ISliceListener {
public:
    BRINDLE_OBJECT(DestroyPositiveCutPart)

    void OnSliced(Engine::GameObject& sliced, Engine::GameObject& negative, Engine::GameObject* positive) override;

    BRINDLE_FIELDS(DestroyPositiveCutPart)
};
BRINDLE_TYPE(DestroyPositiveCutPart, "Brindle.Grinding.Sliceables", "DestroyPositiveCutPart", Bases<Engine::Behaviour>);

} // namespace Brindle::Grinding::Sliceables
