#pragma once
// SerializedField: one field's value as Vantry JSON text, found by SerializeUtility::DiffFields and put back into
// an object of the same record type by ApplyValue.

#include "framework/data/vantry/JSONParser.h"
#include "runtime/Reflection.h"

#include <string>
#include <type_traits>

namespace Serialization {

struct SerializedField {
    std::string field;
    std::string jsonValue;

    // Reads jsonValue for the field's type and stores it when the text gives a value of that type; nothing for
    // no object or a name the record does not have.
    template <class R> void ApplyValue(R* object) const {
        if (object == nullptr) {
            return;
        }
        Runtime::VisitField(*object, field, [this](const auto& /*info*/, auto& member) {
            using T = std::remove_cvref_t<decltype(member)>;
            if (auto value = Vantry::JSONParser::Parse<T>(jsonValue)) {
                member = std::move(*value);
            }
        });
    }

    BRINDLE_FIELDS(SerializedField, BRINDLE_FIELD(field), BRINDLE_FIELD(jsonValue))
};

} // namespace Serialization
