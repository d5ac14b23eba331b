/*
 * Picks a reader by extension and returns the finished asset as a shared Object. JSON goes through
 * a second choice: a root object with one of four known keys is read as a template, data asset,
 * material or generated mesh, while any other document becomes text. The readers for those
 * documents first restrict the allowed keys, then walk the body with a ContentReader, whose Enter
 * scopes mark the place that a failure is reported at. AssetReferences is handed down to the
 * readers whose content may refer to other assets.
 */
#include "engine/assets/detail/ContentFile.h"

#include "engine/assets/DataAssetRegistry.h"
#include "engine/assets/Material.h"
#include "engine/assets/MeshGenerators.h"
#include "engine/assets/ObjReader.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/WavReader.h"
#include "engine/assets/detail/ContentCodec.h"
#include "engine/assets/detail/JsonDocument.h"

#include <string_view>

namespace Engine::Detail {
namespace {

using nlohmann::json;

// Looks the type up by name, creates an instance and lets the type fill it from "fields"; without
// that key the instance stays as Create made it. The caller must have checked that "dataAsset" is
// present, because operator[] on a const json has no defined result for a missing key.
std::shared_ptr<Object> ReadDataAsset(const json& document, const std::string& name, const std::string& file,
                                      AssetReferences& assets) {
    ContentReader reader(file, "", nullptr, &assets);
    Content::RequireOnlyKeys(document, {"dataAsset", "fields"}, "a data asset document", reader);
    const auto scope = reader.Enter("dataAsset");
    // Checked before get_ref, which would otherwise throw the JSON library's own type error
    // without the place in the file. The code below relies on Fail not returning.
    if (!document["dataAsset"].is_string()) {
        reader.Fail("expected the data asset's type name, found " + Content::Describe(document["dataAsset"]));
    }
    const auto& typeName = document["dataAsset"].get_ref<const std::string&>();
    const DataAssetType* type = DataAssetRegistry::Find(typeName);
    if (type == nullptr) {
        // A null type covers two cases, an unknown name and a short name that several types share,
        // and each gets its own message.
        if (DataAssetRegistry::Candidates(typeName).size() > 1) {
            reader.Fail("the data asset type name '" + typeName + "' is ambiguous; write the full name");
        }
        reader.FailUnknownType("there is no data asset type '" + typeName +
                               "' (is it registered with BRINDLE_DATA_ASSET?)");
    }
    std::shared_ptr<ScriptableObject> asset = type->Create();
    asset->SetName(name);
    if (document.contains("fields")) {
        // "fields" sits beside "dataAsset", whose scope is still open on `reader`; a second reader
        // rooted at "fields" keeps errors in the values from being placed under "dataAsset".
        ContentReader fields(file, "fields", nullptr, &assets);
        type->ReadFields(*asset, document["fields"], fields);
    }
    return asset;
}

// Reads each group into a local container, then applies them all to the material. A group the
// document leaves out stays empty, so its loop does nothing.
std::shared_ptr<Object> ReadMaterial(const json& document, const std::string& name, const std::string& file,
                                     AssetReferences& assets) {
    ContentReader reader(file, "", nullptr, &assets);
    Content::RequireOnlyKeys(document, {"material"}, "a material document", reader);
    const auto scope = reader.Enter("material");
    const json& body = document["material"];
    Content::RequireOnlyKeys(body, {"shader", "colors", "floats", "vectors", "textures", "keywords"}, "a material",
                             reader);
    std::string shader = "Standard";
    if (body.contains("shader")) {
        const auto inner = reader.Enter("shader");
        Content::ReadValue(body["shader"], shader, reader);
    }
    auto material = std::make_shared<Material>(shader, name);
    // The container's type selects how ReadValue interprets the JSON. The scope closes with each
    // call, so "floats" is not reported as lying inside "colors".
    const auto read = [&](const char* key, auto& values) {
        if (body.contains(key)) {
            const auto inner = reader.Enter(key);
            Content::ReadValue(body[key], values, reader);
        }
    };
    std::map<std::string, Color> colors;
    std::map<std::string, float> floats;
    std::map<std::string, Vector4> vectors;
    std::map<std::string, std::shared_ptr<Texture2D>> textures;
    std::vector<std::string> keywords;
    read("colors", colors);
    read("floats", floats);
    read("vectors", vectors);
    read("textures", textures);
    read("keywords", keywords);
    // The maps are walked in key order, so the setters run in the same order however the file
    // arranges its members; keywords keep the order of their list.
    for (const auto& [key, value] : colors) {
        material->SetColor(key, value);
    }
    for (const auto& [key, value] : floats) {
        material->SetFloat(key, value);
    }
    for (const auto& [key, value] : vectors) {
        material->SetVector(key, value);
    }
    for (const auto& [key, value] : textures) {
        material->SetTexture(key, value);
    }
    for (const std::string& keyword : keywords) {
        material->EnableKeyword(keyword);
    }
    return material;
}

// The mesh comes from MeshGenerators::Shared; the work here is to turn a generator's ArgumentError
// into an error at the right place in the document.
std::shared_ptr<Object> ReadGeneratedMesh(const json& document, const std::string& name, const std::string& file) {
    ContentReader reader(file, "", nullptr, nullptr);
    Content::RequireOnlyKeys(document, {"mesh"}, "a mesh document", reader);
    const auto scope = reader.Enter("mesh");
    const json& body = document["mesh"];
    Content::RequireOnlyKeys(body, {"generator", "parameters"}, "a generated mesh", reader);
    // The presence test must come first, since indexing a const json by a missing key is
    // undefined.
    if (!body.contains("generator") || !body["generator"].is_string()) {
        reader.Fail("a generated mesh needs \"generator\": the generator's name");
    }
    try {
        // Built inside the try, so an ArgumentError from reading the parameters themselves is
        // reported in the same way as one from the generator.
        const MeshParameters parameters =
            body.contains("parameters") ? MeshParameters(body["parameters"]) : MeshParameters();
        return MeshGenerators::Shared(body["generator"].get<std::string>(), parameters, name);
    } catch (const Runtime::ArgumentError& error) {
        // The parameter name decides the place: one naming "bevel", as Extrusion throws, is
        // reported under mesh, parameters, bevel. An empty name or "parameters" blames the whole
        // block. Every path ends in Fail, so nothing is returned from here.
        const std::string& parameter = error.ParamName();
        if (parameter == "generator") {
            const auto inner = reader.Enter("generator");
            reader.Fail(error.Message());
        }
        const auto inner = reader.Enter("parameters");
        if (parameter.empty() || parameter == "parameters") {
            reader.Fail(error.Message());
        }
        const auto member = reader.Enter(parameter);
        reader.Fail(error.Message());
    }
}

// The first matching key picks the reader, but the order does not let kinds mix: a document with
// both "template" and "mesh" goes to the template branch, where RequireOnlyKeys allows "template"
// alone.
std::shared_ptr<Object> ReadJson(std::span<const std::uint8_t> bytes, const std::string& name, const std::string& file,
                                 AssetReferences& assets) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size()); // NOLINT: UTF-8 bytes
    const ParsedJson parsed = ParseJson(text, file);
    const json& document = parsed.root;
    const bool content = document.is_object() && (document.contains("template") || document.contains("dataAsset") ||
                                                  document.contains("material") || document.contains("mesh"));
    // Any other document is kept as text, for code that reads it with rules of its own.
    if (content) {
        // Repeated members are refused only in content documents, so a document kept as text may
        // still have them.
        if (!parsed.duplicateMember.empty()) {
            throw Runtime::FormatError(parsed.duplicateMember);
        }
        if (document.contains("template")) {
            ContentReader reader(file, "", nullptr, nullptr);
            Content::RequireOnlyKeys(document, {"template"}, "a template document", reader);
            return Template::Read(document["template"], name, file, &assets);
        }
        if (document.contains("dataAsset")) {
            return ReadDataAsset(document, name, file, assets);
        }
        if (document.contains("material")) {
            return ReadMaterial(document, name, file, assets);
        }
        if (document.contains("mesh")) {
            return ReadGeneratedMesh(document, name, file);
        }
    }
    // Keeps the original bytes rather than the parsed tree, so spacing and member order survive.
    return std::make_shared<TextAsset>(bytes, name);
}

} // namespace

// The extension is compared as a whole value, so anything but exactly one of the four listed
// constants ends up as a TextAsset.
std::shared_ptr<Object> ReadContentFile(std::span<const std::uint8_t> bytes, std::uint32_t extension,
                                        const std::string& name, const std::string& file, AssetReferences& assets) {
    switch (extension) {
    case kJson:
        return ReadJson(bytes, name, file, assets);
    case kPng: {
        auto texture = std::make_shared<Texture2D>(1, 1, name);
        std::string error;
        // LoadImage reports failure by its result and a message, so the exception naming the file
        // is made here.
        if (!texture->LoadImage(bytes, error)) {
            throw Runtime::FormatError(file + ": " + error);
        }
        return texture;
    }
    case kWav:
        return WavReader::Read(bytes, name, file);
    case kObj:
        return ObjReader::Read(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), // NOLINT: UTF-8 bytes
            name, file);
    default:
        return std::make_shared<TextAsset>(bytes, name);
    }
}

} // namespace Engine::Detail
