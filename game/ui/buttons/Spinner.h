#pragma once
// Spinner: a waiting indicator that turns its transform by `speed` degrees about its own forward axis in every
// frame (per frame, whatever the frame's length, so it turns faster at a higher frame rate). Show and Hide
// activate and deactivate its object.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "runtime/Reflection.h"

class Spinner final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(Spinner)

    void Show();
    void Hide();

    float speed = 0.0F;

protected:
    void Update() override;

    BRINDLE_FIELDS(Spinner, BRINDLE_FIELD(speed))
};
BRINDLE_TYPE(Spinner, "", "Spinner", Bases<Engine::Behaviour>);
