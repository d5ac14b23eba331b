/*
 * Reacts to a slice by destroying its positive piece and leaves the other objects alone; a slice
 * may report no positive piece, hence the null test.
 */
#include "game/play/grinding/sliceables/DestroyPositiveCutPart.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace Brindle::Grinding::Sliceables {

void DestroyPositiveCutPart::OnSliced(Engine::GameObject& /*sliced*/, Engine::GameObject& /*negative*/,
                                      Engine::GameObject* positive) {
    if (positive != nullptr) {
        Destroy(positive);
    }
}

} // namespace Brindle::Grinding::Sliceables

BRINDLE_COMPONENT(Brindle::Grinding::Sliceables::DestroyPositiveCutPart);
