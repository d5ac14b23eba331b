#pragma once
// A stick the test moves by hand, registered in the stick registry while it lives: touching, the push's power and
// its direction (dragging while touching with a power above 0).

#include "game/play/controls/IStickInput.h"
#include "game/play/controls/StickInputRepository.h"
#include "runtime/Errors.h"

namespace Brindle::Testing {

class FakeStick final : public Grinding::Input::IStickInput {
public:
    explicit FakeStick(Gx::Services::Ua::InputMode mode = Gx::Services::Ua::InputMode::InvisibleStick) : mode(mode) {
        Grinding::Input::StickInputRepository::Instance().Add(*this);
    }
    FakeStick(const FakeStick&) = delete;
    FakeStick& operator=(const FakeStick&) = delete;
    ~FakeStick() override { Grinding::Input::StickInputRepository::Instance().Remove(*this); }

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

    bool touching = false;
    float power = 0.0F;
    Engine::Vector2 direction = Engine::Vector2::right;
    bool shown = false;

private:
    Gx::Services::Ua::InputMode mode;

    void Check() const {
        if (!IsDragging()) {
            throw Runtime::InvalidOperationError("The stick is not dragging.");
        }
    }
};

} // namespace Brindle::Testing
