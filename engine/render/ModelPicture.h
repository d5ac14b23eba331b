#pragma once
// ModelPicture: a picture of a model (a mesh with a material, or the renderers of an object tree such as an
// instantiated template) drawn off-screen by the engine's own renderer, for tools and for the game's icons.
//
// The picture is size x size pixels drawn into a framebuffer of its own (the window's frame is left as it was), on
// the background colour (transparent by default: alpha 0 where nothing is drawn). The model is framed by its world
// bounds: a perspective camera of fieldOfView degrees looks along viewDirection at the bounds' centre from the
// distance at which the bounds' enclosing sphere fills the picture less `margin` on each side. For the draw the
// model's objects are moved to `layer` and the camera draws only that layer, so the rest of the scene stays out;
// their layers are restored afterwards. The first enabled directional light of the scene lights lit materials; when
// there is none, a light from above and beside the viewer is added for the draw.
//
// Needs the window and its context (a hidden window will do; Xvfb gives a display): without one Render throws
// Runtime::InvalidOperationError. A model whose bounds are empty or not finite gives Runtime::ArgumentError.
//
// Thread: the main thread only, between frames or outside the loop.

#include "engine/assets/Material.h"
#include "engine/assets/Mesh.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Color32.h"
#include "engine/core/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

struct PictureSettings {
    // Pixels on each side, 1 to 4096.
    int size = 256;
    Color background = Color(0.0F, 0.0F, 0.0F, 0.0F);
    // From the camera towards the model: from above, in front and to the left by default.
    Vector3 viewDirection = Vector3(0.55F, -0.45F, 0.7F);
    float fieldOfView = 30.0F;
    // The part of each side left free around the bounds' sphere (0 to 0.45).
    float margin = 0.04F;
    int layer = 31;
};

class ModelPicture {
public:
    // The picture of every renderer under root (root included), bottom row first.
    static std::vector<Color32> Render(GameObject& root, const PictureSettings& settings = {});
    // The picture of the mesh drawn with the material (a lit light grey-blue "Standard" material when null).
    static std::vector<Color32> Render(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material = nullptr,
                                       const PictureSettings& settings = {});
    // The picture written as a PNG file, whole or not at all (AtomicFile; Runtime::IoError when it cannot be).
    static void WritePng(const std::string& path, const std::vector<Color32>& pixels, int size);
};

} // namespace Engine
