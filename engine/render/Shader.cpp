/*
 * Holds the table of built-in shaders and the global shader values. The table is built on the
 * first lookup and not changed after that; Find searches it by name, and FindOrStandard falls back
 * to "Standard" for unknown names. Global values are stored by integer id: PropertyToID turns a
 * name into an id, and the setters and getters share one map of Vector4, whatever type the caller
 * uses.
 */
#include "engine/render/Shader.h"

#include "engine/core/Debug.h"

#include <map>
#include <memory>
#include <set>
#include <unordered_map>

namespace Engine {

namespace {

std::vector<std::unique_ptr<Shader>> MakeShaders() {
    std::vector<std::unique_ptr<Shader>> shaders;
    const auto add = [&shaders](std::initializer_list<const char*> names, Shader::Traits traits) {
        for (const char* name : names) {
            // The last argument is the shader's position in the table, read before the push:
            // "Standard" gets 0, "Legacy Shaders/Diffuse" 1, "Brindle/Grindable" 2.
            shaders.push_back(std::make_unique<Shader>(name, traits, static_cast<int>(shaders.size())));
        }
    };
    Shader::Traits lit;
    lit.lit = true;
    add({"Standard", "Legacy Shaders/Diffuse"}, lit);
    Shader::Traits grindable = lit;
    grindable.limitZone = true;
    add({"Brindle/Grindable"}, grindable);
    add({"Unlit/Color", "Unlit/Texture"}, Shader::Traits{});
    Shader::Traits transparent;
    transparent.renderQueue = Shader::kTransparentQueue;
    transparent.blend = ShaderBlend::AlphaBlend;
    transparent.zWrite = false;
    add({"Unlit/Transparent"}, transparent);
    Shader::Traits litTransparent = transparent;
    litTransparent.lit = true;
    add({"Legacy Shaders/Transparent/Diffuse"}, litTransparent);
    // Traits build on one another by copying: sprite keeps the queue, blending and zWrite = false
    // of transparent, so a change there reaches the sprite, text and additive shaders too.
    Shader::Traits sprite = transparent;
    sprite.cullBack = false;
    sprite.vertexColor = true;
    add({"Sprites/Default", "UI/Default", "Particles/Standard Unlit", "Particles/Alpha Blended"}, sprite);
    Shader::Traits text = sprite;
    text.coverageTexture = true;
    add({"GUI/Text Shader"}, text);
    // Copied from sprite, not text, so coverageTexture stays as it is for sprites.
    Shader::Traits additive = sprite;
    additive.blend = ShaderBlend::Additive;
    add({"Particles/Additive"}, additive);
    Shader::Traits sky;
    sky.sky = true;
    sky.zWrite = false;
    sky.cullBack = false;
    sky.renderQueue = 1000;
    add({"Skybox/Gradient"}, sky);
    Shader::Traits skip;
    skip.skip = true;
    add({"Unlit/Shader+SkipRender"}, skip);
    return shaders;
}

// The static table owns the shaders, so pointers and references from Find and FindOrStandard stay
// valid until static destruction.
const std::vector<std::unique_ptr<Shader>>& Shaders() {
    static const std::vector<std::unique_ptr<Shader>> shaders = MakeShaders();
    return shaders;
}

struct Globals {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
    std::map<int, Vector4> values;
};

Globals& TheGlobals() {
    static Globals globals;
    return globals;
}

} // namespace

const Shader* Shader::Find(std::string_view name) {
    for (const auto& shader : Shaders()) {
        if (shader->name() == name) {
            return shader.get();
        }
    }
    return nullptr;
}

const Shader& Shader::FindOrStandard(std::string_view name) {
    if (const Shader* found = Find(name)) {
        return *found;
    }
    static std::set<std::string, std::less<>> warned;
    // insert reports true only for a name not seen before, so each unknown name is warned about
    // once.
    if (warned.insert(std::string(name)).second) {
        Debug::LogWarning("Shader '" + std::string(name) + "' does not exist; materials using it draw as Standard.");
    }
    return *Find("Standard");
}

int Shader::PropertyToID(std::string_view name) {
    Globals& globals = TheGlobals();
    const std::string key(name);
    const auto found = globals.ids.find(key);
    if (found != globals.ids.end()) {
        return found->second;
    }
    // Ids count up from 1 in the order names are first asked for; 0 is never given out.
    const int id = static_cast<int>(globals.names.size()) + 1;
    globals.ids.emplace(key, id);
    globals.names.push_back(key);
    return id;
}

std::string Shader::IdToName(int id) {
    const Globals& globals = TheGlobals();
    // Ids are one above the index, so id 3 reads names[2]; 0, negative and unassigned ids give an
    // empty string.
    if (id < 1 || static_cast<std::size_t>(id) > globals.names.size()) {
        return "";
    }
    return globals.names[static_cast<std::size_t>(id) - 1];
}

void Shader::SetGlobalFloat(int id, float value) {
    // The value fills all four components, so reading the id as a vector finds it in each;
    // GetGlobalFloat reads x back.
    TheGlobals().values[id] = Vector4(value, value, value, value);
}

void Shader::SetGlobalColor(int id, const Color& value) {
    TheGlobals().values[id] = static_cast<Vector4>(value);
}

void Shader::SetGlobalVector(int id, const Vector4& value) {
    TheGlobals().values[id] = value;
}

float Shader::GetGlobalFloat(int id) {
    return GetGlobalVector(id).x;
}

Color Shader::GetGlobalColor(int id) {
    return Color(GetGlobalVector(id));
}

Vector4 Shader::GetGlobalVector(int id) {
    const auto& values = TheGlobals().values;
    // Looked up with find, so that reading an unset id gives zeros without adding an entry.
    const auto found = values.find(id);
    return found != values.end() ? found->second : Vector4(0.0F, 0.0F, 0.0F, 0.0F);
}

void Shader::ResetGlobals() {
    // Only the values go. Names keep their ids, so ids that callers have stored still mean the
    // same property.
    TheGlobals().values.clear();
}

} // namespace Engine
