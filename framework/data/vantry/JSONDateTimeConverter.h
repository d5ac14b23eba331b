#pragma once
// JSONDateTimeConverter: a date-time as {"__type": "DateTime", "iso": text}. The text is the round-trip form
// (ticks to the 100 nanoseconds, and the kind: "...Z" for UTC, an offset for local times, none for unspecified
// ones), so a date-time comes back exactly; older texts without sub-seconds read as well, their "Z" as UTC.

#include "framework/data/vantry/JSONCustomConverter.h"

namespace Vantry {

class JSONDateTimeConverter final : public JSONCustomConverter {
public:
    bool IsCanBeDeserialized(std::string_view type) const override { return type == "DateTime"; }
    bool IsCanBeDeserialized(const Runtime::TypeInfo& type) const override;
    Value Serialize(const Value& obj) const override;
    Value Deserialize(const Value& obj) const override;
};

} // namespace Vantry
