/*
 * Writes an animation curve as a marked map and reads it back, leaving the form of each key to
 * JSONKeyFrameConverter's static ToMap and FromMap. Keys keep their order both ways. One unusable
 * key fails the whole curve, because FromMap's FormatError passes through here uncaught.
 */
#include "framework/data/vantry/JSONAnimationCurveConverter.h"

#include "framework/data/vantry/JSONKeyFrameConverter.h"
#include "runtime/Errors.h"

namespace Vantry {

bool JSONAnimationCurveConverter::IsCanBeDeserialized(const Runtime::TypeInfo& type) const {
    // Compares addresses, so it relies on TypeOf giving the same object for a type on every call.
    return &type == &Runtime::TypeOf<Engine::AnimationCurve>();
}

Value JSONAnimationCurveConverter::Serialize(const Value& obj) const {
    const auto* curve = obj.Get<Engine::AnimationCurve>();
    if (curve == nullptr) {
        throw Runtime::InvalidCastError("JSONAnimationCurveConverter writes only animation curves");
    }
    Value::List keys;
    keys.reserve(curve->keys().size());
    for (const Engine::Keyframe& key : curve->keys()) {
        keys.push_back(JSONKeyFrameConverter::ToMap(key));
    }
    Value map(Value::Map{});
    map.Set("__type", "AnimationCurve");
    map.Set("keys", Value(std::move(keys)));
    return map;
}

Value JSONAnimationCurveConverter::Deserialize(const Value& obj) const {
    const Value::List* keys = RequireMember(obj, "keys", "JSONAnimationCurveConverter").Get<Value::List>();
    if (keys == nullptr) {
        throw Runtime::FormatError("JSONAnimationCurveConverter: \"keys\" is no list");
    }
    Engine::AnimationCurve curve;
    // Gathered outside the curve, so that SetKeys runs once and only after every key has been
    // read.
    std::vector<Engine::Keyframe> frames;
    frames.reserve(keys->size());
    for (const Value& key : *keys) {
        frames.push_back(JSONKeyFrameConverter::FromMap(key));
    }
    curve.SetKeys(std::move(frames));
    return Value(std::move(curve));
}

} // namespace Vantry
