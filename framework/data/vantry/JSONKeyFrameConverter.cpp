/*
 * Turns a keyframe into a string-keyed map and back. The static ToMap and FromMap do the work, and
 * JSONAnimationCurveConverter calls them directly for each key of a curve; Serialize adds a type
 * check and Deserialize wraps the result in a Value.
 */
#include "framework/data/vantry/JSONKeyFrameConverter.h"

#include "runtime/Errors.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Vantry {

bool JSONKeyFrameConverter::IsCanBeDeserialized(const Runtime::TypeInfo& type) const {
    return &type == &Runtime::TypeOf<Engine::Keyframe>();
}

Value JSONKeyFrameConverter::ToMap(const Engine::Keyframe& key) {
    Value map(Value::Map{});
    map.Set("inTangent", key.inTangent);
    map.Set("outTangent", key.outTangent);
    map.Set("inWeight", key.inWeight);
    map.Set("outWeight", key.outWeight);
    // Goes out as a number and not as a member name, because FromMap reads it back through
    // ToFloat.
    map.Set("weightedMode", static_cast<std::int32_t>(key.weightedMode));
    map.Set("time", key.time);
    map.Set("value", key.value);
    return map;
}

Engine::Keyframe JSONKeyFrameConverter::FromMap(const Value& map) {
    constexpr std::string_view kName = "JSONKeyFrameConverter";
    const auto get = [&](std::string_view key) { return ToFloat(RequireMember(map, key, kName), key, kName); };
    Engine::Keyframe key;
    key.inTangent = get("inTangent");
    key.outTangent = get("outTangent");
    key.inWeight = get("inWeight");
    key.outWeight = get("outWeight");
    const float mode = get("weightedMode");
    // The range test is negated so that NaN, for which both comparisons are false, is rejected
    // too. It must come before the cast to 16 bits, which is undefined for a float out of range:
    // 40000 throws here, while 1.9 passes and is cut to 1.
    if (!(mode >= static_cast<float>(std::numeric_limits<std::int16_t>::min()) &&
          mode <= static_cast<float>(std::numeric_limits<std::int16_t>::max()))) {
        throw Runtime::FormatError("JSONKeyFrameConverter: \"weightedMode\" is no 16-bit integer");
    }
    key.weightedMode = static_cast<Engine::WeightedMode>(static_cast<std::int16_t>(std::trunc(mode)));
    key.time = get("time");
    key.value = get("value");
    return key;
}

Value JSONKeyFrameConverter::Serialize(const Value& obj) const {
    const auto* key = obj.Get<Engine::Keyframe>();
    if (key == nullptr) {
        throw Runtime::InvalidCastError("JSONKeyFrameConverter writes only keyframes");
    }
    return ToMap(*key);
}

Value JSONKeyFrameConverter::Deserialize(const Value& obj) const {
    return Value(FromMap(obj));
}

} // namespace Vantry
