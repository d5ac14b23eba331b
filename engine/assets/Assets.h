#pragma once
// The assets module: content by resource path, object templates, data assets, and copying objects into the
// scene.
//
// Main types:
//   Resources           load by path (typed, cached, asynchronous), the content folder, the in-memory layer
//   Template            a tree of objects with components and field values, read from JSON
//   Instantiate         clones of templates and live objects, references remapped (Instantiate.h)
//   ScriptableObject    the base of data assets; DataAssetRegistry / BRINDLE_DATA_ASSET name their types
//   ComponentRegistry   BRINDLE_COMPONENT: the component types templates name and cloning copies
//   TextAsset, Texture2D, Sprite, AudioClip, Material, Mesh (MeshGenerators, ObjReader, WavReader)
//   ContentCheck        every file under the resources folder read strictly, for the content test and tools
//   detail/ContentCodec field values from JSON through the reflection tables (runtime/Reflection.h)
//
// This header includes every public header of the module except the two registries: registering a type
// instantiates its content readers and brings in the JSON reader, so ComponentRegistry.h and
// DataAssetRegistry.h are included by the .cpp files that register (or look types up), and by nothing else.
// No header here includes more of the JSON library than its declarations (<nlohmann/json_fwd.hpp>).
//
// Thread: the main thread only, for everything here.
//
// [SECTION] Content files
//
// A resource path names a file under the resources folder without its extension (Resources.h has the
// extensions and their order). A JSON file's top-level key says what it holds:
//
//   {"template": <object>}                              an object template
//   {"dataAsset": "<type name>", "fields": {...}}       a data asset of a registered ScriptableObject type
//   {"material": {"shader": "Standard", "colors": {"_Color": [1, 0, 0]}, "floats": {"_Glossiness": 0.5},
//                 "vectors": {...}, "textures": {"_MainTex": {"asset": "Textures/Wood"}},
//                 "keywords": ["_EMISSION"]}}           a material ("shader" defaults to "Standard")
//   {"mesh": {"generator": "box", "parameters": {...}}} a generated mesh (MeshGenerators.h)
//   anything else                                       a TextAsset of the file's text
// Comments (// and /* */) are allowed. Type names are full ("Brindle.Play.Cannon") or, when no other
// registered type shares it, short ("Cannon").
//
// An object of a template:
//   "name"        text; the root defaults to the file's name, other objects to "New Game Object"
//   "active"      true (default) or false
//   "layer"       0 .. 31 or a layer name ("UI"); default 0
//   "tag"         text; default "Untagged"
//   "transform"   {"position": [x, y, z], "rotation": [x, y, z] (Euler degrees) or [x, y, z, w],
//                  "scale": [x, y, z]}, local to the parent; defaults origin, identity, one
//   "components"  [{"type": "<type name>", "enabled": true, "fields": {<field name>: <value>}}], in order;
//                 "enabled" only for behaviours; the Transform is not listed
//   "children"    [<object>, ...], in order
// Unknown members are errors everywhere, so that a misspelt name is reported instead of ignored, and so is a
// member given twice in one object. A JSON file nests at most 256 arrays and objects; it is read by the engine's
// one JSON reader (engine/json/JsonReader.h) under the content's limits (detail/JsonDocument.h).
//
// Field values, by the field's C++ type:
//   bool true/false; integers (range-checked; 3.0 counts as 3); float/double numbers, or "Infinity",
//   "-Infinity", "NaN"; std::string text; enums a name of their BRINDLE_ENUM table, or a number;
//   Vector2/3/4 [x, y(, z(, w))] or {"x": ..}; Vector2Int [x, y]; Quaternion as the transform's rotation;
//   Color [r, g, b] / [r, g, b, a] (0 .. 1), {"r": ..}, "#RRGGBB" or "#RRGGBBAA"; Color32 [r, g, b(, a)]
//   (0 .. 255) or hex; Rect [x, y, width, height]; Bounds {"center": [..], "size": [..]}; LayerMask a number
//   or [layer names or numbers]; AnimationCurve [<key>, ...] or {"keys": [..], "preWrapMode": "Clamp" |
//   "Loop" | "PingPong", "postWrapMode": ..}, a key [time, value] / [time, value, inTangent, outTangent] or
//   {"time", "value", "inTangent", "outTangent", "inWeight", "outWeight", "weightedMode": "None" | "In" |
//   "Out" | "Both"}; Gradient {"mode": "Blend" | "Fixed", "colorKeys": [{"color": .., "time": ..}],
//   "alphaKeys": [{"alpha": .., "time": ..}]}; std::vector / std::array [..]; std::optional a value or null;
//   std::map / std::unordered_map {"key": value} (keys: text, integers, enum names); a record with a field
//   table {<field>: <value>} (fields left out keep the code's defaults); std::shared_ptr<Record> the same or
//   null;
//   Ref<T> to an object or component of the same template: {"ref": "Child/Grandchild"} (a path of names
//   below the root, "" for the root; the object itself, its Transform, or its first component that is a T)
//   or {"ref": "Child", "component": "<type name>"} (the first component of that type, which must be a T),
//   or null;
//   std::shared_ptr<Asset> (Texture2D, Sprite, Material, Mesh, AudioClip, TextAsset, Template, data
//   assets): {"asset": "resource/path"} or null.
//
// Example, "Prefabs/Cannons/Cannons_Basic.json":
//
//   {"template": {
//       "name": "Cannon", "layer": "Default",
//       "components": [
//           {"type": "Brindle.Play.Cannon", "fields": {
//               "barrel": {"ref": "Barrel"},
//               "muzzle": {"ref": "Barrel/Muzzle", "component": "Transform"},
//               "mode": "Auto", "power": 2.5, "recoil": [[0, 0], [0.2, 1], [1, 0]],
//               "material": {"asset": "Materials/Cannon"}}}],
//       "children": [
//           {"name": "Barrel", "transform": {"position": [0, 0.5, 0], "rotation": [-30, 0, 0]},
//            "children": [{"name": "Muzzle", "transform": {"position": [0, 0, 1.2]}}]}]}}
//
// Errors are Runtime::FormatError "<file>: <position>: <problem>", for instance
// "Prefabs/Cannons/Cannons_Basic.json: template.components[0].fields.mode: 'Autoo' is not a value of
// Brindle.Play.CannonMode"; invalid JSON gives the parser's line and column.

#include "engine/assets/AudioClip.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Material.h"
#include "engine/assets/Mesh.h"
#include "engine/assets/MeshGenerators.h"
#include "engine/assets/ObjReader.h"
#include "engine/assets/ResourceRequest.h"
#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/WavReader.h"
