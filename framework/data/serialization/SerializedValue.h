#pragma once
// SerializedValue: one named value of a small set of kinds, kept in typed slots that the engine's serializer
// stores (boolValue, intValue, floatValue, stringValue, objectValue, vector2Value, vector3Value), with the kind
// in parameterType.
//
// The kind comes from the value's exact type (typeDict: bool Boolean, int32 Integer, float Float, string String,
// an engine object ObjectReference, Vector2, Vector3, and every enum with a 32-bit underlying type Integer); a
// type outside the table is a KeyNotFoundError. Value gives the slot of the kind (none for the kinds without a
// slot); SetValue stores a value of the kind's type (an enum into Integer, none into String and
// ObjectReference), and a value of another type is an InvalidCastError; for the kinds without a slot nothing
// is stored.
//
// Thread: one thread per object.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "framework/data/serialization/SerializedType.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

namespace Serialization {

class SerializedValue {
public:
    // A slot's content: nothing, or a value of one of the slot types.
    using Payload = std::variant<std::monostate, bool, std::int32_t, float, std::string, Engine::Ref<Engine::Object>,
                                 Engine::Vector2, Engine::Vector3>;

    bool boolValue = false;
    std::int32_t intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    Engine::Ref<Engine::Object> objectValue;
    Engine::Vector2 vector2Value;
    Engine::Vector3 vector3Value;
    SerializedType parameterType = SerializedType::Generic;
    std::string parameterName;

    SerializedValue() = default;
    SerializedValue(const Runtime::TypeInfo& type, std::string name);
    template <class T>
    SerializedValue(const T& value, std::string name) : SerializedValue(TypeOfValue<T>(), std::move(name)) {
        if constexpr (std::is_enum_v<T>) {
            SetValue(value);
        } else if constexpr (std::is_convertible_v<T, std::string> && !std::is_same_v<T, bool>) {
            SetValue(Payload(std::string(value)));
        } else {
            SetValue(Payload(value));
        }
    }

    // The kind of a type: KeyNotFoundError for types outside the table.
    static SerializedType KindOf(const Runtime::TypeInfo& type);
    void SetParameterType(const Runtime::TypeInfo& type) { parameterType = KindOf(type); }

    Payload Value() const;
    void SetValue(const Payload& value);
    template <class E>
    requires std::is_enum_v<E>
    void SetValue(E value) {
        static_assert(sizeof(std::underlying_type_t<E>) == 4, "enums of 32-bit integers only");
        if (parameterType != SerializedType::Integer) {
            ThrowCast("an enum");
        }
        intValue = static_cast<std::int32_t>(value);
    }

private:
    template <class T> static const Runtime::TypeInfo& TypeOfValue() {
        if constexpr (std::is_enum_v<T>) {
            static_assert(sizeof(std::underlying_type_t<T>) == 4, "enums of 32-bit integers only");
            return Runtime::TypeOf<std::int32_t>();
        } else if constexpr (std::is_same_v<T, Engine::Ref<Engine::Object>>) {
            return Runtime::TypeOf<Engine::Object>();
        } else if constexpr (std::is_convertible_v<T, std::string> && !std::is_same_v<T, bool>) {
            return Runtime::TypeOf<std::string>();
        } else {
            return Runtime::TypeOf<T>();
        }
    }
    [[noreturn]] void ThrowCast(const std::string& given) const;

    BRINDLE_FIELDS(SerializedValue, BRINDLE_FIELD(boolValue), BRINDLE_FIELD(intValue), BRINDLE_FIELD(floatValue),
                   BRINDLE_FIELD(stringValue), BRINDLE_FIELD(objectValue), BRINDLE_FIELD(vector2Value),
                   BRINDLE_FIELD(vector3Value), BRINDLE_FIELD(parameterType), BRINDLE_FIELD(parameterName))
};

} // namespace Serialization
