#include "engine/core/Behaviour.h"

#include "engine/core/detail/World.h"

namespace Engine {

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) {
        return;
    }
    if (Detail::World* world = Detail::World::TryGet()) {
        world->SetEnabled(*this, value);
    } else {
        enabled_ = value;
    }
}

} // namespace Engine
