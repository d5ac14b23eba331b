#pragma once
// LevelWall: marks a wall of a level scene, the solid object behind the targets that ends a shot's flight, and the
// direction its cracks spread in when a shot hits it (crackDirectionType, in the wall's own axes). The wall needs a
// solid collider on its object or below it. The shot's contact and the wall's hit effect join with the shot.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "runtime/EnumInfo.h"
#include "runtime/Reflection.h"

#include <cstdint>

namespace Brindle::ShootingGallery {

class LevelWall final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(LevelWall)

    enum class CrackDirectionType : std::int32_t { None = 0, Back = 1, Right = 2, Left = 3 };

    CrackDirectionType crackDirectionType = CrackDirectionType::None;

    BRINDLE_FIELDS(LevelWall, BRINDLE_FIELD(crackDirectionType))
};
BRINDLE_TYPE(LevelWall, "Brindle.ShootingGallery", "LevelWall", Bases<Engine::Behaviour>);
BRINDLE_NESTED_ENUM(LevelWall::CrackDirectionType, LevelWall, "CrackDirectionType", None, Back, Right, Left);

} // namespace Brindle::ShootingGallery
