/*
 * Splits what can be read of a level into small abstract interfaces, so that a reader can depend
 * on the environment, the camera mode or the sky alone. ILevelData joins the first two; the sky
 * stays separate, so a record that offers it must inherit ISkyboxProvider as well.
 */
#pragma once
// The level records' views: ILevelData (which level scene to build and the level's shot camera mode) and
// ISkyboxProvider (the level's sky). DefaultLevelAssetData and BossLevelAssetData implement them.

#include "engine/assets/Material.h"
#include "game/services/EnvironmentType.h"
#include "game/services/ShootingGalleryCameraMode.h"

#include <memory>

namespace Brindle::Level {

class IEnvironmentTypeProvider {
public:
    virtual ~IEnvironmentTypeProvider() = default;
    virtual EnvironmentType GetEnvironmentType() const = 0;

protected:
    // Protected, so that a derived record can still be copied while code holding only the
    // interface cannot slice one by copying or assigning it.
    IEnvironmentTypeProvider() = default;
    IEnvironmentTypeProvider(const IEnvironmentTypeProvider&) = default;
    IEnvironmentTypeProvider& operator=(const IEnvironmentTypeProvider&) = default;
};

class IShootingGalleryCameraModeProvider {
public:
    virtual ~IShootingGalleryCameraModeProvider() = default;
    virtual Cameras::ShootingGalleryCameraMode GetShootingGalleryCameraMode() const = 0;

protected:
    IShootingGalleryCameraModeProvider() = default;
    IShootingGalleryCameraModeProvider(const IShootingGalleryCameraModeProvider&) = default;
    IShootingGalleryCameraModeProvider& operator=(const IShootingGalleryCameraModeProvider&) = default;
};

// Adds no members: an implementer must override both inherited getters, and a pointer to it
// converts to either base.
class ILevelData : public IEnvironmentTypeProvider, public IShootingGalleryCameraModeProvider {};

class ISkyboxProvider {
public:
    virtual ~ISkyboxProvider() = default;
    // Returned as a shared pointer, so a caller that keeps it also keeps the material alive.
    virtual std::shared_ptr<Engine::Material> GetSkyboxMaterial() const = 0;

protected:
    ISkyboxProvider() = default;
    ISkyboxProvider(const ISkyboxProvider&) = default;
    ISkyboxProvider& operator=(const ISkyboxProvider&) = default;
};

} // namespace Brindle::Level
