#include "game/play/LevelAnchors.h"

#include "engine/assets/ComponentRegistry.h"

BRINDLE_COMPONENT(Brindle::Level::LevelAnchors);

namespace Brindle::Level {

Engine::Bounds LevelAnchors::GetJudgesBounds() const {
    return {judgeBounds->position(), judgeBounds->localScale()};
}

} // namespace Brindle::Level
