/*
 * Turns parsed JSON into the engine's basic, maths and curve values, with one ReadBuiltin overload
 * per C++ type. The templates in the header choose an overload by the field's type; the structured
 * overloads here call each other and the shared number, colour and name helpers, and the gradient
 * reader goes back through the header's record templates. The ContentReader is the shared state: a
 * scope from Enter is held while a member or element is read, so it must be taken before anything
 * that can fail inside it. The code relies on Fail not returning, since nothing after a Fail call
 * handles the bad value. Overloads assign `out` only after the whole value has been read, so a
 * failure leaves the target as it was.
 */
#include "engine/assets/detail/ContentCodec.h"

#include "runtime/HexDigit.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace Engine::Content {
namespace {

using nlohmann::json;

// Shared ending for values of the wrong JSON kind. Being [[noreturn]], it lets functions that
// return a value, such as ReadNumber, finish on it without a return statement.
[[noreturn]] void Expected(const std::string& what, const json& value, ContentReader& reader) {
    reader.Fail("expected " + what + ", found " + Describe(value));
}

// JSON has no literals for the infinities or NaN, so these three exact spellings are taken from
// strings. Any other string, "1.5" included, fails like a value of the wrong kind.
double ReadNumber(const json& value, ContentReader& reader) {
    if (value.is_number()) {
        return value.get<double>();
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "Infinity") {
            return std::numeric_limits<double>::infinity();
        }
        if (text == "-Infinity") {
            return -std::numeric_limits<double>::infinity();
        }
        if (text == "NaN") {
            return std::numeric_limits<double>::quiet_NaN();
        }
    }
    Expected("a number", value, reader);
}

float ReadFloat(const json& value, ContentReader& reader) {
    const double number = ReadNumber(value, reader);
    // Only finite numbers are range-checked: 1e39 is refused, because converting a finite double
    // beyond float's range is undefined, while an infinity or NaN asked for by name passes and
    // converts to the same float value.
    if (std::isfinite(number) && std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
        reader.Fail("the number " + value.dump() + " is out of the range of a float");
    }
    return static_cast<float>(number);
}

// Reads `count` numbers from an array of exactly `count` (or, when minCount < count, at least minCount)
// values, or from an object whose keys are among `names`. Values not given keep what `out` holds.
void ReadComponents(const json& value, std::initializer_list<std::string_view> names, std::size_t minCount, float* out,
                    const std::string& what, ContentReader& reader) {
    // The number of names is also the number of slots written, so `out` must have room for that
    // many floats.
    const std::size_t count = names.size();
    if (value.is_array()) {
        if (value.size() < minCount || value.size() > count) {
            // The message names only the minimum and the maximum. That covers each accepted size
            // because callers pass a minimum equal to the count or one below it, as Color does
            // with 3 or 4.
            const std::string sizes =
                minCount == count ? std::to_string(count) : std::to_string(minCount) + " or " + std::to_string(count);
            reader.Fail("expected " + what + " as an array of " + sizes + " numbers, found " +
                        std::to_string(value.size()));
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            const auto scope = reader.Enter(i);
            out[i] = ReadFloat(value[i], reader);
        }
        return;
    }
    // The object form has no minimum: {"y": 2} writes slot 1 only, and {} writes nothing. What a
    // left-out component becomes is therefore decided by the values the caller puts into `out`
    // beforehand.
    if (value.is_object()) {
        for (const auto& item : value.items()) {
            const auto scope = reader.Enter(item.key());
            std::size_t index = 0;
            for (const std::string_view name : names) {
                if (name == item.key()) {
                    break;
                }
                ++index;
            }
            // The search stops at the matching name, so the index equals the count only when no
            // name matched. This check must stay ahead of the write, which would otherwise land
            // past the last slot.
            if (index == count) {
                reader.Fail("not a member of " + what);
            }
            out[index] = ReadFloat(item.value(), reader);
        }
        return;
    }
    Expected(what + " (an array or an object)", value, reader);
}

// "#RRGGBB" or "#RRGGBBAA".
Color32 ReadHexColor(const std::string& text, ContentReader& reader) {
    // The length decides the form: 7 characters give three channels, 9 give four. Checking it
    // first also guarantees that the loop below finds two digits for each channel.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        reader.Fail("expected a colour as \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
    }
    // Alpha starts at 255, so the six-digit form gives an opaque colour.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    // Channel i takes the characters at 1 + 2i and 2 + 2i. For "#FF8000" the loop runs for i = 0,
    // 1, 2 and gives 15 * 16 + 15 = 255, 8 * 16 + 0 = 128 and 0; i = 3 is reached only with 9
    // characters.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int high = Runtime::HexDigit(text[1 + i * 2]);
        const int low = Runtime::HexDigit(text[2 + i * 2]);
        if (high < 0 || low < 0) {
            reader.Fail("'" + text + "' is not a hexadecimal colour");
        }
        channels[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

// Looks a string up in a small table of names; the comparison is exact, so case matters. Callers
// must spell out E, because it cannot be deduced from the nested braces of the table.
template <class E>
E ReadNamed(const json& value, std::initializer_list<std::pair<std::string_view, E>> names, const std::string& what,
            ContentReader& reader) {
    if (value.is_string()) {
        for (const auto& [name, entry] : names) {
            if (name == value.get_ref<const std::string&>()) {
                return entry;
            }
        }
    }
    // Reached both by values that are not strings and by strings that match no name. The accepted
    // names are joined for the message, as in "Clamp", "Loop", "PingPong".
    std::string list;
    for (const auto& [name, entry] : names) {
        list += (list.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    }
    reader.Fail("expected " + what + " (" + list + "), found " + Describe(value));
}

WrapMode ReadWrapMode(const json& value, ContentReader& reader) {
    return ReadNamed<WrapMode>(value,
                               {{"Clamp", WrapMode::Clamp}, {"Loop", WrapMode::Loop}, {"PingPong", WrapMode::PingPong}},
                               "a wrap mode", reader);
}

// Defined further down, where the unnamed namespace is opened again; within one source file that
// is the same namespace, so this declares that very function.
std::vector<Keyframe> ReadKeys(const json& value, ContentReader& reader);

} // namespace

// NotSerialized is tested first and wins over everything else, even on a public field or one that
// is also marked SerializedPrivate. Reading and cloning both ask this function, so a change here
// alters what content may set and what a clone receives.
bool IsStored(const Runtime::FieldInfo& field) noexcept {
    if (field.HasAttribute(Runtime::FieldAttribute::NotSerialized)) {
        return false;
    }
    return field.IsPublic() || field.HasAttribute(Runtime::FieldAttribute::SerializedPrivate);
}

// Booleans and numbers are shown with their value, but strings, arrays and objects only by kind,
// which keeps messages short however large the value is.
std::string Describe(const json& value) {
    switch (value.type()) {
    case json::value_t::null:
        return "null";
    case json::value_t::boolean:
        return value.get<bool>() ? "true" : "false";
    case json::value_t::string:
        return "a string";
    case json::value_t::array:
        return "an array";
    case json::value_t::object:
        return "an object";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float:
        return "the number " + value.dump();
    default:
        return "a binary value";
    }
}

// Refuses unknown members but does not require any: {} passes. Callers must test for each member
// they need.
void RequireOnlyKeys(const json& value, std::initializer_list<std::string_view> keys, const std::string& what,
                     ContentReader& reader) {
    if (!value.is_object()) {
        reader.Fail("expected " + what + " (an object), found " + Describe(value));
    }
    for (const auto& item : value.items()) {
        bool known = false;
        for (const std::string_view key : keys) {
            known = known || key == item.key();
        }
        if (!known) {
            // The message does not name the offending key, so its scope is entered before failing.
            const auto scope = reader.Enter(item.key());
            reader.Fail("not a member of " + what);
        }
    }
}

// Strict about the kind: 0, 1 and "true" are not taken as booleans.
void ReadBuiltin(const json& value, bool& out, ContentReader& reader) {
    if (!value.is_boolean()) {
        Expected("true or false", value, reader);
    }
    out = value.get<bool>();
}

void ReadBuiltin(const json& value, std::string& out, ContentReader& reader) {
    if (!value.is_string()) {
        Expected("a string", value, reader);
    }
    out = value.get<std::string>();
}

void ReadBuiltin(const json& value, float& out, ContentReader& reader) {
    out = ReadFloat(value, reader);
}

// Needs no range check like the float overload's, because ReadNumber already yields a double.
void ReadBuiltin(const json& value, double& out, ContentReader& reader) {
    out = ReadNumber(value, reader);
}

// The components start at zero rather than at what `out` holds, so {"x": 5} gives (5, 0) and
// discards the field's earlier y. The array form must have exactly 2 numbers. The other vector
// overloads work the same way.
void ReadBuiltin(const json& value, Vector2& out, ContentReader& reader) {
    float v[2] = {0.0F, 0.0F};
    ReadComponents(value, {"x", "y"}, 2, v, "a Vector2", reader);
    out = Vector2(v[0], v[1]);
}

// Has only the array form. The elements go through ReadSigned, so 3.0 is accepted and 3.5 is not,
// and the Int32 bounds make the casts to int lossless.
void ReadBuiltin(const json& value, Vector2Int& out, ContentReader& reader) {
    if (value.is_array() && value.size() == 2) {
        const auto x = ReadSigned(value[0], INT32_MIN, INT32_MAX, "Int32", reader);
        const auto y = ReadSigned(value[1], INT32_MIN, INT32_MAX, "Int32", reader);
        out = Vector2Int(static_cast<int>(x), static_cast<int>(y));
        return;
    }
    Expected("a Vector2Int as an array of 2 integers", value, reader);
}

void ReadBuiltin(const json& value, Vector3& out, ContentReader& reader) {
    float v[3] = {0.0F, 0.0F, 0.0F};
    ReadComponents(value, {"x", "y", "z"}, 3, v, "a Vector3", reader);
    out = Vector3(v[0], v[1], v[2]);
}

void ReadBuiltin(const json& value, Vector4& out, ContentReader& reader) {
    float v[4] = {0.0F, 0.0F, 0.0F, 0.0F};
    ReadComponents(value, {"x", "y", "z", "w"}, 4, v, "a Vector4", reader);
    out = Vector4(v[0], v[1], v[2], v[3]);
}

void ReadBuiltin(const json& value, Quaternion& out, ContentReader& reader) {
    // Three numbers are Euler angles in degrees (how people write rotations); four are the quaternion's
    // x, y, z, w (how tools write them exactly).
    float v[4] = {0.0F, 0.0F, 0.0F, 1.0F};
    // Only an array of three is read as Euler angles. An object is always taken as quaternion
    // components, even when it has just x, y and z.
    if (value.is_array() && value.size() == 3) {
        ReadComponents(value, {"x", "y", "z"}, 3, v, "Euler angles", reader);
        out = Quaternion::Euler(v[0], v[1], v[2]);
        return;
    }
    // w starts at 1, so an object may leave out components: {"y": 1} reads as (0, 1, 0, 1), which
    // normalizes to about (0, 0.707, 0, 0.707), a quarter turn around y.
    ReadComponents(value, {"x", "y", "z", "w"}, 4, v, "a rotation ([x, y, z] in degrees or [x, y, z, w])", reader);
    const Quaternion q(v[0], v[1], v[2], v[3]);
    const float length = std::sqrt(Quaternion::Dot(q, q));
    // Written as a negated comparison so that a NaN length, which fails every comparison, is
    // refused along with lengths near zero. An infinite length passes the first test and is caught
    // by isfinite. Normalizing would otherwise divide by a useless length.
    if (!(length > 1e-6F) || !std::isfinite(length)) {
        reader.Fail("a rotation needs a quaternion of non-zero, finite length");
    }
    out = Quaternion::Normalize(q);
}

// The hex form passes through Color32, so it has 8 bits per channel. The array and object forms
// keep full floats and are not limited to 0..1 here: [2, 0, 0] is accepted, with alpha 1.
void ReadBuiltin(const json& value, Color& out, ContentReader& reader) {
    if (value.is_string()) {
        out = static_cast<Color>(ReadHexColor(value.get<std::string>(), reader));
        return;
    }
    float v[4] = {0.0F, 0.0F, 0.0F, 1.0F};
    ReadComponents(value, {"r", "g", "b", "a"}, 3, v, "a Color", reader);
    out = Color(v[0], v[1], v[2], v[3]);
}

// Unlike Color, this has no object form, and its numbers are whole values from 0 to 255.
// ReadUnsigned enforces that limit, so the narrowing to a byte loses nothing.
void ReadBuiltin(const json& value, Color32& out, ContentReader& reader) {
    if (value.is_string()) {
        out = ReadHexColor(value.get<std::string>(), reader);
        return;
    }
    if (!value.is_array() || value.size() < 3 || value.size() > 4) {
        Expected("a Color32 as \"#RRGGBB(AA)\" or an array of 3 or 4 integers from 0 to 255", value, reader);
    }
    std::uint8_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto scope = reader.Enter(i);
        channels[i] = static_cast<std::uint8_t>(ReadUnsigned(value[i], 255, "Byte", reader));
    }
    out = Color32(channels[0], channels[1], channels[2], channels[3]);
}

// The array order is x, y, width, height. Members left out of the object form are 0, and negative
// sizes are not refused here.
void ReadBuiltin(const json& value, Rect& out, ContentReader& reader) {
    float v[4] = {0.0F, 0.0F, 0.0F, 0.0F};
    ReadComponents(value, {"x", "y", "width", "height"}, 4, v, "a Rect", reader);
    out = Rect(v[0], v[1], v[2], v[3]);
}

void ReadBuiltin(const json& value, Bounds& out, ContentReader& reader) {
    RequireOnlyKeys(value, {"center", "size"}, "a Bounds", reader);
    Vector3 center = Vector3::zero;
    Vector3 size = Vector3::zero;
    // The contains test is required, not just a shortcut: operator[] on a const JSON object has
    // undefined behaviour when the key is absent.
    if (value.contains("center")) {
        const auto scope = reader.Enter("center");
        ReadBuiltin(value["center"], center, reader);
    }
    if (value.contains("size")) {
        const auto scope = reader.Enter("size");
        ReadBuiltin(value["size"], size, reader);
    }
    out = Bounds(center, size);
}

// A number and an array mean different things: 5 is the mask itself, so layers 0 and 2, while [5]
// is the single layer 5, so a mask of 32.
void ReadBuiltin(const json& value, LayerMask& out, ContentReader& reader) {
    if (value.is_number()) {
        // The mask is read as a signed 32-bit number, so all layers are written as -1; 4294967295
        // is out of range.
        out.value = static_cast<std::int32_t>(ReadSigned(value, INT32_MIN, INT32_MAX, "LayerMask", reader));
        return;
    }
    if (!value.is_array()) {
        Expected("a layer mask (a number or an array of layer names and numbers)", value, reader);
    }
    // Built unsigned so that layer 31 can be shifted into the top bit; the final cast then gives a
    // negative value with the same bits. [0, 3] gives 1 | 8 = 9, a repeated layer changes nothing,
    // and an empty array gives 0.
    std::uint32_t mask = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto scope = reader.Enter(i);
        int layer = -1;
        if (value[i].is_string()) {
            layer = LayerMask::NameToLayer(value[i].get_ref<const std::string&>());
            if (layer < 0) {
                reader.Fail("there is no layer \"" + value[i].get<std::string>() + "\"");
            }
        } else {
            layer = static_cast<int>(ReadSigned(value[i], 0, 31, "layer", reader));
        }
        mask |= 1U << static_cast<unsigned>(layer);
    }
    out.value = static_cast<std::int32_t>(mask);
}

// The array form takes 2 or 4 numbers; 3 would leave a lone tangent and is refused. With 2 the
// tangents are 0. Weights and the weighted mode can be given only in the object form.
void ReadBuiltin(const json& value, Keyframe& out, ContentReader& reader) {
    if (value.is_array()) {
        if (value.size() != 2 && value.size() != 4) {
            reader.Fail("expected a key as [time, value] or [time, value, inTangent, outTangent], found " +
                        std::to_string(value.size()) + " numbers");
        }
        float v[4] = {0.0F, 0.0F, 0.0F, 0.0F};
        for (std::size_t i = 0; i < value.size(); ++i) {
            const auto scope = reader.Enter(i);
            v[i] = ReadFloat(value[i], reader);
        }
        out = Keyframe(v[0], v[1], v[2], v[3]);
        return;
    }
    RequireOnlyKeys(value, {"time", "value", "inTangent", "outTangent", "inWeight", "outWeight", "weightedMode"},
                    "a key", reader);
    // Members left out keep what a default-constructed Keyframe holds, not what `out` held before.
    // No member is required, not even the time.
    Keyframe key;
    const auto number = [&](const char* name, float& target) {
        if (value.contains(name)) {
            const auto scope = reader.Enter(name);
            target = ReadFloat(value[name], reader);
        }
    };
    number("time", key.time);
    number("value", key.value);
    number("inTangent", key.inTangent);
    number("outTangent", key.outTangent);
    number("inWeight", key.inWeight);
    number("outWeight", key.outWeight);
    if (value.contains("weightedMode")) {
        const auto scope = reader.Enter("weightedMode");
        key.weightedMode = ReadNamed<WeightedMode>(value["weightedMode"],
                                                   {{"None", WeightedMode::None},
                                                    {"In", WeightedMode::In},
                                                    {"Out", WeightedMode::Out},
                                                    {"Both", WeightedMode::Both}},
                                                   "a weighted mode", reader);
    }
    out = key;
}

namespace {

// Keeps the keys in the order they are written and does not sort them or check their times. Each
// element may use either Keyframe form, and an empty array gives no keys.
std::vector<Keyframe> ReadKeys(const json& value, ContentReader& reader) {
    if (!value.is_array()) {
        Expected("the curve's keys as an array", value, reader);
    }
    std::vector<Keyframe> keys;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto scope = reader.Enter(i);
        Keyframe key;
        ReadBuiltin(value[i], key, reader);
        keys.push_back(key);
    }
    return keys;
}

} // namespace

void ReadBuiltin(const json& value, AnimationCurve& out, ContentReader& reader) {
    AnimationCurve curve;
    // Anything but an object is treated as the bare key list, with the wrap modes left at the
    // curve's defaults; ReadKeys refuses it if it is not an array.
    if (!value.is_object()) {
        curve.SetKeys(ReadKeys(value, reader));
        out = curve;
        return;
    }
    RequireOnlyKeys(value, {"keys", "preWrapMode", "postWrapMode"}, "an AnimationCurve", reader);
    if (value.contains("preWrapMode")) {
        const auto scope = reader.Enter("preWrapMode");
        curve.preWrapMode = ReadWrapMode(value["preWrapMode"], reader);
    }
    if (value.contains("postWrapMode")) {
        const auto scope = reader.Enter("postWrapMode");
        curve.postWrapMode = ReadWrapMode(value["postWrapMode"], reader);
    }
    // Without "keys" the curve keeps the keys it was constructed with, so an object may set the
    // wrap modes alone.
    if (value.contains("keys")) {
        const auto scope = reader.Enter("keys");
        curve.SetKeys(ReadKeys(value["keys"], reader));
    }
    out = curve;
}

namespace {

// The list `member` of the gradient, when given, replaces `keys`.
template <class Key, class Table>
void ReadGradientKeys(const json& gradient, const char* member, const Table& table, const char* keyName,
                      const char* what, std::vector<Key>& keys, ContentReader& reader) {
    // An absent list leaves the caller's keys alone, whereas an empty list is present and clears
    // them.
    if (!gradient.contains(member)) {
        return;
    }
    const auto scope = reader.Enter(member);
    const json& list = gradient[member];
    if (!list.is_array() || list.size() > Gradient::kMaxKeys) {
        reader.Fail(std::string("expected an array of at most 8 ") + what);
    }
    // Passed as a callable because the record reader asks for the name only when it has a failure
    // to report.
    const auto name = [keyName] { return std::string(keyName); };
    keys.clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto keyScope = reader.Enter(i);
        Key key;
        // Each key is read like any other record: unknown members fail, left-out ones keep the
        // Key's defaults, and the colour goes through the Color overload, so "#FF8000" works here
        // too.
        ReadRecordWith(list[i], key, table, name, reader);
        keys.push_back(key);
    }
}

} // namespace

void ReadBuiltin(const json& value, Gradient& out, ContentReader& reader) {
    RequireOnlyKeys(value, {"mode", "colorKeys", "alphaKeys"}, "a Gradient", reader);
    Gradient gradient;
    if (value.contains("mode")) {
        const auto scope = reader.Enter("mode");
        gradient.mode = ReadNamed<GradientMode>(
            value["mode"], {{"Blend", GradientMode::Blend}, {"Fixed", GradientMode::Fixed}}, "a gradient mode", reader);
    }
    // The keys are read as records, through field tables built here the way BRINDLE_FIELDS builds them: the key
    // types belong to the maths module, which knows nothing of content.
    using Runtime::Detail::MakeField;
    using Runtime::Detail::MakeFieldTable;
    // Static, so each table is built once, on the first gradient read, and then reused.
    static const auto colorKeyFields =
        MakeFieldTable<GradientColorKey>(MakeField<GradientColorKey>("color", &GradientColorKey::color),
                                         MakeField<GradientColorKey>("time", &GradientColorKey::time));
    static const auto alphaKeyFields =
        MakeFieldTable<GradientAlphaKey>(MakeField<GradientAlphaKey>("alpha", &GradientAlphaKey::alpha),
                                         MakeField<GradientAlphaKey>("time", &GradientAlphaKey::time));
    // Both lists start as the default gradient's keys, because SetKeys replaces the two together.
    // Content that gives only "colorKeys" thus still gets the default alpha keys.
    std::vector<GradientColorKey> colorKeys = gradient.colorKeys();
    std::vector<GradientAlphaKey> alphaKeys = gradient.alphaKeys();
    ReadGradientKeys(value, "colorKeys", colorKeyFields, "GradientColorKey", "colour keys", colorKeys, reader);
    ReadGradientKeys(value, "alphaKeys", alphaKeyFields, "GradientAlphaKey", "alpha keys", alphaKeys, reader);
    gradient.SetKeys(std::move(colorKeys), std::move(alphaKeys));
    out = gradient;
}

// Reads a whole number within min..max, however the JSON library stored it. `max` must not be
// negative, since it is converted to unsigned for the first comparison.
std::int64_t ReadSigned(const json& value, std::int64_t min, std::int64_t max, const std::string& typeName,
                        ContentReader& reader) {
    std::int64_t number = 0;
    // Must be tested before is_number_integer, which is also true for unsigned values. The parser
    // stores non-negative integers as unsigned, so most numbers take this branch. The comparison
    // comes before the cast because a value of 2^63 or more does not fit a std::int64_t.
    if (value.is_number_unsigned()) {
        const auto raw = value.get<std::uint64_t>();
        if (raw > static_cast<std::uint64_t>(max)) {
            reader.Fail("the number " + value.dump() + " is out of the range of " + typeName);
        }
        number = static_cast<std::int64_t>(raw);
    } else if (value.is_number_integer()) {
        number = value.get<std::int64_t>();
    } else if (value.is_number_float()) {
        // The parser also stores integer literals too large for 64 bits as double, so
        // 18446744073709551616 arrives here and is refused.
        const auto raw = value.get<double>();
        // Whole numbers written with a fraction part (3.0) are accepted. Before the conversion the value is
        // checked against bounds that double holds exactly: -2^63 <= raw < 2^63 is exactly the range of
        // std::int64_t, so the conversion is defined (INT64_MAX itself would round up to 2^63 in double, which
        // does not fit). NaN fails the comparisons and infinities the bounds. The type's own range is then
        // checked on the integer.
        if (!(raw >= -0x1p63 && raw < 0x1p63) || raw != std::floor(raw)) {
            reader.Fail("expected a whole number for " + typeName + ", found " + value.dump());
        }
        number = static_cast<std::int64_t>(raw);
        if (number < min || number > max) {
            reader.Fail("expected a whole number for " + typeName + ", found " + value.dump());
        }
    } else {
        Expected("a whole number", value, reader);
    }
    // Still needed after the branches: the unsigned one has not checked `min`, and the signed one
    // has checked nothing. A layer of -1, for example, is refused here against 0..31.
    if (number < min || number > max) {
        reader.Fail("the number " + value.dump() + " is out of the range of " + typeName);
    }
    return number;
}

std::uint64_t ReadUnsigned(const json& value, std::uint64_t max, const std::string& typeName, ContentReader& reader) {
    std::uint64_t number = 0;
    if (value.is_number_unsigned()) {
        number = value.get<std::uint64_t>();
    } else if (value.is_number_integer()) {
        // Unsigned storage was handled above, so this is a number stored as signed, which the
        // parser does only for negative ones; no unsigned type can hold it.
        reader.Fail("the number " + value.dump() + " is out of the range of " + typeName);
    } else if (value.is_number_float()) {
        const auto raw = value.get<double>();
        // As in ReadSigned: 0 <= raw < 2^64 is exactly the range of std::uint64_t (UINT64_MAX would round up to
        // 2^64 in double), so the conversion is defined; -0.0 is 0.
        if (!(raw >= 0.0 && raw < 0x1p64) || raw != std::floor(raw)) {
            reader.Fail("expected a whole number for " + typeName + ", found " + value.dump());
        }
        number = static_cast<std::uint64_t>(raw);
        if (number > max) {
            reader.Fail("expected a whole number for " + typeName + ", found " + value.dump());
        }
    } else {
        Expected("a whole number", value, reader);
    }
    if (number > max) {
        reader.Fail("the number " + value.dump() + " is out of the range of " + typeName);
    }
    return number;
}

std::int64_t ReadSignedKey(const std::string& key, std::int64_t min, std::int64_t max, ContentReader& reader) {
    std::int64_t number = 0;
    const char* end = key.data() + key.size();
    const auto [stop, error] = std::from_chars(key.data(), end, number);
    // from_chars skips no spaces and takes no leading plus. An empty key or an overflow sets the
    // error, and "12a" parses as 12 but stops before the end, so both tests are needed. Leading
    // zeros are accepted, so the distinct keys "7" and "07" give the same number.
    if (error != std::errc() || stop != end || number < min || number > max) {
        reader.Fail("the key '" + key + "' is not an integer in range");
    }
    return number;
}

std::uint64_t ReadUnsignedKey(const std::string& key, std::uint64_t max, ContentReader& reader) {
    std::uint64_t number = 0;
    const char* end = key.data() + key.size();
    // For an unsigned type from_chars does not accept a minus sign, so "-1" fails here instead of
    // wrapping to a huge value.
    const auto [stop, error] = std::from_chars(key.data(), end, number);
    if (error != std::errc() || stop != end || number > max) {
        reader.Fail("the key '" + key + "' is not an integer in range");
    }
    return number;
}

// Only takes the reference apart; ReadObjectRef handles null before calling this and looks the
// path up in the template afterwards.
ObjectReference ReadObjectReference(const json& value, ContentReader& reader) {
    RequireOnlyKeys(value, {"ref", "component"}, "an object reference {\"ref\": path, \"component\": type}", reader);
    if (!value.contains("ref") || !value["ref"].is_string()) {
        reader.Fail("an object reference needs \"ref\": the path of the object below the template's root");
    }
    ObjectReference reference;
    reference.path = value["ref"].get<std::string>();
    if (value.contains("component")) {
        const auto scope = reader.Enter("component");
        ReadBuiltin(value["component"], reference.component, reader);
        // An empty component name in the result means that none was given, so one written
        // explicitly as "" is refused rather than silently read as absent.
        if (reference.component.empty()) {
            reader.Fail("the component's type name is empty");
        }
    }
    return reference;
}

// Returns the path as written, without checking that anything exists there. ReadAssetRef handles
// null before this call and passes the path on to FindAsset.
std::string ReadAssetPath(const json& value, ContentReader& reader) {
    RequireOnlyKeys(value, {"asset"}, "an asset reference {\"asset\": resource path}", reader);
    if (!value.contains("asset") || !value["asset"].is_string()) {
        reader.Fail("an asset reference needs \"asset\": the resource path");
    }
    return value["asset"].get<std::string>();
}

// A load failure in the referenced file is reported again at the place that refers to it, with the
// asset's path in front of the original message. Other exception types pass through unchanged.
// ReadAssetRef then casts the result and refuses one that is null or of another type.
std::shared_ptr<Object> FindAsset(const std::string& path, const Detail::LoadKind& kind, ContentReader& reader) {
    AssetReferences* assets = reader.assets();
    // A reader without AssetReferences marks a context where content may not refer to assets, so
    // this must be tested before the lookup.
    if (assets == nullptr) {
        reader.Fail("asset references are not allowed here");
    }
    try {
        return assets->Find(path, kind);
    } catch (const UnknownTypeError& error) {
        reader.FailUnknownType("the asset '" + path + "' cannot be loaded: " + error.what());
    } catch (const Runtime::FormatError& error) {
        reader.Fail("the asset '" + path + "' cannot be loaded: " + error.what());
    }
}

// CloneFields calls this for a stored field whose type has no copy assignment. The failure thus
// comes when a clone is attempted, not when the component type is compiled, and fields that are
// not stored never cause it.
void ThrowNotCopyable(const std::string& field, const std::string& typeName) {
    throw Runtime::NotSupportedError("The field '" + field + "' of " + typeName +
                                     " is stored but its type cannot be copied, so the component cannot be cloned.");
}

} // namespace Engine::Content
