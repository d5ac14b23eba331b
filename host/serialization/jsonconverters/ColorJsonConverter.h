#pragma once
// ColorJsonConverter: the engine's colour as a JSON object {"r":..,"g":..,"b":..,"a":..}, members in that order, each
// a floating-point number. Reading needs all four members, named exactly, as numbers (other members are ignored,
// and so is the value the target held); a missing or non-numeric one is a FormatError naming it.
//
// Thread safety: stateless; any thread.

#include "engine/core/math/Color.h"
#include "engine/json/JsonConverter.h"

namespace Modules::Zellum::Serialization::JsonConverters {

class ColorJsonConverter final : public Engine::Json::JsonConverterOf<Engine::Color> {
public:
    Engine::Json::JsonValue Write(const Engine::Color& value) const override;
    Engine::Color Read(const Engine::Json::JsonValue& json, const Engine::Color& existing) const override;
};

} // namespace Modules::Zellum::Serialization::JsonConverters
