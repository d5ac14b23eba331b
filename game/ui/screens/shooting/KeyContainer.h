#pragma once
// KeyContainer: on every target that carries a key, the key object shown on the target and its particle effect.
// The keys row (KeysProgressController.h) flies that key into the screen when the target is destroyed.
//
// Content fields: "key" (the key's transform), "keyVfx" (its effect).
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

namespace Brindle::Gui {

class KeyContainer final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(KeyContainer)

    Engine::Ref<Engine::Transform> key;
    Engine::Ref<Engine::ParticleSystem> keyVfx;

    Engine::Transform* Key() const { return key.Get(); }
    Engine::ParticleSystem* KeyVfx() const { return keyVfx.Get(); }

    BRINDLE_FIELDS(KeyContainer, BRINDLE_FIELD(key), BRINDLE_FIELD(keyVfx))
};
BRINDLE_TYPE(KeyContainer, "Brindle.Gui", "KeyContainer", Bases<Engine::Behaviour>);

} // namespace Brindle::Gui
