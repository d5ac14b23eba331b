#pragma once
// JSONKeyFrameConverter: a keyframe as {"inTangent", "outTangent", "inWeight", "outWeight", "weightedMode",
// "time", "value"} in that order, without a marker (a curve's keys stay compact); a keyframe target finds it by
// its type. Reading converts each member to a float (numbers, or their text such as "Infinity"), weightedMode
// to a 16-bit integer; a missing member is a FormatError.

#include "framework/data/vantry/JSONCustomConverter.h"

namespace Vantry {

class JSONKeyFrameConverter final : public JSONCustomConverter {
public:
    bool IsCanBeDeserialized(std::string_view type) const override { return type == "Keyframe"; }
    bool IsCanBeDeserialized(const Runtime::TypeInfo& type) const override;
    Value Serialize(const Value& obj) const override;
    Value Deserialize(const Value& obj) const override;

    static Value ToMap(const Engine::Keyframe& key);
    static Engine::Keyframe FromMap(const Value& map);
};

} // namespace Vantry
