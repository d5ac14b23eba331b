#pragma once
// JSONSerializedValue: a value of any type kept as JSON text (Vantry) with its type name, so that the engine's
// serializer, which stores only its fields `json` and `type`, can keep values it has no form for.
//
// SetValue keeps the value, its type's name and its JSON text. OnBeforeSerialize refreshes the text from a held
// value; OnAfterDeserialize, when the text is not empty, reads it back for the stored type (an empty type name
// means any value, read as a Vantry::Value). A type name that no type answers to in this program (see
// SerializedValueTypes) leaves no value and logs a warning; so does a text that gives no value of the type.
// Reset empties both fields and the value.
//
// Thread: one thread per object.

#include "framework/data/serialization/SerializedValueTypes.h"
#include "framework/data/vantry/Value.h"
#include "runtime/Reflection.h"

#include <any>
#include <string>

namespace Serialization {

class JSONSerializedValue {
public:
    std::string json;
    std::string type;

    template <class T> void SetValue(T value) {
        const SerializedValueTypes::Entry& entry = SerializedValueTypes::Register<T>();
        value_ = std::move(value);
        type = entry.name;
        json = entry.write(value_);
    }
    void Reset();
    bool HasValue() const noexcept { return value_.has_value(); }
    // The held value when it is a T, else nullptr.
    template <class T> const T* Value() const { return std::any_cast<T>(&value_); }

    void OnBeforeSerialize();
    void OnAfterDeserialize();

private:
    std::any value_;
    BRINDLE_FIELDS(JSONSerializedValue, BRINDLE_FIELD(json), BRINDLE_FIELD(type),
                   BRINDLE_FIELD(value_, Private, NotSerialized))
};

} // namespace Serialization
