#pragma once
// SerializeUtility: the fields of a record marked with a tag (Tags<A> in its reflection table), their values as
// Vantry JSON text, and the differences between two objects of the record, so that marked settings can be
// compared and copied. "Deep" fields are the record's own and its bases', public and private; the record's own
// come first and a derived field hides a base field of the same name; fields marked NotSerialized are left out.
//
// Thread: any, for objects that no other thread changes meanwhile.

#include "framework/data/serialization/SerializedField.h"
#include "framework/data/vantry/JSONSerializer.h"
#include "framework/runtime/CustomDebug.h"
#include "runtime/OrderedMap.h"
#include "runtime/Reflection.h"

#include <string>
#include <string_view>
#include <vector>

namespace Serialization {

class SerializeUtility {
public:
    template <class R> static const Runtime::FieldInfo* GetDeepField(std::string_view name) {
        const Runtime::FieldInfo* field = Runtime::FindField<R>(name);
        return field != nullptr && !field->HasAttribute(Runtime::FieldAttribute::NotSerialized) ? field : nullptr;
    }

    template <class R> static std::vector<const Runtime::FieldInfo*> GetDeepFields() {
        std::vector<const Runtime::FieldInfo*> fields;
        for (const Runtime::FieldInfo* field : Runtime::FieldsOf<R>(Runtime::FieldOrder::OwnFirst)) {
            if (GetDeepField<R>(field->Name()) == field) {
                fields.push_back(field);
            }
        }
        return fields;
    }

    // The marked fields' names, in deep-field order, with the JSON text of their current values.
    template <class A, class R> static Runtime::OrderedMap<std::string, std::string> FindFields(const R& object) {
        Runtime::OrderedMap<std::string, std::string> values;
        for (const Runtime::FieldInfo* field : GetDeepFields<R>()) {
            if (field->HasTag<A>()) {
                values[std::string(field->Name())] = JsonOf(object, field->Name());
            }
        }
        return values;
    }

    // The marked fields whose JSON text differs between the two objects, with the compared object's text; each
    // also goes to the log as "name : text".
    template <class A, class R> static std::vector<SerializedField> DiffFields(const R& reference, const R& compared) {
        std::vector<SerializedField> differences;
        const auto referenceValues = FindFields<A>(reference);
        for (const auto& [name, text] : FindFields<A>(compared)) {
            const std::string* other = referenceValues.Find(name);
            if (other != nullptr && *other != text) {
                differences.push_back(SerializedField{name, text});
                CustomDebug::Log(name + " : " + text);
            }
        }
        return differences;
    }

private:
    template <class R> static std::string JsonOf(const R& object, std::string_view name) {
        std::string text;
        Runtime::VisitField(object, name, [&text](const auto& /*info*/, const auto& value) {
            text = Vantry::JSONSerializer::Serialize(value);
        });
        return text;
    }
};

} // namespace Serialization
