#pragma once
// CannonPowerBar: the angle bar's arrow, which follows the swinging shot power. Every frame, while the active level
// has a CannonPower (the shooting-gallery controller keeps it on the level's root), both anchors of arrowRoot go to
// (the minimum anchor's present x, Power()), so power 1 stands at the top of the bar and power 0 at its bottom.
// Anchors count from the bottom of the parent (RectTransform.h), so the arrow's height is the power itself; a
// power outside 0 .. 1 is held at the nearer end of the bar.
//
// Content fields: "arrowRoot".
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/services/ILevelService.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <functional>
#include <memory>

namespace Brindle::ShootingGallery::Cannon::Angle {
class CannonPower;
} // namespace Brindle::ShootingGallery::Cannon::Angle

namespace Brindle::Gui {

class CannonPowerBar final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(CannonPowerBar)

    Engine::Ref<Engine::RectTransform> arrowRoot;

    // The power the bar shows, or nullptr when there is none (by default the active level's).
    using PowerSource = std::function<const ShootingGallery::Cannon::Angle::CannonPower*()>;
    void SetPowerSource(PowerSource source) { powerSource = std::move(source); }

    // The arrow's anchor height for a power.
    static float ArrowHeight(float power) noexcept;

protected:
    void Awake() override;
    void Update() override;

private:
    std::shared_ptr<Level::ILevelService> levelService;
    PowerSource powerSource;

    BRINDLE_FIELDS(CannonPowerBar, BRINDLE_FIELD(arrowRoot))
};
BRINDLE_TYPE(CannonPowerBar, "Brindle.Gui", "CannonPowerBar", Bases<Engine::Behaviour>);

} // namespace Brindle::Gui
