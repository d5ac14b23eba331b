#pragma once
// The platform's JSON library: typed values to and from JSON text and BSON documents through the reflection
// tables, an element tree to read, walk, build and write, converters by type, and Base64 text.
//
// Main types:
//   JsonSerializer        typed Serialize / Deserialize / PopulateObject, their BSON and element-tree forms,
//                         with JsonSettings (JsonSerializer.h lists the forms of every type)
//   JsonValue             the element tree (object, array, string, number, bool, null)
//   JsonReader, JsonWriter  text to tree and back; Bson  tree to BSON bytes and back
//   JsonConverter, JsonConverterOf<T>  a type's own JSON form; StringEnumConverter  the by-name mark of a field
//   JsonLimits            the depth, size and values of outside input that readers accept
//   Base64                RFC 4648 text of bytes; Utf8  strict UTF-8 checks; JsonPath  member paths in messages
//
// It is built on nlohmann-json's parser behind this interface: JsonReader.cpp holds the engine's one tree
// builder, which also reads content for the codecs that walk the library's own tree (JsonReader::Read).
// Outside input is never trusted: every reader checks UTF-8, depth, size and types, and fails with a
// Runtime::FormatError that names the member, never with a crash or a half-filled object reported as a success.
//
// Thread safety: everything here may be used from any thread; a serializer or tree is shared only for reading.

#include "engine/json/Base64.h"
#include "engine/json/Bson.h"
#include "engine/json/JsonConverter.h"
#include "engine/json/JsonLimits.h"
#include "engine/json/JsonPath.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonSerializer.h"
#include "engine/json/JsonSettings.h"
#include "engine/json/JsonValue.h"
#include "engine/json/JsonWriter.h"
#include "engine/json/StringEnumConverter.h"
#include "engine/json/Utf8.h"
