#pragma once
// Drops the repeated names of an object read from outside: the member keeps the place of its first occurrence
// and the value of its last, in linear time.

#include "engine/json/JsonValue.h"

namespace Engine::Json::Detail {

void RemoveDuplicateMembers(JsonValue::Object& members);

} // namespace Engine::Json::Detail
