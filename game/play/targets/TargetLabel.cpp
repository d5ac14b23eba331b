/*
 * Registers the label component and passes text to its TextMesh, doing nothing when none is set.
 */
#include "game/play/targets/TargetLabel.h"

#include "engine/assets/ComponentRegistry.h"

BRINDLE_COMPONENT(Brindle::ShootingGallery::Targets::TargetLabel);

namespace Brindle::ShootingGallery::Targets {

void TargetLabel::SetText(const std::string& text) {
    if (label) {
        label->text = text;
    }
}

} // namespace Brindle::ShootingGallery::Targets
