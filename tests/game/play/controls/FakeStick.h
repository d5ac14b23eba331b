#pragma once
// A stick the test moves by hand: a component that is registered in the stick registry from its waking until it is
// destroyed. Touching, the push's power and its direction are the test's (dragging while touching with a power
// above 0).

#include "engine/core/Behaviour.h"
#include "game/play/controls/IStickInput.h"
#include "game/play/controls/StickInputRepository.h"
#include "runtime/Errors.h"
#include "runtime/Reflection.h"

namespace Brindle::Testing {

class FakeStick final : public Engine::Behaviour, public Grinding::Input::IStickInput {
public:
    BRINDLE_OBJECT(FakeStick)

    bool IsTouching() const override { return touching; }
    bool IsDragging() const override { return touching && power > 0.0F; }
    float SidePower() const override {
        Check();
        return power;
    }
    Engine::Vector2 Direction() const override {
        Check();
        return direction;
    }
    Gx::Services::Ua::InputMode Mode() const override { return mode; }
    void Show() override { shown = true; }
    void Hide() override { shown = false; }

    // Set before the stick wakes (the registry files it under its kind).
    Gx::Services::Ua::InputMode mode = Gx::Services::Ua::InputMode::InvisibleStick;
    bool touching = false;
    float power = 0.0F;
    Engine::Vector2 direction = Engine::Vector2::right;
    bool shown = false;

protected:
    void Awake() override { Grinding::Input::StickInputRepository::Instance().Add(*this); }
    void OnDestroy() override { Grinding::Input::StickInputRepository::Instance().Remove(*this); }

private:
    void Check() const {
        if (!IsDragging()) {
            throw Runtime::InvalidOperationError("The stick is not dragging.");
        }
    }

    BRINDLE_FIELDS(FakeStick)
};
BRINDLE_TYPE(FakeStick, "Brindle.Testing", "FakeStick", Bases<Engine::Behaviour>);

} // namespace Brindle::Testing
