#pragma once
// IShootingService: the damage that the current shot still carries. It is set when the player fires
// (ShootEvents::AimFinished) and spent target by target by the flying shot.
//
// Damage() is never below 0 and never a NaN; DecreaseDamage(v) takes away v and stops at 0 (a negative or NaN
// amount takes nothing away).
//
// Thread: the main thread only.

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

namespace Gx::Services {

class IShootingService : public virtual Runtime::Object {
public:
    virtual ~IShootingService() = default;

    virtual float Damage() const = 0;
    virtual void DecreaseDamage(float v) = 0;
};
BRINDLE_TYPE(IShootingService, "Gx.Services", "IShootingService", Interface);

} // namespace Gx::Services
