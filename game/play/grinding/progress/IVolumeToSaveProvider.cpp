/*
 * Reads the volume to save from a grindable kind's record; both Get methods go through AssetData,
 * so they share its lookup and its failure.
 */
#include "game/play/grinding/progress/IVolumeToSaveProvider.h"

#include "game/services/DataHub.h"
#include "runtime/Errors.h"

namespace Brindle::Grinding::Progress {

// The choice between the given data and the hub's is made once, here, so the hub is needed only
// when no data is passed.
GrindableAssetVolumeToSaveProvider::GrindableAssetVolumeToSaveProvider(
    GrindableType grindableType, std::shared_ptr<Data::Grindables::GrindablesData> grindablesData)
    : grindableType(grindableType),
      grindablesData(grindablesData != nullptr ? std::move(grindablesData) : Data::DataHub::Instance().Grindables()) {}

std::shared_ptr<Data::Grindables::GrindableAssetData> GrindableAssetVolumeToSaveProvider::AssetData() const {
    auto data = grindablesData->Get(grindableType);
    if (data == nullptr) {
        throw Runtime::InvalidOperationError("The grindable kind has no data record.");
    }
    return data;
}

float ManualControlVolumeToSaveProvider::Get() const {
    return AssetData()->ManualVolumeToSave();
}

float AutoRotateAndTiltVolumeToSaveProvider::Get() const {
    return AssetData()->AutoRotateAndTiltVolumeToSave();
}

} // namespace Brindle::Grinding::Progress
