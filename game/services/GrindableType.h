#pragma once
// GrindableType: the grindable objects: 28 default objects between 1 and 35 (with gaps: 7, 11, 16, 17, 23, 25
// and 29 name nothing), four kitchen objects from 1000 and two pirate objects from 2000. The name completes the
// object's template path (Brindle::Paths::Grindables), so it is written exactly as declared.

#include "runtime/EnumInfo.h"

#include <cstdint>

namespace Brindle::Grinding {

enum class GrindableType : std::int32_t {
    None = 0,
    Bat = 1,
    Bomb = 2,
    Bone = 3,
    BrownBark = 4,
    Candle = 5,
    Crystal_00 = 6,
    DarkBark = 8,
    GreyBark = 9,
    WhiteBark = 10,
    Gildon = 12,
    Pencil = 13,
    Bark_01 = 14,
    Bolt = 15,
    Pin = 18,
    Plunger = 19,
    Rocket_00 = 20,
    Spyglass = 21,
    Flashlight = 22,
    Bark_00 = 24,
    PisaTower = 26,
    Rocket_01 = 27,
    Spin = 28,
    Baluster = 30,
    Battery = 31,
    Cactus = 32,
    ChickenLeg = 33,
    Gnome = 34,
    Lollipop = 35,
    KitchenBanana = 1000,
    KitchenMarshmallow = 1001,
    KitchenSausage = 1002,
    KitchenZucchini = 1003,
    PiratesLeg = 2000,
    PiratesHook = 2001,
};
BRINDLE_ENUM(GrindableType, "Brindle.Grinding", "GrindableType", None, Bat, Bomb, Bone, BrownBark, Candle, Crystal_00,
             DarkBark, GreyBark, WhiteBark, Gildon, Pencil, Bark_01, Bolt, Pin, Plunger, Rocket_00, Spyglass,
             Flashlight, Bark_00, PisaTower, Rocket_01, Spin, Baluster, Battery, Cactus, ChickenLeg, Gnome, Lollipop,
             KitchenBanana, KitchenMarshmallow, KitchenSausage, KitchenZucchini, PiratesLeg, PiratesHook);

} // namespace Brindle::Grinding
