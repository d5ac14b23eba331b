/*
 * Keeps a surface's shader parameters in one map per value type, so one name can hold a float and
 * a colour at the same time. The readers search without inserting, so asking for an unset name
 * leaves the maps unchanged.
 */
#include "engine/assets/Material.h"

namespace Engine {

Material::Material(std::string shaderName, std::string name)
    : Object(std::move(name)), shaderName_(std::move(shaderName)) {
    colors_["_Color"] = Color(1.0F, 1.0F, 1.0F, 1.0F);
}

// The texture map holds shared pointers, so both materials refer to the same Texture2D objects
// until one of them is given another.
Material::Material(const Material& source)
    : Runtime::Object(source), Object(source.name()), shaderName_(source.shaderName_), floats_(source.floats_),
      colors_(source.colors_), vectors_(source.vectors_), textures_(source.textures_), keywords_(source.keywords_) {}

float Material::GetFloat(const std::string& name) const {
    const auto found = floats_.find(name);
    return found != floats_.end() ? found->second : 0.0F;
}

Color Material::GetColor(const std::string& name) const {
    const auto found = colors_.find(name);
    return found != colors_.end() ? found->second : Color(0.0F, 0.0F, 0.0F, 0.0F);
}

Vector4 Material::GetVector(const std::string& name) const {
    const auto found = vectors_.find(name);
    return found != vectors_.end() ? found->second : Vector4(0.0F, 0.0F, 0.0F, 0.0F);
}

std::shared_ptr<Texture2D> Material::GetTexture(const std::string& name) const {
    const auto found = textures_.find(name);
    return found != textures_.end() ? found->second : nullptr;
}

// A texture set to null still counts, because the key is tested and not the value.
bool Material::HasProperty(const std::string& name) const {
    return floats_.count(name) != 0 || colors_.count(name) != 0 || vectors_.count(name) != 0 ||
           textures_.count(name) != 0;
}

} // namespace Engine
