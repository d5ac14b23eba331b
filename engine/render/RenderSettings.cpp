#include "engine/render/RenderSettings.h"

namespace Engine {

namespace {

// A neutral grey-blue fill light, so that faces turned away from the directional light are not black.
constexpr Color kDefaultAmbient{0.38F, 0.40F, 0.44F, 1.0F};

struct State {
    Color ambient = kDefaultAmbient;
    std::shared_ptr<Material> skybox;
};

State& Current() {
    static State state;
    return state;
}

} // namespace

Color RenderSettings::ambientLight() noexcept {
    return Current().ambient;
}

void RenderSettings::SetAmbientLight(const Color& value) noexcept {
    Current().ambient = value;
}

std::shared_ptr<Material> RenderSettings::skybox() {
    return Current().skybox;
}

void RenderSettings::SetSkybox(std::shared_ptr<Material> value) {
    Current().skybox = std::move(value);
}

void RenderSettings::Reset() {
    Current() = State{};
}

} // namespace Engine
