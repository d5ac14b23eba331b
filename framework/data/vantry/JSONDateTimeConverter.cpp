/*
 * Writes a date-time as its round-trip text under a marker and parses that text back; an "iso"
 * that is missing, not text or unparsable ends in a FormatError.
 */
#include "framework/data/vantry/JSONDateTimeConverter.h"

#include "runtime/Errors.h"

namespace Vantry {

bool JSONDateTimeConverter::IsCanBeDeserialized(const Runtime::TypeInfo& type) const {
    return &type == &Runtime::TypeOf<Runtime::DateTime>();
}

Value JSONDateTimeConverter::Serialize(const Value& obj) const {
    const auto* date = obj.Get<Runtime::DateTime>();
    if (date == nullptr) {
        throw Runtime::InvalidCastError("JSONDateTimeConverter writes only date-times");
    }
    Value map(Value::Map{});
    map.Set("__type", "DateTime");
    map.Set("iso", date->ToString("o"));
    return map;
}

Value JSONDateTimeConverter::Deserialize(const Value& obj) const {
    const Value& iso = RequireMember(obj, "iso", "JSONDateTimeConverter");
    const auto* text = iso.Get<std::string>();
    Runtime::DateTime result;
    // The null test comes first, so the text is dereferenced only when there is one.
    if (text == nullptr || !Runtime::DateTime::TryParse(*text, result)) {
        throw Runtime::FormatError("JSONDateTimeConverter: \"iso\" holds no date and time");
    }
    // The parser gives a time with a zone designator as the local time of that instant; "Z" stays UTC.
    if (!text->empty() && (text->back() == 'Z' || text->back() == 'z')) {
        // On a machine two hours ahead of UTC, "12:00:00Z" has been parsed as 14:00 local time,
        // and this brings it back to 12:00 UTC.
        result = result.ToUniversalTime();
    }
    return Value(result);
}

} // namespace Vantry
