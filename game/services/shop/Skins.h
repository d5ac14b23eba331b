#pragma once
// Skins: the selected cannon skin, grinder skin and grindable, kept in the prefs service by the value's name:
// "cannon_skin" (Star when missing), "grinder_skin" (Purple) and "grindable_skin" (DarkBark). A stored text is read
// by the exact, case-sensitive name or as a decimal number; anything else (wrong letter case, empty text) reads as
// the default. Setting stores the name, or the digits of a value the enumeration does not name. The player-data
// service makes one over its prefs service and hands it out (IPlayerDataService::Skins); it keeps nothing itself.
//
// Thread: the main thread only.

#include "game/services/CannonSkinType.h"
#include "game/services/GrindableType.h"
#include "game/services/GrinderSkinType.h"
#include "game/services/IPrefsService.h"

#include <memory>

namespace Gx::Services {

class Skins final {
public:
    explicit Skins(std::shared_ptr<IPrefsService> prefsService);

    Brindle::Upgrade::CannonSkinType CannonSkin() const;
    void SetCannonSkin(Brindle::Upgrade::CannonSkinType value);
    Brindle::Upgrade::GrinderSkinType GrinderSkin() const;
    void SetGrinderSkin(Brindle::Upgrade::GrinderSkinType value);
    Brindle::Grinding::GrindableType GrindableSkin() const;
    void SetGrindableSkin(Brindle::Grinding::GrindableType value);

private:
    std::shared_ptr<IPrefsService> prefsService;
};

} // namespace Gx::Services
