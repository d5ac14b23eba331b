/*
 * Each late update sets every renderer on the decal's own object to match whether the host
 * renderer is drawn; a host that was never set counts as not drawn.
 */
#include "engine/mesh/Decal.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace Engine {

BRINDLE_COMPONENT(Decal);

Renderer* Decal::host() const noexcept {
    return host_.Get();
}

void Decal::SetHost(Renderer* renderer) noexcept {
    host_ = renderer;
}

void Decal::LateUpdate() {
    const Renderer* host = host_.Get();
    const bool shown = host != nullptr && host->isDrawn();
    for (Renderer* renderer : gameObject()->GetComponents<Renderer>()) {
        if (renderer->enabled() != shown) {
            renderer->SetEnabled(shown);
        }
    }
}

} // namespace Engine
