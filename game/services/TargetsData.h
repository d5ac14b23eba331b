#pragma once
// TargetsData: the target data asset: the kinds every player owns from the start (also the shop's owned-from-the-
// start kinds) and the weights table as CSV text. WeightsTable() parses the text on its first successful call and
// keeps the table for the run; a failed parse keeps nothing, so the next call parses and fails again (its errors:
// TargetsGenerationWeightsTable.h). A missing text asset fails with Runtime::InvalidOperationError.
//
// It stands with the game services' static data because the shop uses it as much as target generation does.
//
// Thread: the main thread only.

#include "engine/assets/ScriptableObject.h"
#include "engine/assets/TextAsset.h"
#include "game/services/TargetType.h"
#include "game/services/TargetsGenerationWeightsTable.h"
#include "runtime/Reflection.h"

#include <memory>
#include <vector>

namespace Brindle::Data::Targets {

class TargetsData final : public Engine::ScriptableObject {
public:
    BRINDLE_OBJECT(TargetsData)

    const std::vector<Brindle::ShootingGallery::Targets::TargetType>& TargetsUnlockedByDefault() const {
        return targetsUnlockedByDefault;
    }
    const TargetsGenerationWeightsTable& WeightsTable();

    std::vector<Brindle::ShootingGallery::Targets::TargetType> targetsUnlockedByDefault;
    std::shared_ptr<Engine::TextAsset> targetsGenerationWeightsText;

private:
    std::shared_ptr<const TargetsGenerationWeightsTable> weightsTable;

public:
    // The parsed table is not part of the asset's fields: it is derived from the text.
    BRINDLE_FIELDS(TargetsData, BRINDLE_FIELD(targetsUnlockedByDefault), BRINDLE_FIELD(targetsGenerationWeightsText))
};
BRINDLE_TYPE(TargetsData, "Brindle.Data.Targets", "TargetsData", Bases<Engine::ScriptableObject>);

} // namespace Brindle::Data::Targets
