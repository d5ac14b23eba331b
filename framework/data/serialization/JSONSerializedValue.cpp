/*
 * Moves a value between its live form and the stored json and type fields, using the reader and
 * writer that SerializedValueTypes finds by type name.
 */
#include "framework/data/serialization/JSONSerializedValue.h"

#include "framework/runtime/CustomDebug.h"

namespace Serialization {

void JSONSerializedValue::Reset() {
    value_.reset();
    json.clear();
    type.clear();
}

void JSONSerializedValue::OnBeforeSerialize() {
    if (!value_.has_value()) {
        return;
    }
    // With no entry for the type, json keeps its earlier text.
    if (const SerializedValueTypes::Entry* entry = SerializedValueTypes::Find(type)) {
        json = entry->write(value_);
    }
}

void JSONSerializedValue::OnAfterDeserialize() {
    if (json.empty()) {
        return;
    }
    // Find can only answer for registered types, and this may be the first use of Vantry::Value.
    if (type.empty()) {
        SerializedValueTypes::Register<Vantry::Value>();
    }
    const SerializedValueTypes::Entry* entry = SerializedValueTypes::Find(
        type.empty() ? SerializedValueTypes::NameOf(Runtime::TypeOf<Vantry::Value>()) : type);
    if (entry == nullptr) {
        // json and type stay as they are, and OnBeforeSerialize skips an empty value, so saving
        // again keeps the stored text.
        value_.reset();
        CustomDebug::LogWarning("JSONSerializedValue: no type named '" + type + "' is known; the value is left out");
        return;
    }
    std::optional<std::any> value = entry->read(json);
    if (!value) {
        value_.reset();
        CustomDebug::LogWarning("JSONSerializedValue: the stored text gives no " + type);
        return;
    }
    value_ = std::move(*value);
}

} // namespace Serialization
