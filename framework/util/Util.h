#pragma once
// The framework's helpers: small static classes of operations on the engine's types and the standard containers
// that every later room uses, the object pool, and the editor markers of the reflection tables.
//
// Main types:
//   ArrayExtension, ListExtensions, HashSetExtensions, LinkedListExtensions   collections: random picks and
//                                          shuffles (the engine's shared generator), ends, exclusive adds, fills
//   StringExtension, TimeSpanExtension, NumericExtension, BaseExtension        texts: the short number form
//                                          ("12.3k"), snake case, lenient parsing; clock texts; clamping; versions
//   StackRandomizer, CallbackCache<T>      picks that avoid recent results; callbacks called once per key
//   VectorExtension, Vector2i, ColorExtension, Color32Extension               vector and colour values: hex and
//                                          0xAARRGGBB forms, hue and saturation
//   Modules::Bezier, CubicFunction, QuadraticFunction                         curves and closed-form polynomial roots
//   SceneObjectExtension, EngineObjectExtension, TransformExtension, MaterialExtension, ObjectExtension
//                                          hierarchy searches and layers, resets and world scale, liveness
//   Modules::General::Pool::PoolManager    pools of reused scene objects (pool/)
//   PropertyAttribute and the markers deriving from it, OverrideAttribute     editor markers (Runtime::Marked)
//   TargetSettings, Constants              the build-target settings asset and the text constant tables
//
// Pickers of an empty collection give the element type's default value; random draws come from
// Engine::Random, an integer range [min, max) being uniform.
//
// Thread: whatever touches the scene, the shared random generator or assets runs on the main thread; the pure
// value helpers (texts, numbers, vectors, colours, curves, roots) on any thread. Each header says which it is.

#include "framework/util/ArrayExtension.h"
#include "framework/util/BaseExtension.h"
#include "framework/util/Bezier.h"
#include "framework/util/ButtonAttribute.h"
#include "framework/util/CallbackCache.h"
#include "framework/util/Color32Extension.h"
#include "framework/util/ColorExtension.h"
#include "framework/util/Constants.h"
#include "framework/util/CubicFunction.h"
#include "framework/util/EngineObjectExtension.h"
#include "framework/util/EnumArrayAttribute.h"
#include "framework/util/EnumFlagsAttribute.h"
#include "framework/util/HashSetExtensions.h"
#include "framework/util/LinkedListExtensions.h"
#include "framework/util/ListExtensions.h"
#include "framework/util/MaterialExtension.h"
#include "framework/util/NumericExtension.h"
#include "framework/util/ObjectExtension.h"
#include "framework/util/OverrideAttribute.h"
#include "framework/util/PropertyAttribute.h"
#include "framework/util/PropertyValueAttribute.h"
#include "framework/util/QuadraticFunction.h"
#include "framework/util/SceneNameAttribute.h"
#include "framework/util/SceneObjectExtension.h"
#include "framework/util/SortingLayerAttribute.h"
#include "framework/util/StackRandomizer.h"
#include "framework/util/StringExtension.h"
#include "framework/util/TargetSettings.h"
#include "framework/util/TimeSpanExtension.h"
#include "framework/util/TransformExtension.h"
#include "framework/util/Vector2i.h"
#include "framework/util/VectorCompactAttribute.h"
#include "framework/util/VectorExtension.h"
#include "framework/util/pool/PoolManager.h"
