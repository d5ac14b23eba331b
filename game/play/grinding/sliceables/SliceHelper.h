#pragma once
// SliceHelper: SkipRenderMaterial, the one material of the invisible copies and their cut faces ("Unlit/Shader+
// SkipRender" draws nothing), made on first use.
//
// Thread: the main thread only.

#include "engine/assets/Material.h"

#include <memory>

namespace Brindle::Grinding::Sliceables {

class SliceHelper final {
public:
    SliceHelper() = delete;
    static const std::shared_ptr<Engine::Material>& SkipRenderMaterial();
};

} // namespace Brindle::Grinding::Sliceables
