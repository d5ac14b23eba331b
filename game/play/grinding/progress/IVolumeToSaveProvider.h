#pragma once
// Where the volume to save comes from: the volume whose loss from the part to save counts as incorrect progress 1.
// The two kinds read the grindable kind's record at every call (GrindablesData::Get): the stick controls' volume
// (ManualControlVolumeToSaveProvider) and the automatic tilt's (AutoRotateAndTiltVolumeToSaveProvider).
//
// Thread: the main thread only.

#include "game/services/GrindableType.h"
#include "game/services/GrindablesData.h"

#include <memory>

namespace Brindle::Grinding::Progress {

class IVolumeToSaveProvider {
public:
    virtual ~IVolumeToSaveProvider() = default;
    virtual float Get() const = 0;

protected:
    IVolumeToSaveProvider() = default;
    IVolumeToSaveProvider(const IVolumeToSaveProvider&) = default;
    IVolumeToSaveProvider& operator=(const IVolumeToSaveProvider&) = default;
};

class GrindableAssetVolumeToSaveProvider : public IVolumeToSaveProvider {
protected:
    // The data defaults to the static data hub's grindables data.
    explicit GrindableAssetVolumeToSaveProvider(GrindableType grindableType,
                                                std::shared_ptr<Data::Grindables::GrindablesData> grindablesData = {});
    std::shared_ptr<Data::Grindables::GrindableAssetData> AssetData() const;

private:
    GrindableType grindableType;
    std::shared_ptr<Data::Grindables::GrindablesData> grindablesData;
};

class ManualControlVolumeToSaveProvider final : public GrindableAssetVolumeToSaveProvider {
public:
    explicit ManualControlVolumeToSaveProvider(GrindableType grindableType,
                                               std::shared_ptr<Data::Grindables::GrindablesData> grindablesData = {})
        : GrindableAssetVolumeToSaveProvider(grindableType, std::move(grindablesData)) {}
    float Get() const override;
};

class AutoRotateAndTiltVolumeToSaveProvider final : public GrindableAssetVolumeToSaveProvider {
public:
    explicit AutoRotateAndTiltVolumeToSaveProvider(
        GrindableType grindableType, std::shared_ptr<Data::Grindables::GrindablesData> grindablesData = {})
        : GrindableAssetVolumeToSaveProvider(grindableType, std::move(grindablesData)) {}
    float Get() const override;
};

} // namespace Brindle::Grinding::Progress
