#include "engine/gui/GuiBehaviour.h"

#include "engine/core/Guard.h"
#include "engine/core/Ref.h"

#include <algorithm>

namespace Engine {

namespace {

// Weak, so that a component's memory is never touched after it is gone; dead entries leave at the next walk.
std::vector<Ref<GuiBehaviour>>& Drawers() {
    static std::vector<Ref<GuiBehaviour>> drawers;
    return drawers;
}

} // namespace

GuiBehaviour::GuiBehaviour() {
    Drawers().emplace_back(this);
}

GuiBehaviour::~GuiBehaviour() {
    auto& drawers = Drawers();
    drawers.erase(std::remove_if(drawers.begin(), drawers.end(),
                                 [this](const Ref<GuiBehaviour>& each) { return each.Get() == this || !each; }),
                  drawers.end());
}

void GuiBehaviour::DrawAll() {
    // A copy: an OnGUI may add or destroy drawers.
    const std::vector<Ref<GuiBehaviour>> drawers = Drawers();
    for (const Ref<GuiBehaviour>& drawer : drawers) {
        GuiBehaviour* live = drawer.Get();
        if (live != nullptr && live->isActiveAndEnabled() && !live->IsDestroying()) {
            Guard::Call(live, [live] { live->OnGUI(); });
        }
    }
}

bool GuiBehaviour::AnyToDraw() {
    return std::any_of(Drawers().begin(), Drawers().end(), [](const Ref<GuiBehaviour>& drawer) {
        const GuiBehaviour* live = drawer.Get();
        return live != nullptr && live->isActiveAndEnabled() && !live->IsDestroying();
    });
}

} // namespace Engine
