#pragma once
// SerializedType: the kinds of value a SerializedValue keeps in its typed slots.

#include "runtime/EnumInfo.h"

#include <cstdint>

namespace Serialization {

enum class SerializedType : std::int32_t {
    Boolean = 1,
    Integer = 2,
    Float = 3,
    String = 4,
    ObjectReference = 5,
    Vector2 = 6,
    Vector3 = 7,
    Vector4 = 8,
    Rect = 9,
    AnimationCurve = 10,
    Bounds = 11,
    Gradient = 12,
    Quaternion = 13,
    Generic = 14
};
BRINDLE_ENUM(SerializedType, "Serialization", "SerializedType", Boolean, Integer, Float, String, ObjectReference,
             Vector2, Vector3, Vector4, Rect, AnimationCurve, Bounds, Gradient, Quaternion, Generic);

} // namespace Serialization
