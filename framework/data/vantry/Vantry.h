#pragma once
// Vantry: the in-house JSON library, a compact writer and a lenient type-directed reader driven by the
// reflection tables, used for stored objects (CustomPrefs), serialized values and the framework's small JSON
// files. Its text is its own dialect of JSON (see JSONSerializer.h and JSONParser.h for every rule); the
// platform's strict library is engine/json.
//
// Main types:
//   Json, JsonConvert          Serialize / Deserialize<T> (and Deserialize for any value), the converter tables
//   JSONSerializer, JSONParser the writer and the reader
//   Value                      a value of any kind, what the reader gives without a target type
//   JSONCustomConverter        the base of converters: JSONDateTimeConverter, JSONAnimationCurveConverter,
//                              JSONKeyFrameConverter, found by type and by the "__type" marker
//
// Thread safety: any thread; every run has its own writer or reader.

#include "framework/data/vantry/JSONAnimationCurveConverter.h"
#include "framework/data/vantry/JSONCustomConverter.h"
#include "framework/data/vantry/JSONDateTimeConverter.h"
#include "framework/data/vantry/JSONKeyFrameConverter.h"
#include "framework/data/vantry/JSONParser.h"
#include "framework/data/vantry/JSONSerializer.h"
#include "framework/data/vantry/Json.h"
#include "framework/data/vantry/JsonConvert.h"
#include "framework/data/vantry/Value.h"
