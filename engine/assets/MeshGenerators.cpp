#include "engine/assets/MeshGenerators.h"

#include "engine/core/math/Mathf.h"
#include "runtime/Errors.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>

namespace Engine {
namespace {

// [SECTION] Building blocks

struct Builder {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    int Add(const Vector3& position, const Vector3& normal, const Vector2& texture) {
        vertices.push_back(position);
        normals.push_back(normal);
        uv.push_back(texture);
        return static_cast<int>(vertices.size()) - 1;
    }

    // Adds the triangle wound so that its front faces `outward`; degenerate triangles (at a sphere's poles)
    // are left out.
    void AddFacing(int a, int b, int c, const Vector3& outward) {
        const Vector3& pa = vertices[static_cast<std::size_t>(a)];
        const Vector3 face =
            Vector3::Cross(vertices[static_cast<std::size_t>(b)] - pa, vertices[static_cast<std::size_t>(c)] - pa);
        if (face.sqrMagnitude() < 1e-12F) {
            return;
        }
        if (Vector3::Dot(face, outward) >= 0.0F) {
            triangles.insert(triangles.end(), {a, b, c});
        } else {
            triangles.insert(triangles.end(), {a, c, b});
        }
    }

    void Into(Mesh& mesh) {
        mesh.Clear();
        mesh.SetVertices(std::move(vertices));
        mesh.SetNormals(std::move(normals));
        mesh.SetUVs(std::move(uv));
        mesh.SetTriangles(std::move(triangles));
    }
};

// [SECTION] Built-in generators

void Box(Mesh& mesh, const MeshParameters& parameters) {
    const Vector3 half = parameters.GetVector3("size", Vector3::one, true) * 0.5F;
    Builder builder;
    const Vector3 axes[] = {Vector3::right, Vector3::left, Vector3::up, Vector3::down, Vector3::forward, Vector3::back};
    for (const Vector3& n : axes) {
        // u and v span the face; v = u x n makes the corner order below clockwise seen from outside.
        const Vector3 u = std::fabs(n.y) > 0.5F ? Vector3::right : Vector3::up;
        const Vector3 v = Vector3::Cross(u, n);
        const Vector3 centre = Vector3::Scale(n, half);
        const Vector3 du = Vector3::Scale(u, half);
        const Vector3 dv = Vector3::Scale(v, half);
        const int p0 = builder.Add(centre - du - dv, n, Vector2(0.0F, 0.0F));
        const int p1 = builder.Add(centre - du + dv, n, Vector2(0.0F, 1.0F));
        const int p2 = builder.Add(centre + du + dv, n, Vector2(1.0F, 1.0F));
        const int p3 = builder.Add(centre + du - dv, n, Vector2(1.0F, 0.0F));
        builder.AddFacing(p0, p1, p2, n);
        builder.AddFacing(p0, p2, p3, n);
    }
    builder.Into(mesh);
}

void Plane(Mesh& mesh, const MeshParameters& parameters) {
    const Vector2 size = parameters.GetVector2("size", Vector2(10.0F, 10.0F), true);
    const Vector2 segments = parameters.GetVector2("segments", Vector2(10.0F, 10.0F), true);
    // Checked before the conversion, which is undefined for a float beyond int's range.
    if (!(segments.x <= 256.0F && segments.y <= 256.0F) || segments.x != std::floor(segments.x) ||
        segments.y != std::floor(segments.y)) {
        throw Runtime::ArgumentError("Plane segments are whole numbers from 1 to 256.", "segments");
    }
    const auto countX = static_cast<int>(segments.x);
    const auto countZ = static_cast<int>(segments.y);
    Builder builder;
    for (int iz = 0; iz <= countZ; ++iz) {
        for (int ix = 0; ix <= countX; ++ix) {
            const float s = static_cast<float>(ix) / static_cast<float>(countX);
            const float t = static_cast<float>(iz) / static_cast<float>(countZ);
            builder.Add(Vector3((s - 0.5F) * size.x, 0.0F, (t - 0.5F) * size.y), Vector3::up, Vector2(s, t));
        }
    }
    for (int iz = 0; iz < countZ; ++iz) {
        for (int ix = 0; ix < countX; ++ix) {
            const int a = iz * (countX + 1) + ix;
            const int b = a + 1;
            const int c = a + countX + 1;
            const int d = c + 1;
            builder.AddFacing(a, c, d, Vector3::up);
            builder.AddFacing(a, d, b, Vector3::up);
        }
    }
    builder.Into(mesh);
}

void Sphere(Mesh& mesh, const MeshParameters& parameters) {
    const float radius = parameters.GetPositive("radius", 0.5F);
    const int longitude = parameters.GetInt("longitudeSegments", 24, 3, 256);
    const int latitude = parameters.GetInt("latitudeSegments", 16, 2, 256);
    Builder builder;
    for (int i = 0; i <= latitude; ++i) {
        const float theta = Mathf::PI * static_cast<float>(i) / static_cast<float>(latitude);
        for (int j = 0; j <= longitude; ++j) {
            const float phi = 2.0F * Mathf::PI * static_cast<float>(j) / static_cast<float>(longitude);
            const Vector3 normal(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
            builder.Add(normal * radius, normal,
                        Vector2(static_cast<float>(j) / static_cast<float>(longitude),
                                1.0F - static_cast<float>(i) / static_cast<float>(latitude)));
        }
    }
    for (int i = 0; i < latitude; ++i) {
        for (int j = 0; j < longitude; ++j) {
            const int a = i * (longitude + 1) + j;
            const int b = a + 1;
            const int c = a + longitude + 1;
            const int d = c + 1;
            const auto& v = builder.vertices;
            const Vector3 centre = (v[static_cast<std::size_t>(a)] + v[static_cast<std::size_t>(b)] +
                                    v[static_cast<std::size_t>(c)] + v[static_cast<std::size_t>(d)]) *
                                   0.25F;
            builder.AddFacing(a, b, d, centre);
            builder.AddFacing(a, d, c, centre);
        }
    }
    builder.Into(mesh);
}

void Cylinder(Mesh& mesh, const MeshParameters& parameters) {
    const float radius = parameters.GetPositive("radius", 0.5F);
    const float height = parameters.GetPositive("height", 2.0F);
    const int segments = parameters.GetInt("segments", 24, 3, 256);
    const bool caps = parameters.GetBool("caps", true);
    const float top = height * 0.5F;
    Builder builder;
    for (int j = 0; j <= segments; ++j) {
        const float s = static_cast<float>(j) / static_cast<float>(segments);
        const float phi = 2.0F * Mathf::PI * s;
        const Vector3 normal(std::cos(phi), 0.0F, std::sin(phi));
        builder.Add(normal * radius + Vector3(0.0F, -top, 0.0F), normal, Vector2(s, 0.0F));
        builder.Add(normal * radius + Vector3(0.0F, top, 0.0F), normal, Vector2(s, 1.0F));
    }
    for (int j = 0; j < segments; ++j) {
        const int a = 2 * j;
        const auto side = static_cast<std::size_t>(a);
        const Vector3 outward = builder.normals[side] + builder.normals[side + 2];
        builder.AddFacing(a, a + 1, a + 3, outward);
        builder.AddFacing(a, a + 3, a + 2, outward);
    }
    if (caps) {
        for (const float side : {-1.0F, 1.0F}) {
            const Vector3 normal(0.0F, side, 0.0F);
            const int centre = builder.Add(Vector3(0.0F, side * top, 0.0F), normal, Vector2(0.5F, 0.5F));
            for (int j = 0; j <= segments; ++j) {
                const float phi = 2.0F * Mathf::PI * static_cast<float>(j) / static_cast<float>(segments);
                const float c = std::cos(phi);
                const float sn = std::sin(phi);
                builder.Add(Vector3(c * radius, side * top, sn * radius), normal,
                            Vector2(0.5F + 0.5F * c, 0.5F + 0.5F * sn));
            }
            for (int j = 0; j < segments; ++j) {
                builder.AddFacing(centre, centre + 1 + j, centre + 2 + j, normal);
            }
        }
    }
    builder.Into(mesh);
}

std::map<std::string, MeshGenerator, std::less<>>& Registry() {
    static std::map<std::string, MeshGenerator, std::less<>> generators = {
        {"box", Box},
        {"plane", Plane},
        {"sphere", Sphere},
        {"cylinder", Cylinder},
    };
    return generators;
}

} // namespace

// [SECTION] MeshParameters

MeshParameters::MeshParameters() : values_(std::make_shared<const nlohmann::json>(nlohmann::json::object())) {}

MeshParameters::MeshParameters(const nlohmann::json& values) {
    if (values.is_null()) {
        values_ = std::make_shared<const nlohmann::json>(nlohmann::json::object());
        return;
    }
    if (!values.is_object()) {
        throw Runtime::ArgumentError("Mesh parameters are an object of named values.", "parameters");
    }
    values_ = std::make_shared<const nlohmann::json>(values);
}

const nlohmann::json* MeshParameters::Find(const std::string& name) const {
    const auto found = values_->find(name);
    if (found == values_->end()) {
        return nullptr;
    }
    read_.insert(name);
    return &*found;
}

float MeshParameters::Number(const std::string& name, const nlohmann::json& value) const {
    if (!value.is_number()) {
        throw Runtime::ArgumentError("The parameter '" + name + "' must be a number.", name);
    }
    const auto number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > 3.0e38) {
        throw Runtime::ArgumentError("The parameter '" + name + "' is out of range.", name);
    }
    return static_cast<float>(number);
}

float MeshParameters::GetFloat(const std::string& name, float fallback) const {
    const nlohmann::json* value = Find(name);
    return value != nullptr ? Number(name, *value) : fallback;
}

float MeshParameters::GetPositive(const std::string& name, float fallback) const {
    const float value = GetFloat(name, fallback);
    if (!(value > 0.0F)) {
        throw Runtime::ArgumentError("The parameter '" + name + "' must be positive.", name);
    }
    return value;
}

int MeshParameters::GetInt(const std::string& name, int fallback, int min, int max) const {
    const nlohmann::json* value = Find(name);
    if (value == nullptr) {
        return fallback;
    }
    const float number = Number(name, *value);
    if (number != std::floor(number) || number < static_cast<float>(min) || number > static_cast<float>(max)) {
        throw Runtime::ArgumentError("The parameter '" + name + "' must be a whole number from " + std::to_string(min) +
                                         " to " + std::to_string(max) + ".",
                                     name);
    }
    return static_cast<int>(number);
}

bool MeshParameters::GetBool(const std::string& name, bool fallback) const {
    const nlohmann::json* value = Find(name);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_boolean()) {
        throw Runtime::ArgumentError("The parameter '" + name + "' must be true or false.", name);
    }
    return value->get<bool>();
}

Vector2 MeshParameters::GetVector2(const std::string& name, const Vector2& fallback, bool positive) const {
    const nlohmann::json* value = Find(name);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_array() || value->size() != 2) {
        throw Runtime::ArgumentError("The parameter '" + name + "' must be an array of 2 numbers.", name);
    }
    const Vector2 result(Number(name, (*value)[0]), Number(name, (*value)[1]));
    if (positive && !(result.x > 0.0F && result.y > 0.0F)) {
        throw Runtime::ArgumentError("The parameter '" + name + "' must have positive components.", name);
    }
    return result;
}

Vector3 MeshParameters::GetVector3(const std::string& name, const Vector3& fallback, bool positive) const {
    const nlohmann::json* value = Find(name);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_array() || value->size() != 3) {
        throw Runtime::ArgumentError("The parameter '" + name + "' must be an array of 3 numbers.", name);
    }
    const Vector3 result(Number(name, (*value)[0]), Number(name, (*value)[1]), Number(name, (*value)[2]));
    if (positive && !(result.x > 0.0F && result.y > 0.0F && result.z > 0.0F)) {
        throw Runtime::ArgumentError("The parameter '" + name + "' must have positive components.", name);
    }
    return result;
}

std::vector<std::string> MeshParameters::Unread() const {
    std::vector<std::string> unread;
    for (const auto& item : values_->items()) {
        if (read_.count(item.key()) == 0) {
            unread.push_back(item.key());
        }
    }
    return unread;
}

// [SECTION] MeshGenerators

void MeshGenerators::Register(std::string name, MeshGenerator generator) {
    if (!generator) {
        throw Runtime::ArgumentNullError("generator");
    }
    Registry()[std::move(name)] = std::move(generator);
}

std::vector<std::string> MeshGenerators::Names() {
    std::vector<std::string> names;
    for (const auto& [name, generator] : Registry()) {
        names.push_back(name);
    }
    return names;
}

bool MeshGenerators::Contains(std::string_view name) {
    return Registry().find(name) != Registry().end();
}

std::shared_ptr<Mesh> MeshGenerators::Generate(std::string_view generator, const MeshParameters& parameters,
                                               std::string meshName) {
    const auto found = Registry().find(generator);
    if (found == Registry().end()) {
        throw Runtime::ArgumentError("There is no mesh generator '" + std::string(generator) + "'.", "generator");
    }
    auto mesh = std::make_shared<Mesh>(std::move(meshName));
    // A copy of the generator: it may register others while it runs.
    const MeshGenerator run = found->second;
    run(*mesh, parameters);
    const std::vector<std::string> unread = parameters.Unread();
    if (!unread.empty()) {
        throw Runtime::ArgumentError("The mesh generator '" + std::string(generator) + "' has no parameter '" +
                                         unread.front() + "'.",
                                     unread.front());
    }
    return mesh;
}

} // namespace Engine
