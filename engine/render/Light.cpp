/*
 * Keeps the enabled lights in one static list that OnEnable appends to and OnDisable removes from,
 * so FirstDirectional's scan finds the one enabled earliest.
 */
#include "engine/render/Light.h"

#include "engine/assets/ComponentRegistry.h"

#include <algorithm>

namespace Engine {

BRINDLE_COMPONENT(Light);

namespace {

std::vector<Light*>& EnabledLights() {
    static std::vector<Light*> lights;
    return lights;
}

} // namespace

const std::vector<Light*>& Light::Enabled() noexcept {
    return EnabledLights();
}

Light* Light::FirstDirectional() noexcept {
    for (Light* light : EnabledLights()) {
        if (light->type() == LightType::Directional) {
            return light;
        }
    }
    return nullptr;
}

void Light::OnEnable() {
    EnabledLights().push_back(this);
}

void Light::OnDisable() {
    auto& lights = EnabledLights();
    // Keeps the order of the others, so the next directional light in line takes over.
    lights.erase(std::remove(lights.begin(), lights.end(), this), lights.end());
}

} // namespace Engine
