/*
 * Registers the target data asset and turns its weights text into a table on demand, kept for
 * later calls.
 */
#include "game/services/TargetsData.h"

#include "engine/assets/DataAssetRegistry.h"
#include "runtime/Errors.h"

BRINDLE_DATA_ASSET(Brindle::Data::Targets::TargetsData);

namespace Brindle::Data::Targets {

const TargetsGenerationWeightsTable& TargetsData::WeightsTable() {
    // Once set, the table is not rebuilt, even if the text asset is replaced.
    if (weightsTable == nullptr) {
        if (targetsGenerationWeightsText == nullptr) {
            throw Runtime::InvalidOperationError("The target data has no weights table text.");
        }
        weightsTable = std::make_shared<const TargetsGenerationWeightsTable>(targetsGenerationWeightsText->text());
    }
    return *weightsTable;
}

} // namespace Brindle::Data::Targets
