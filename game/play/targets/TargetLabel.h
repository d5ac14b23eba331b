#pragma once
// TargetLabel: below a target, the text in the scene that shows the target's distance ("30 ft"); the row's factory
// sets it.
//
// Content fields: "label" (the TextMesh that shows it).
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/text/TextMesh.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <string>

namespace Brindle::ShootingGallery::Targets {

class TargetLabel final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(TargetLabel)

    Engine::Ref<Engine::TextMesh> label;

    // Sets the label's text (nothing without a label).
    void SetText(const std::string& text);

    BRINDLE_FIELDS(TargetLabel, BRINDLE_FIELD(label))
};
BRINDLE_TYPE(TargetLabel, "Brindle.ShootingGallery.Targets", "TargetLabel", Bases<Engine::Behaviour>);

} // namespace Brindle::ShootingGallery::Targets
