/*
 * Gives the converters checked access to the maps they read: RequireMember builds on RequireMap,
 * and ToFloat turns a member into a float. Each failure is a FormatError that starts with the
 * converter name the caller passed in.
 */
#include "framework/data/vantry/JSONCustomConverter.h"

#include "runtime/Errors.h"
#include "runtime/NumberText.h"

#include <cmath>
#include <limits>
#include <string>

namespace Vantry {

const Value::Map& JSONCustomConverter::RequireMap(const Value& obj, std::string_view converter) {
    const Value::Map* map = obj.Get<Value::Map>();
    if (map == nullptr) {
        throw Runtime::FormatError(std::string(converter) + " reads only a map");
    }
    return *map;
}

const Value& JSONCustomConverter::RequireMember(const Value& obj, std::string_view key, std::string_view converter) {
    // Called for its throw alone, so that a value that is no map is reported as such and not as a
    // missing key.
    RequireMap(obj, converter);
    const Value* member = obj.Find(key);
    if (member == nullptr) {
        throw Runtime::FormatError(std::string(converter) + " needs the key \"" + std::string(key) + "\"");
    }
    return *member;
}

float JSONCustomConverter::ToFloat(const Value& value, std::string_view key, std::string_view converter) {
    double number = 0;
    if (const auto* small = value.Get<std::int32_t>()) {
        number = *small;
    } else if (const auto* wide = value.Get<std::int64_t>()) {
        number = static_cast<double>(*wide);
    } else if (const auto* single = value.Get<float>()) {
        return *single;
    } else if (const auto* real = value.Get<double>()) {
        number = *real;
    } else if (const auto* text = value.Get<std::string>();
               text == nullptr || !Runtime::TryParseDouble(*text, number)) {
        // Reached when the value is neither a number nor text that parses. If the text does parse,
        // the condition has already filled `number`, and control goes on to the range check.
        throw Runtime::FormatError(std::string(converter) + ": the key \"" + std::string(key) + "\" holds no number");
    }
    // Infinity and NaN are not finite and pass through; a finite 1e39 is above the float maximum
    // of about 3.4e38 and throws, since casting it would be undefined.
    if (std::isfinite(number) && std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
        throw Runtime::FormatError(std::string(converter) + ": the key \"" + std::string(key) +
                                   "\" holds a number beyond a float");
    }
    return static_cast<float>(number);
}

} // namespace Vantry
