#pragma once
// Material: how a renderer draws a surface: the shader's name and the shader's parameters by name (floats,
// colours, vectors, textures) plus the enabled shader keywords.
//
// A new material has the colour "_Color" white, the parameter behind color(); mainTexture() is the texture
// "_MainTex". Reading a parameter that was never set gives the type's zero (0, clear black, the zero vector,
// no texture). Copying a material (the copy constructor) copies every parameter and keyword; the copy is a
// new object that can change without touching the material it was copied from, which is how a renderer gets its
// own instance.
//
// Thread: the main thread only.

#include "engine/assets/Texture2D.h"
#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector4.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Material final : public Object {
public:
    BRINDLE_OBJECT(Material)

    explicit Material(std::string shaderName, std::string name = "");
    Material(const Material& source);
    Material& operator=(const Material&) = delete;
    Material(Material&&) = delete;
    Material& operator=(Material&&) = delete;
    ~Material() override = default;

    const std::string& shaderName() const noexcept { return shaderName_; }
    void SetShaderName(std::string shaderName) { shaderName_ = std::move(shaderName); }

    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& value) { SetColor("_Color", value); }
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { SetTexture("_MainTex", std::move(texture)); }

    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name) const;
    void SetInt(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
    void SetColor(const std::string& name, const Color& value) { colors_[name] = value; }
    Color GetColor(const std::string& name) const;
    void SetVector(const std::string& name, const Vector4& value) { vectors_[name] = value; }
    Vector4 GetVector(const std::string& name) const;
    void SetTexture(const std::string& name, std::shared_ptr<Texture2D> texture) {
        textures_[name] = std::move(texture);
    }
    std::shared_ptr<Texture2D> GetTexture(const std::string& name) const;
    // Whether a parameter of any kind has that name.
    bool HasProperty(const std::string& name) const;

    void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) != 0; }
    // The enabled keywords in byte order.
    std::vector<std::string> shaderKeywords() const { return {keywords_.begin(), keywords_.end()}; }

    const std::map<std::string, float>& floats() const noexcept { return floats_; }
    const std::map<std::string, Color>& colors() const noexcept { return colors_; }
    const std::map<std::string, Vector4>& vectors() const noexcept { return vectors_; }
    const std::map<std::string, std::shared_ptr<Texture2D>>& textures() const noexcept { return textures_; }

private:
    std::string shaderName_;
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, std::shared_ptr<Texture2D>> textures_;
    std::set<std::string> keywords_;
};
BRINDLE_TYPE(Material, "Engine", "Material");

} // namespace Engine
