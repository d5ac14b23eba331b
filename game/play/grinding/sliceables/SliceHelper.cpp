/*
 * Holds the material in a function-local static, so all callers share one instance.
 */
#include "game/play/grinding/sliceables/SliceHelper.h"

namespace Brindle::Grinding::Sliceables {

const std::shared_ptr<Engine::Material>& SliceHelper::SkipRenderMaterial() {
    static const auto material = std::make_shared<Engine::Material>("Unlit/Shader+SkipRender", "SkipRender");
    return material;
}

} // namespace Brindle::Grinding::Sliceables
