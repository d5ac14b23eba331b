#pragma once
// AnimationBool: writes one bool parameter (`triggerName`) of the animation controller on its object, and only
// when the value changes. In its first frame it finds the controller, sets the value to true when `TrueOnStart`,
// then takes the controller's value as the one last written. Set(value) with the value last written, or without
// a controller, touches nothing; templates bind Set to their buttons and toggles.
//
// Thread: the main thread only.

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "runtime/Reflection.h"

#include <string>

class AnimationBool final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(AnimationBool)

    void Set(bool value);

    std::string triggerName;
    bool TrueOnStart = false;

protected:
    void Start() override;

private:
    Engine::Ref<Engine::Animator> animator;
    bool cachedValue = false;

    BRINDLE_FIELDS(AnimationBool, BRINDLE_FIELD(triggerName), BRINDLE_FIELD(TrueOnStart))
};
BRINDLE_TYPE(AnimationBool, "", "AnimationBool", Bases<Engine::Behaviour>);
