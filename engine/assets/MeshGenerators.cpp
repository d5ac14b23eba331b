/*
 * Makes meshes from JSON parameters by running a generator function found by name in a registry.
 * The built-in shapes collect vertices in a builder, give each triangle with the direction it
 * should face, and write the result to the mesh at the end. MeshParameters notes which names its
 * getters find, and Generate uses that after the run to refuse names the generator did not read.
 * Shared puts a cache of weak pointers in front of Generate, keyed by generator name and canonical
 * parameter text, and Register clears the entries of a generator it replaces.
 */
#include "engine/assets/MeshGenerators.h"

#include "engine/assets/detail/MeshBuilder.h"
#include "engine/assets/detail/ShapeGenerators.h"
#include "engine/core/math/Mathf.h"
#include "runtime/Errors.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <iterator>
#include <map>

namespace Engine {
namespace {

using Builder = Detail::MeshBuilder;

// [SECTION] Built-in generators

void Box(Mesh& mesh, const MeshParameters& parameters) {
    // The box is centred on the origin, so a size of (1, 0.5, 0.75) gives half (0.5, 0.25, 0.375)
    // and puts the centre of the right face at x = 0.5.
    const Vector3 half = parameters.GetVector3("size", Vector3::one, true) * 0.5F;
    Builder builder;
    // Each face gets four corners of its own, 24 in all, because a corner shared between faces
    // would need three different normals at once.
    const Vector3 axes[] = {Vector3::right, Vector3::left, Vector3::up, Vector3::down, Vector3::forward, Vector3::back};
    for (const Vector3& n : axes) {
        // u and v span the face; v = u x n makes the corner order below clockwise seen from outside.
        const Vector3 u = std::fabs(n.y) > 0.5F ? Vector3::right : Vector3::up;
        // The choice of u above keeps it at a right angle to n; with up for the top face the cross
        // product would be zero and the face would collapse to a line.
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
    // The positive flag and the whole-number test below together make each count at least 1, so
    // the divisions by countX and countZ are never by zero.
    const Vector2 segments = parameters.GetVector2("segments", Vector2(10.0F, 10.0F), true);
    // Checked before the conversion, which is undefined for a float beyond int's range.
    if (!(segments.x <= 256.0F && segments.y <= 256.0F) || segments.x != std::floor(segments.x) ||
        segments.y != std::floor(segments.y)) {
        throw Runtime::ArgumentError("Plane segments are whole numbers from 1 to 256.", "segments");
    }
    const auto countX = static_cast<int>(segments.x);
    const auto countZ = static_cast<int>(segments.y);
    Builder builder;
    // Lays the vertices out row by row along x, one more than the segments in each direction, so
    // the default 10 by 10 segments give 121. Subtracting 0.5 centres the plane: with size 10, x
    // runs from -5 to 5. The second component of size goes along z.
    for (int iz = 0; iz <= countZ; ++iz) {
        for (int ix = 0; ix <= countX; ++ix) {
            const float s = static_cast<float>(ix) / static_cast<float>(countX);
            const float t = static_cast<float>(iz) / static_cast<float>(countZ);
            builder.Add(Vector3((s - 0.5F) * size.x, 0.0F, (t - 0.5F) * size.y), Vector3::up, Vector2(s, t));
        }
    }
    for (int iz = 0; iz < countZ; ++iz) {
        for (int ix = 0; ix < countX; ++ix) {
            // A row holds countX + 1 vertices, so c and d lie one row further along z than a and
            // b. With countX 4, iz 1 and ix 2 the corners are a = 7, b = 8, c = 12 and d = 13.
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
    // The minimums are the fewest segments that enclose a volume: three columns around, and two
    // bands so that one ring lies between the poles.
    const int longitude = parameters.GetInt("longitudeSegments", 24, 3, 256);
    const int latitude = parameters.GetInt("latitudeSegments", 16, 2, 256);
    Builder builder;
    for (int i = 0; i <= latitude; ++i) {
        // Rows run from the top pole at theta 0 to the bottom pole at PI.
        const float theta = Mathf::PI * static_cast<float>(i) / static_cast<float>(latitude);
        // The poles exactly on the axis and the seam's column at the first column's angle, so that the points that
        // meet there are equal and the surface is closed by position.
        const bool pole = i == 0 || i == latitude;
        // The sine of PI rounded to a float is not exactly zero, so computing it would leave the
        // bottom pole's points slightly apart.
        const float ring = pole ? 0.0F : std::sin(theta);
        const float height = i == 0 ? 1.0F : i == latitude ? -1.0F : std::cos(theta);
        // The last column repeats the first one's positions with a texture coordinate of 1 instead
        // of 0; without it the last quad would run the whole texture backwards.
        for (int j = 0; j <= longitude; ++j) {
            const float phi = 2.0F * Mathf::PI * static_cast<float>(j % longitude) / static_cast<float>(longitude);
            const Vector3 normal(ring * std::cos(phi), height, ring * std::sin(phi));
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
            // The sphere is centred on the origin, so the mean of a quad's corners points outwards
            // and serves as the facing direction.
            const Vector3 centre = (v[static_cast<std::size_t>(a)] + v[static_cast<std::size_t>(b)] +
                                    v[static_cast<std::size_t>(c)] + v[static_cast<std::size_t>(d)]) *
                                   0.25F;
            // In the top row a and b are the same point, so only the second triangle has an area;
            // in the bottom row c and d meet and only the first has.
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
    // The cylinder is centred on the origin, so a height of 2 runs from y = -1 to y = 1.
    const float top = height * 0.5F;
    Builder builder;
    // The seam's column at the first column's angle, and the caps' rims at the side's angles, so that the points
    // that meet are equal and the surface is closed by position.
    const auto angle = [segments](int j) {
        return 2.0F * Mathf::PI * static_cast<float>(j % segments) / static_cast<float>(segments);
    };
    // Each column adds its bottom vertex and then its top one, at indices 2j and 2j + 1; the side
    // triangles below rely on that order.
    for (int j = 0; j <= segments; ++j) {
        const float s = static_cast<float>(j) / static_cast<float>(segments);
        const float phi = angle(j);
        const Vector3 normal(std::cos(phi), 0.0F, std::sin(phi));
        builder.Add(normal * radius + Vector3(0.0F, -top, 0.0F), normal, Vector2(s, 0.0F));
        builder.Add(normal * radius + Vector3(0.0F, top, 0.0F), normal, Vector2(s, 1.0F));
    }
    for (int j = 0; j < segments; ++j) {
        const int a = 2 * j;
        const auto side = static_cast<std::size_t>(a);
        // Adds the normals of this column and the next to get the direction halfway between them.
        // With the minimum of three segments they are 120 degrees apart, so the sum cannot vanish.
        const Vector3 outward = builder.normals[side] + builder.normals[side + 2];
        builder.AddFacing(a, a + 1, a + 3, outward);
        builder.AddFacing(a, a + 3, a + 2, outward);
    }
    // The caps have vertices of their own because their normals point along y while the side's
    // point outwards.
    if (caps) {
        for (const float side : {-1.0F, 1.0F}) {
            const Vector3 normal(0.0F, side, 0.0F);
            // Each cap is a fan: the centre comes first, then segments + 1 rim vertices, so rim
            // vertex j has the index centre + 1 + j and the last triangle ends at centre + 1 +
            // segments.
            const int centre = builder.Add(Vector3(0.0F, side * top, 0.0F), normal, Vector2(0.5F, 0.5F));
            for (int j = 0; j <= segments; ++j) {
                const float phi = angle(j);
                const float c = std::cos(phi);
                const float sn = std::sin(phi);
                // Adding 0.0F turns a negative zero into a positive one, as the vector addition
                // does for the side's vertices, so the points that meet match even in the sign of
                // zero.
                builder.Add(Vector3(c * radius + 0.0F, side * top, sn * radius + 0.0F), normal,
                            Vector2(0.5F + 0.5F * c, 0.5F + 0.5F * sn));
            }
            for (int j = 0; j < segments; ++j) {
                builder.AddFacing(centre, centre + 1 + j, centre + 2 + j, normal);
            }
        }
    }
    builder.Into(mesh);
}

// A generator together with sample parameters for it, which Example hands out.
struct Entry {
    MeshGenerator generator;
    MeshParameters example;
};

using Json = nlohmann::json;

// Built on the first call, so code that registers during static initialisation finds it ready
// whatever the order. The transparent comparison lets a string_view be looked up without making a
// string.
std::map<std::string, Entry, std::less<>>& Registry() {
    // In these brace lists nlohmann makes an object when each element is a pair that starts with a
    // string, and an array otherwise. So the size entry becomes a named value, while the outline's
    // number pairs stay an array of points.
    static std::map<std::string, Entry, std::less<>> generators = {
        {"box", {Box, Json{{"size", {1, 0.5, 0.75}}}}},
        {"plane", {Plane, Json{{"size", {2, 2}}, {"segments", {4, 4}}}}},
        {"sphere", {Sphere, Json{{"radius", 0.5}}}},
        {"cylinder", {Cylinder, Json{{"radius", 0.3}, {"height", 1}}}},
        {"lathe", {Detail::Lathe, Json{{"profile", {{0.3, -0.5}, {0.32, 0.3}, {0.3, 0.35}, {0.12, 0.5}, {0.1, 0.6}}}}}},
        {"extrusion",
         {Detail::Extrusion, Json{{"outline",
                                   {{0, 0.5},
                                    {0.15, 0.15},
                                    {0.5, 0.1},
                                    {0.2, -0.12},
                                    {0.3, -0.5},
                                    {0, -0.25},
                                    {-0.3, -0.5},
                                    {-0.2, -0.12},
                                    {-0.5, 0.1},
                                    {-0.15, 0.15}}},
                                  {"depth", 0.2},
                                  {"bevel", 0.04}}}},
        {"roundedBox", {Detail::RoundedBox, Json{{"size", {1, 0.6, 0.4}}, {"radius", 0.1}}}},
        {"capsule", {Detail::Capsule, Json{{"radius", 0.25}, {"height", 1}}}},
        {"torus", {Detail::Torus, Json{{"majorRadius", 0.4}, {"minorRadius", 0.12}}}},
        {"implicit",
         {Detail::Implicit,
          Json{{"field",
                {{"type", "subtract"},
                 {"blend", 0.05},
                 {"children",
                  {{{"type", "union"},
                    {"blend", 0.15},
                    {"children",
                     {{{"type", "sphere"}, {"radius", 0.35}},
                      {{"type", "capsule"}, {"radius", 0.12}, {"height", 0.9}, {"rotation", {0, 0, 90}}}}}},
                   {{"type", "cylinder"}, {"radius", 0.1}, {"height", 1}, {"position", {0, 0.3, 0}}}}}}},
               {"noise", {{"amplitude", 0.01}, {"frequency", 6}, {"seed", 3}, {"octaves", 2}}}}}},
    };
    return generators;
}

// The meshes made by Shared, by generator and canonical parameters; an entry lives as long as someone uses its mesh.
std::map<std::string, std::weak_ptr<Mesh>, std::less<>>& Cache() {
    static std::map<std::string, std::weak_ptr<Mesh>, std::less<>> meshes;
    return meshes;
}

} // namespace

// [SECTION] MeshParameters

MeshParameters::MeshParameters() : values_(std::make_shared<const nlohmann::json>(nlohmann::json::object())) {}

MeshParameters::MeshParameters(const nlohmann::json& values) {
    // Null stands for no parameters, so the getters then return their fallbacks.
    if (values.is_null()) {
        values_ = std::make_shared<const nlohmann::json>(nlohmann::json::object());
        return;
    }
    if (!values.is_object()) {
        throw Runtime::ArgumentError("Mesh parameters are an object of named values.", "parameters");
    }
    // Keeps its own copy, so later changes to the caller's JSON have no effect here.
    values_ = std::make_shared<const nlohmann::json>(values);
}

// Makes a nested object. The path ends in a dot, so for a child with the path "field." the name
// "type" is reported as "field.type".
MeshParameters::MeshParameters(std::shared_ptr<const nlohmann::json> values, std::string path)
    : values_(std::move(values)), path_(std::move(path)) {}

// The JSON is constant and can be shared, but the children are owned and record their own reads,
// so they are copied one by one.
MeshParameters::MeshParameters(const MeshParameters& other)
    : values_(other.values_), path_(other.path_), read_(other.read_) {
    for (const auto& child : other.children_) {
        children_.push_back(std::make_unique<MeshParameters>(*child));
    }
}

MeshParameters& MeshParameters::operator=(const MeshParameters& other) {
    if (this != &other) {
        // The copy is complete before anything is replaced, so a failure while copying leaves this
        // object as it was. Pointers obtained earlier from GetObject or GetObjects do not outlive
        // the replacement.
        MeshParameters copy(other);
        *this = std::move(copy);
    }
    return *this;
}

std::string MeshParameters::PathOf(const std::string& name) const {
    return path_ + name;
}

// Marks a name as read when it is present, which is what Unread depends on; a getter that bypassed
// this would have its parameter refused by Generate. The pointer refers into values_ and is null
// when the name is missing.
const nlohmann::json* MeshParameters::Find(const std::string& name) const {
    const auto found = values_->find(name);
    if (found == values_->end()) {
        return nullptr;
    }
    read_.insert(name);
    return &*found;
}

float MeshParameters::Number(const std::string& name, const nlohmann::json& value) const {
    const std::string path = PathOf(name);
    if (!value.is_number()) {
        throw Runtime::ArgumentError("The parameter '" + path + "' must be a number.", path);
    }
    const auto number = value.get<double>();
    // Tested as a double, because converting one beyond float's range is undefined; the limit lies
    // just below the largest float, about 3.4e38. A value of 1e39 is refused here.
    if (!std::isfinite(number) || std::fabs(number) > 3.0e38) {
        throw Runtime::ArgumentError("The parameter '" + path + "' is out of range.", path);
    }
    return static_cast<float>(number);
}

float MeshParameters::GetFloat(const std::string& name, float fallback) const {
    const nlohmann::json* value = Find(name);
    return value != nullptr ? Number(name, *value) : fallback;
}

float MeshParameters::GetPositive(const std::string& name, float fallback) const {
    const float value = GetFloat(name, fallback);
    // Tests the fallback as well as a given value. Written as a negation so that a NaN fails too.
    if (!(value > 0.0F)) {
        throw Runtime::ArgumentError("The parameter '" + PathOf(name) + "' must be positive.", PathOf(name));
    }
    return value;
}

int MeshParameters::GetInt(const std::string& name, int fallback, int min, int max) const {
    const nlohmann::json* value = Find(name);
    if (value == nullptr) {
        return fallback;
    }
    const float number = Number(name, *value);
    // Judges the value and not its JSON type, so 24.0 is accepted like 24, while 2.5 is refused
    // and not rounded. The fallback is returned above without a range check.
    if (number != std::floor(number) || number < static_cast<float>(min) || number > static_cast<float>(max)) {
        throw Runtime::ArgumentError("The parameter '" + PathOf(name) + "' must be a whole number from " +
                                         std::to_string(min) + " to " + std::to_string(max) + ".",
                                     PathOf(name));
    }
    return static_cast<int>(number);
}

bool MeshParameters::GetBool(const std::string& name, bool fallback) const {
    const nlohmann::json* value = Find(name);
    if (value == nullptr) {
        return fallback;
    }
    // Numbers and texts are not converted, so 1 or "true" is an error.
    if (!value->is_boolean()) {
        throw Runtime::ArgumentError("The parameter '" + PathOf(name) + "' must be true or false.", PathOf(name));
    }
    return value->get<bool>();
}

Vector2 MeshParameters::GetVector2(const std::string& name, const Vector2& fallback, bool positive) const {
    const nlohmann::json* value = Find(name);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_array() || value->size() != 2) {
        throw Runtime::ArgumentError("The parameter '" + PathOf(name) + "' must be an array of 2 numbers.",
                                     PathOf(name));
    }
    const Vector2 result(Number(name, (*value)[0]), Number(name, (*value)[1]));
    // Applies to given values only; unlike in GetPositive, the fallback is returned unchecked.
    if (positive && !(result.x > 0.0F && result.y > 0.0F)) {
        throw Runtime::ArgumentError("The parameter '" + PathOf(name) + "' must have positive components.",
                                     PathOf(name));
    }
    return result;
}

Vector3 MeshParameters::GetVector3(const std::string& name, const Vector3& fallback, bool positive) const {
    const nlohmann::json* value = Find(name);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_array() || value->size() != 3) {
        throw Runtime::ArgumentError("The parameter '" + PathOf(name) + "' must be an array of 3 numbers.",
                                     PathOf(name));
    }
    const Vector3 result(Number(name, (*value)[0]), Number(name, (*value)[1]), Number(name, (*value)[2]));
    // One component of zero is enough to fail, so [1, 0, 1] passes only when positive is false.
    if (positive && !(result.x > 0.0F && result.y > 0.0F && result.z > 0.0F)) {
        throw Runtime::ArgumentError("The parameter '" + PathOf(name) + "' must have positive components.",
                                     PathOf(name));
    }
    return result;
}

std::string MeshParameters::GetString(const std::string& name, const std::string& fallback) const {
    const nlohmann::json* value = Find(name);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_string()) {
        throw Runtime::ArgumentError("The parameter '" + PathOf(name) + "' must be a text.", PathOf(name));
    }
    return value->get<std::string>();
}

std::vector<Vector2> MeshParameters::GetPoints(const std::string& name, const std::vector<Vector2>& fallback,
                                               std::size_t minCount) const {
    const nlohmann::json* value = Find(name);
    if (value == nullptr) {
        return fallback;
    }
    // Built before the checks because two of them throw it: one for the array as a whole and one
    // for a malformed point. The minimum count is not applied to the fallback.
    const std::string message = "The parameter '" + PathOf(name) + "' must be an array of at least " +
                                std::to_string(minCount) + " [x, y] points.";
    if (!value->is_array() || value->size() < minCount) {
        throw Runtime::ArgumentError(message, PathOf(name));
    }
    std::vector<Vector2> points;
    points.reserve(value->size());
    for (const nlohmann::json& point : *value) {
        if (!point.is_array() || point.size() != 2) {
            throw Runtime::ArgumentError(message, PathOf(name));
        }
        points.emplace_back(Number(name, point[0]), Number(name, point[1]));
    }
    return points;
}

const MeshParameters& MeshParameters::Child(const std::string& path, const nlohmann::json& value) const {
    if (!value.is_object()) {
        throw Runtime::ArgumentError("The parameter '" + path + "' must be an object of named values.", path);
    }
    // The child is kept here so that Unread can look into it, and behind a unique_ptr so that its
    // address stays the same when the vector grows. Each call adds a new child with no names read,
    // so a generator should ask for an object once and keep the pointer.
    children_.push_back(std::unique_ptr<MeshParameters>(
        new MeshParameters(std::make_shared<const nlohmann::json>(value), path + "."))); // NOLINT: private constructor
    return *children_.back();
}

const MeshParameters* MeshParameters::GetObject(const std::string& name) const {
    const nlohmann::json* value = Find(name);
    // Null means the name is missing, which a caller can tell from an object that is present but
    // empty.
    return value != nullptr ? &Child(PathOf(name), *value) : nullptr;
}

std::vector<const MeshParameters*> MeshParameters::GetObjects(const std::string& name) const {
    const nlohmann::json* value = Find(name);
    if (value == nullptr) {
        return {};
    }
    // A missing name gives an empty list, but an array that is present must hold at least one
    // object.
    if (!value->is_array() || value->empty()) {
        throw Runtime::ArgumentError("The parameter '" + PathOf(name) + "' must be a non-empty array of objects.",
                                     PathOf(name));
    }
    std::vector<const MeshParameters*> objects;
    for (std::size_t i = 0; i < value->size(); ++i) {
        // The position goes into the path, so an error in the first child of "field" names
        // "field.children[0].type".
        objects.push_back(&Child(PathOf(name) + "[" + std::to_string(i) + "]", (*value)[i]));
    }
    return objects;
}

// Lists this object's names first and then those of its children. Giving a cylinder a radius and a
// "hight" returns "hight", because no getter asked for it. A nested object that was never opened
// is listed by its own name, without its contents.
std::vector<std::string> MeshParameters::Unread() const {
    std::vector<std::string> unread;
    for (const auto& item : values_->items()) {
        if (read_.count(item.key()) == 0) {
            unread.push_back(PathOf(item.key()));
        }
    }
    for (const auto& child : children_) {
        const std::vector<std::string> nested = child->Unread();
        unread.insert(unread.end(), nested.begin(), nested.end());
    }
    return unread;
}

namespace {

nlohmann::json Canonical(const nlohmann::json& value) {
    // Integers and floating-point numbers print differently, 1 against 1.0, so both become doubles
    // and give the same text.
    if (value.is_number()) {
        return value.get<double>();
    }
    if (value.is_array()) {
        // The order of an array carries meaning, as in a list of points, so it is kept.
        nlohmann::json result = nlohmann::json::array();
        for (const nlohmann::json& item : value) {
            result.push_back(Canonical(item));
        }
        return result;
    }
    if (value.is_object()) {
        // nlohmann's objects keep their members in byte order, so the dump is canonical once numbers are.
        nlohmann::json result = nlohmann::json::object();
        for (const auto& item : value.items()) {
            result[item.key()] = Canonical(item.value());
        }
        return result;
    }
    return value;
}

} // namespace

std::string MeshParameters::CanonicalText() const {
    // Only the given values are written, not the defaults: for a sphere, {} and a radius of 0.5
    // describe the same shape but give different texts.
    return Canonical(*values_).dump();
}

// [SECTION] MeshGenerators

void MeshGenerators::Register(std::string name, MeshGenerator generator, MeshParameters example) {
    // Tested first, so a refused registration leaves the old generator and its cached meshes in
    // place.
    if (!generator) {
        throw Runtime::ArgumentNullError("generator");
    }
    // Meshes made by the generator this one replaces are not its meshes.
    const std::string prefix = name + "\n";
    auto& cache = Cache();
    // The map is sorted, so the keys with this prefix form one run that starts at lower_bound. The
    // line break ends the name, which keeps "box" from also clearing the entries of "box2". Meshes
    // still in use live on with their owners; just the cache forgets them.
    for (auto it = cache.lower_bound(prefix); it != cache.end() && it->first.starts_with(prefix);) {
        it = cache.erase(it);
    }
    // Adds the generator or replaces the one of that name. The name is moved here because the
    // prefix above still needed it.
    Registry()[std::move(name)] = Entry{std::move(generator), std::move(example)};
}

bool MeshGenerators::Contains(std::string_view name) {
    return Registry().find(name) != Registry().end();
}

std::vector<std::string> MeshGenerators::Names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : Registry()) {
        names.push_back(name);
    }
    return names;
}

MeshParameters MeshGenerators::Example(std::string_view generator) {
    const auto found = Registry().find(generator);
    if (found == Registry().end()) {
        throw Runtime::ArgumentError("There is no mesh generator '" + std::string(generator) + "'.", "generator");
    }
    // Returns a copy, so reading it marks no names in the registry's own example.
    return found->second.example;
}

std::shared_ptr<Mesh> MeshGenerators::Generate(std::string_view generator, const MeshParameters& parameters,
                                               std::string meshName) {
    const auto found = Registry().find(generator);
    if (found == Registry().end()) {
        throw Runtime::ArgumentError("There is no mesh generator '" + std::string(generator) + "'.", "generator");
    }
    // The mesh stays local until the checks have passed, so a generator that throws leaves no
    // half-built mesh with the caller.
    auto mesh = std::make_shared<Mesh>(std::move(meshName));
    // A copy of the generator: it may register others while it runs.
    const MeshGenerator run = found->second.generator;
    run(*mesh, parameters);
    // This can only follow the run, since the names a generator knows show in what it reads. A
    // generator should therefore read its parameters before it branches, as Cylinder does; one
    // that is read on a path not taken would be refused.
    const std::vector<std::string> unread = parameters.Unread();
    if (!unread.empty()) {
        throw Runtime::ArgumentError("The mesh generator '" + std::string(generator) + "' has no parameter '" +
                                         unread.front() + "'.",
                                     unread.front());
    }
    return mesh;
}

std::shared_ptr<Mesh> MeshGenerators::Shared(std::string_view generator, const MeshParameters& parameters,
                                             std::string meshName) {
    // A sphere of radius 0.5 has the name, a line break and {"radius":0.5} as its key. The mesh
    // name is not part of it, so a later caller gets the mesh under the name the first one chose.
    const std::string key = std::string(generator) + "\n" + parameters.CanonicalText();
    auto& cache = Cache();
    const auto found = cache.find(key);
    if (found != cache.end()) {
        // Locking takes ownership and tests for life in one step. When the mesh is gone, the code
        // falls through and makes it again under the same key.
        if (auto mesh = found->second.lock()) {
            return mesh;
        }
    }
    // If this throws, nothing is cached. The iterator found is not used after it, because the
    // generator may itself call Shared or Register and so erase entries.
    auto mesh = Generate(generator, parameters, std::move(meshName));
    cache[key] = mesh;
    // Entries whose meshes are gone are dropped as others are added, so the cache does not grow with them.
    for (auto it = cache.begin(); it != cache.end();) {
        // The entry just added survives the sweep because the local pointer still holds its mesh.
        // erase returns the next position, which keeps the loop valid after a removal.
        it = it->second.expired() ? cache.erase(it) : std::next(it);
    }
    return mesh;
}

} // namespace Engine
