/*
 * Turns an engine colour into a JSON object and back. Write stores the four components one after
 * another; Read checks the kind of the value first, then fetches each component through one
 * helper, which throws instead of falling back to a default. A failed read therefore gives no
 * colour at all, never a half-filled one.
 */
#include "host/serialization/jsonconverters/ColorJsonConverter.h"

#include "runtime/Errors.h"

#include <string>

namespace Modules::Zellum::Serialization::JsonConverters {
namespace {

float Component(const Engine::Json::JsonValue& json, const char* name) {
    const Engine::Json::JsonValue* member = json.Find(name);
    if (member == nullptr) {
        throw Runtime::FormatError(std::string("a colour needs the member \"") + name + "\"");
    }
    if (!member->IsNumber()) {
        throw Runtime::FormatError(std::string("the colour member \"") + name + "\" is " +
                                   std::string(member->KindName()) + ", not a number");
    }
    // Narrows the double to a float without clamping, so a component of 2.5 stays 2.5.
    return static_cast<float>(member->AsDouble());
}

} // namespace

Engine::Json::JsonValue ColorJsonConverter::Write(const Engine::Color& value) const {
    Engine::Json::JsonValue json = Engine::Json::JsonValue::MakeObject();
    json.Set("r", value.r);
    json.Set("g", value.g);
    json.Set("b", value.b);
    json.Set("a", value.a);
    return json;
}

Engine::Color ColorJsonConverter::Read(const Engine::Json::JsonValue& json, const Engine::Color& /*existing*/) const {
    if (!json.IsObject()) {
        throw Runtime::FormatError("a colour is an object, not " + std::string(json.KindName()));
    }
    Engine::Color color;
    color.r = Component(json, "r");
    color.g = Component(json, "g");
    color.b = Component(json, "b");
    color.a = Component(json, "a");
    return color;
}

} // namespace Modules::Zellum::Serialization::JsonConverters
