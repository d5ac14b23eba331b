#pragma once
// Serialized values: what lets values the engine's serializer has no form for survive it, and marked fields be
// compared and copied between objects.
//
// Main types:
//   JSONSerializedValue (with SerializedValueTypes)  any value as Vantry JSON text plus its type name
//   SerializedValue, SerializedType                  one value of a small set of kinds in typed slots
//   SerializeUtility, SerializedField                marked fields, their differences as JSON, re-applying them
//   Modules::General::SerializableDictionary<K, V>   a dictionary stored as two parallel lists, with its editor
//                                                    mark SerializableDictionaryAttribute
// The engine's store and restore hooks are the objects' OnBeforeSerialize and OnAfterDeserialize, which the code
// that stores and restores them calls.
//
// Thread: one thread per object.

#include "framework/data/serialization/JSONSerializedValue.h"
#include "framework/data/serialization/SerializableDictionary.h"
#include "framework/data/serialization/SerializableDictionaryAttribute.h"
#include "framework/data/serialization/SerializeUtility.h"
#include "framework/data/serialization/SerializedField.h"
#include "framework/data/serialization/SerializedType.h"
#include "framework/data/serialization/SerializedValue.h"
#include "framework/data/serialization/SerializedValueTypes.h"
