/*
 * Polls a power source every frame and places an arrow by its anchors, storing no power between
 * frames. Awake supplies a default source unless one was set earlier.
 */
#include "game/ui/screens/shooting/CannonPowerBar.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "game/play/shooting/CannonPower.h"
#include "game/services/ServicesHub.h"

#include <algorithm>
#include <cmath>

BRINDLE_COMPONENT(Brindle::Gui::CannonPowerBar);

namespace Brindle::Gui {

using ShootingGallery::Cannon::Angle::CannonPower;

float CannonPowerBar::ArrowHeight(float power) noexcept {
    // NaN is tested apart because clamp's comparisons are false for it and would let it through. A
    // power of 1.3 gives 1, and -0.2 gives 0.
    return std::isnan(power) ? 0.0F : std::clamp(power, 0.0F, 1.0F);
}

void CannonPowerBar::Awake() {
    levelService = Gx::Services::ServicesHub::Instance().LevelService();
    if (!powerSource) {
        powerSource = [this]() -> const CannonPower* {
            const auto* level = dynamic_cast<const Engine::Component*>(levelService->ActiveLevel());
            return level != nullptr ? level->GetComponent<CannonPower>() : nullptr;
        };
    }
}

void CannonPowerBar::Update() {
    const CannonPower* power = powerSource ? powerSource() : nullptr;
    Engine::RectTransform* arrow = arrowRoot.Get();
    // With no power the arrow stays where it last stood.
    if (power == nullptr || arrow == nullptr) {
        return;
    }
    const Engine::Vector2 anchor(arrow->anchorMin().x, ArrowHeight(power->Power()));
    arrow->SetAnchorMin(anchor);
    arrow->SetAnchorMax(anchor);
}

} // namespace Brindle::Gui
