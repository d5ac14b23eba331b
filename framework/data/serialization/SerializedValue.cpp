/*
 * Chooses a kind from a type descriptor, then moves values between a Payload and the one slot that
 * the kind selects. The kind is settled first: KindOf runs in the constructor, and SetValue and
 * Value both switch on the stored parameterType. SetValue leaves the kind as it is and writes one
 * slot at most, so the other slots keep their earlier content.
 */
#include "framework/data/serialization/SerializedValue.h"

#include "runtime/Errors.h"

namespace Serialization {

// The templated constructor delegates here before it calls SetValue, because SetValue checks its
// payload against parameterType. When KindOf throws, no object comes into being.
SerializedValue::SerializedValue(const Runtime::TypeInfo& type, std::string name)
    : parameterType(KindOf(type)), parameterName(std::move(name)) {}

SerializedType SerializedValue::KindOf(const Runtime::TypeInfo& type) {
    // Descriptors are compared by address, so only the exact type matches: a class derived from
    // Engine::Object, or double instead of float, falls through to the throw.
    if (&type == &Runtime::TypeOf<bool>()) {
        return SerializedType::Boolean;
    }
    if (&type == &Runtime::TypeOf<std::int32_t>()) {
        return SerializedType::Integer;
    }
    if (&type == &Runtime::TypeOf<float>()) {
        return SerializedType::Float;
    }
    if (&type == &Runtime::TypeOf<std::string>()) {
        return SerializedType::String;
    }
    if (&type == &Runtime::TypeOf<Engine::Object>()) {
        return SerializedType::ObjectReference;
    }
    if (&type == &Runtime::TypeOf<Engine::Vector2>()) {
        return SerializedType::Vector2;
    }
    if (&type == &Runtime::TypeOf<Engine::Vector3>()) {
        return SerializedType::Vector3;
    }
    // Enums match none of the descriptors above, so they are recognised by property and share
    // intValue with plain integers.
    if (type.IsEnum()) {
        return SerializedType::Integer;
    }
    throw Runtime::KeyNotFoundError("The type '" + type.FullName() + "' has no serialized kind.");
}

SerializedValue::Payload SerializedValue::Value() const {
    switch (parameterType) {
    case SerializedType::Boolean:
        return boolValue;
    case SerializedType::Integer:
        return intValue;
    case SerializedType::Float:
        return floatValue;
    case SerializedType::String:
        return stringValue;
    case SerializedType::ObjectReference:
        return objectValue;
    case SerializedType::Vector2:
        return vector2Value;
    case SerializedType::Vector3:
        return vector3Value;
    // Kinds such as Rect or Generic, the default, have no slot and read as an empty payload.
    default:
        return std::monostate{};
    }
}

void SerializedValue::ThrowCast(const std::string& given) const {
    throw Runtime::InvalidCastError("A " + Runtime::EnumName(parameterType) + " value cannot hold " + given + ".");
}

void SerializedValue::SetValue(const Payload& value) {
    // An empty payload clears a String or ObjectReference; the other kinds with a slot reject it
    // like any mismatch.
    const bool none = std::holds_alternative<std::monostate>(value);
    switch (parameterType) {
    case SerializedType::Boolean:
        // Alternatives are not converted: an int32 1 given to a Boolean throws. ThrowCast does not
        // return, so the slot is untouched on a mismatch and std::get below it always finds its
        // type.
        if (!std::holds_alternative<bool>(value)) {
            ThrowCast("this value");
        }
        boolValue = std::get<bool>(value);
        return;
    case SerializedType::Integer:
        if (!std::holds_alternative<std::int32_t>(value)) {
            ThrowCast("this value");
        }
        intValue = std::get<std::int32_t>(value);
        return;
    case SerializedType::Float:
        if (!std::holds_alternative<float>(value)) {
            ThrowCast("this value");
        }
        floatValue = std::get<float>(value);
        return;
    case SerializedType::String:
        if (!none && !std::holds_alternative<std::string>(value)) {
            ThrowCast("this value");
        }
        // After an empty payload Value returns an empty string, not std::monostate.
        stringValue = none ? std::string() : std::get<std::string>(value);
        return;
    case SerializedType::ObjectReference:
        if (!none && !std::holds_alternative<Engine::Ref<Engine::Object>>(value)) {
            ThrowCast("this value");
        }
        objectValue = none ? Engine::Ref<Engine::Object>() : std::get<Engine::Ref<Engine::Object>>(value);
        return;
    case SerializedType::Vector2:
        if (!std::holds_alternative<Engine::Vector2>(value)) {
            ThrowCast("this value");
        }
        vector2Value = std::get<Engine::Vector2>(value);
        return;
    case SerializedType::Vector3:
        if (!std::holds_alternative<Engine::Vector3>(value)) {
            ThrowCast("this value");
        }
        vector3Value = std::get<Engine::Vector3>(value);
        return;
    default:
        return;
    }
}

} // namespace Serialization
