/*
 * Holds one converter object each for date-times, curves and keyframes, and finds them by type, by
 * marker name or by kind. All three lookups point to the same objects, so a new converter belongs
 * in both tables and in the switch.
 */
#include "framework/data/vantry/Json.h"

#include "framework/data/vantry/JSONAnimationCurveConverter.h"
#include "framework/data/vantry/JSONDateTimeConverter.h"
#include "framework/data/vantry/JSONKeyFrameConverter.h"

namespace Vantry {
namespace {

// The lookups hand out plain pointers to these statics; callers don't own them and must not delete
// them.
const JSONDateTimeConverter kDateTime;
const JSONAnimationCurveConverter kAnimationCurve;
const JSONKeyFrameConverter kKeyframe;

} // namespace

const std::unordered_map<const Runtime::TypeInfo*, const JSONCustomConverter*>& Json::JsonConverters() {
    static const std::unordered_map<const Runtime::TypeInfo*, const JSONCustomConverter*> converters = {
        {&Runtime::TypeOf<Runtime::DateTime>(), &kDateTime},
        {&Runtime::TypeOf<Engine::AnimationCurve>(), &kAnimationCurve},
        {&Runtime::TypeOf<Engine::Keyframe>(), &kKeyframe},
    };
    return converters;
}

const std::map<std::string, const JSONCustomConverter*, std::less<>>& Json::JsonConvertersString() {
    static const std::map<std::string, const JSONCustomConverter*, std::less<>> converters = {
        {"DateTime", &kDateTime},
        {"AnimationCurve", &kAnimationCurve},
        {"Keyframe", &kKeyframe},
    };
    return converters;
}

const JSONCustomConverter* Json::ConverterFor(ValueKind kind) {
    // Other kinds give nullptr, so callers must test the result or pass only these three.
    switch (kind) {
    case ValueKind::DateTime:
        return &kDateTime;
    case ValueKind::AnimationCurve:
        return &kAnimationCurve;
    case ValueKind::Keyframe:
        return &kKeyframe;
    default:
        return nullptr;
    }
}

} // namespace Vantry
