#pragma once
// StringEnumConverter: the mark of an enum field that the JSON library writes by its name ("AutoRotate") instead
// of its number. It is a tag of the reflection tables:
//
//     BRINDLE_FIELD(controlMode, Tags<Engine::Json::StringEnumConverter>)
//
// It also applies to the enums inside such a field (an optional, a list, a map's values). Reading accepts
// names and numbers whether or not the mark is there. The enum needs a BRINDLE_ENUM name table.

namespace Engine::Json {

struct StringEnumConverter {};

} // namespace Engine::Json
