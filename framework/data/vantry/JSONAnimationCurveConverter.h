#pragma once
// JSONAnimationCurveConverter: an animation curve as {"__type": "AnimationCurve", "keys": [keyframe maps]}
// (JSONKeyFrameConverter's form for each key). Reading needs "keys" to be a list of such maps.

#include "framework/data/vantry/JSONCustomConverter.h"

namespace Vantry {

class JSONAnimationCurveConverter final : public JSONCustomConverter {
public:
    bool IsCanBeDeserialized(std::string_view type) const override { return type == "AnimationCurve"; }
    bool IsCanBeDeserialized(const Runtime::TypeInfo& type) const override;
    Value Serialize(const Value& obj) const override;
    Value Deserialize(const Value& obj) const override;
};

} // namespace Vantry
