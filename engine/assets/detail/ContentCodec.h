#pragma once
// ContentCodec: reads field values from content (JSON) into C++ values, and copies component fields from one
// instance to another with references remapped, both driven by the reflection tables (runtime/Reflection.h).
// Internal to the assets module: the registries (ComponentRegistry.h, DataAssetRegistry.h) instantiate it for
// each registered type, and the content readers use it. It brings in the whole JSON library (as
// detail/JsonDocument.h does), so only .cpp files include it, directly or through the registries.
//
// ReadValue(json, value, reader) handles, by the value's C++ type (the JSON forms are listed in Assets.h):
//   bool, the integer types (range-checked), float and double ("Infinity", "-Infinity", "NaN" as strings),
//   std::string, enums (by name through their BRINDLE_ENUM table, or by number), the engine's maths values
//   (Vector2, Vector2Int, Vector3, Vector4, Quaternion, Color, Color32, Rect, Bounds, LayerMask, Keyframe,
//   AnimationCurve, Gradient), std::vector, std::array, std::optional, std::map / std::unordered_map (JSON
//   objects; keys are strings, integers or enum names), records with a field table (nested JSON objects),
//   std::shared_ptr<R> of such a record (a value of its own, or null), Ref<T> to an object or component of the
//   same template ({"ref": ...}), and std::shared_ptr<A> of an asset type ({"asset": "resource/path"}).
// A record read from JSON keeps the code's defaults for the fields the JSON leaves out; lists and maps are
// replaced as a whole. A field name the record does not have, or one it does not store, is an error.
//
// Stored fields: public fields unless marked NotSerialized, and private fields marked SerializedPrivate. A public
// field is part of what a component shows to content and a private one its own business unless it says
// otherwise, so only stored fields are read from content and copied by cloning; the others keep the values the
// constructor gave them.
//
// CloneFields copies a component's stored fields whole (nested records, lists and maps included) and then
// points every Ref inside them that names an object of the cloned tree at that object's clone; references to
// objects outside the tree stay as they were. Records held by std::shared_ptr are copied, not shared; assets
// are shared.
//
// Thread: the main thread only.

#include "engine/assets/ComponentType.h"
#include "engine/assets/ContentReader.h"
#include "engine/assets/LoadKind.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/AnimationCurve.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Color32.h"
#include "engine/core/math/Gradient.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector2Int.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"
#include "engine/json/JsonTraits.h"
#include "runtime/EnumInfo.h"
#include "runtime/Errors.h"
#include "runtime/Reflection.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine::Content {

// [SECTION] Non-template readers (ContentCodec.cpp)

bool IsStored(const Runtime::FieldInfo& field) noexcept;
// "a string", "an object", "null", ... for messages.
std::string Describe(const nlohmann::json& value);
// Fails unless `value` is an object whose members all are among `keys`; `what` names it in the message.
void RequireOnlyKeys(const nlohmann::json& value, std::initializer_list<std::string_view> keys, const std::string& what,
                     ContentReader& reader);

void ReadBuiltin(const nlohmann::json& value, bool& out, ContentReader& reader);
void ReadBuiltin(const nlohmann::json& value, std::string& out, ContentReader& reader);
void ReadBuiltin(const nlohmann::json& value, float& out, ContentReader& reader);
void ReadBuiltin(const nlohmann::json& value, double& out, ContentReader& reader);
void ReadBuiltin(const nlohmann::json& value, Vector2& out, ContentReader& reader);
void ReadBuiltin(const nlohmann::json& value, Vector2Int& out, ContentReader& reader);
void ReadBuiltin(const nlohmann::json& value, Vector3& out, ContentReader& reader);
void ReadBuiltin(const nlohmann::json& value, Vector4& out, ContentReader& reader);
void ReadBuiltin(const nlohmann::json& value, Quaternion& out, ContentReader& reader);
void ReadBuiltin(const nlohmann::json& value, Color& out, ContentReader& reader);
void ReadBuiltin(const nlohmann::json& value, Color32& out, ContentReader& reader);
void ReadBuiltin(const nlohmann::json& value, Rect& out, ContentReader& reader);
void ReadBuiltin(const nlohmann::json& value, Bounds& out, ContentReader& reader);
void ReadBuiltin(const nlohmann::json& value, LayerMask& out, ContentReader& reader);
void ReadBuiltin(const nlohmann::json& value, Keyframe& out, ContentReader& reader);
void ReadBuiltin(const nlohmann::json& value, AnimationCurve& out, ContentReader& reader);
void ReadBuiltin(const nlohmann::json& value, Gradient& out, ContentReader& reader);

std::int64_t ReadSigned(const nlohmann::json& value, std::int64_t min, std::int64_t max, const std::string& typeName,
                        ContentReader& reader);
std::uint64_t ReadUnsigned(const nlohmann::json& value, std::uint64_t max, const std::string& typeName,
                           ContentReader& reader);
// A map key written as text, as an integer.
std::int64_t ReadSignedKey(const std::string& key, std::int64_t min, std::int64_t max, ContentReader& reader);
std::uint64_t ReadUnsignedKey(const std::string& key, std::uint64_t max, ContentReader& reader);

// {"ref": "A/B", "component": "Name"}: the path and the component's name ("" when not given).
struct ObjectReference {
    std::string path;
    std::string component;
};
ObjectReference ReadObjectReference(const nlohmann::json& value, ContentReader& reader);
// {"asset": "resource/path"}: the path.
std::string ReadAssetPath(const nlohmann::json& value, ContentReader& reader);
// The asset through the reader's AssetReferences; a load error of the referenced file fails here.
std::shared_ptr<Object> FindAsset(const std::string& path, const Detail::LoadKind& kind, ContentReader& reader);

[[noreturn]] void ThrowNotCopyable(const std::string& field, const std::string& typeName);

// [SECTION] Type traits

// The kinds of value the JSON library tells apart are told apart the same way here; a reference within a
// template is content's own. Content has no form for the library's ordered maps.
using Json::Detail::kIsOptional;
using Json::Detail::kIsRecord;
using Json::Detail::kIsShared;
using Json::Detail::kIsVector;
template <class T> inline constexpr bool kIsArray = Json::Detail::kIsStdArray<T>;
template <class T> inline constexpr bool kIsMap = Json::Detail::kIsMap<T> && !Json::Detail::kIsOrderedMap<T>;
template <class T> inline constexpr bool kIsRef = false;
template <class T> inline constexpr bool kIsRef<Ref<T>> = true;

template <class T>
inline constexpr bool kHasBuiltin = requires(const nlohmann::json& value, T& out, ContentReader& reader) {
    ReadBuiltin(value, out, reader);
};
// A record held by shared pointer as a value of its own (not an engine object, which would be an asset).
template <class T> inline constexpr bool kIsInlineRecord = kIsRecord<T> && !std::is_base_of_v<Object, T>;

template <class T> std::string TypeName() {
    return Runtime::TypeOf<T>().FullName();
}

// [SECTION] Reading

template <class T> void ReadValue(const nlohmann::json& value, T& out, ContentReader& reader);

// Calls visit(field, member) for each member of the JSON object, with the typed field of the table that the
// member names; a member the table lacks, or one whose field is not stored, fails. `recordName()` names the
// record in messages (only a failure calls it).
template <class Table, class Name, class Visit>
void ForEachStoredMember(const nlohmann::json& value, const Table& table, const Name& recordName, ContentReader& reader,
                         Visit&& visit) {
    if (!value.is_object()) {
        reader.Fail("expected an object with fields of " + recordName() + ", found " + Describe(value));
    }
    for (const auto& item : value.items()) {
        const std::string& key = item.key();
        const auto scope = reader.Enter(key);
        const Runtime::FieldInfo* info = table.Find(key);
        if (info == nullptr) {
            reader.Fail(recordName() + " has no field '" + key + "'");
        }
        if (!IsStored(*info)) {
            reader.Fail("the field '" + key + "' of " + recordName() + " is not stored, so content cannot set it");
        }
        std::apply(
            [&](const auto&... field) {
                (void)((static_cast<const Runtime::FieldInfo*>(&field) == info ? (visit(field, item.value()), true)
                                                                               : false) ||
                       ...);
            },
            table.Tuple());
    }
}

// Reads the JSON object's members into the record's fields through a field table.
template <class R, class Table, class Name>
void ReadRecordWith(const nlohmann::json& value, R& out, const Table& table, const Name& recordName,
                    ContentReader& reader) {
    ForEachStoredMember(value, table, recordName, reader, [&](const auto& field, const nlohmann::json& member) {
        ReadValue(member, field.Ref(out), reader);
    });
}

// Reads the JSON object's members into the record's fields.
template <class R> void ReadRecord(const nlohmann::json& value, R& out, ContentReader& reader) {
    ReadRecordWith(value, out, Runtime::FieldTableOf<R>(), TypeName<R>, reader);
}

// Reads the JSON object's members into scratch values of the fields' types: every problem ReadRecord would
// find, without an R.
template <class R> void CheckRecord(const nlohmann::json& value, ContentReader& reader) {
    ForEachStoredMember(value, Runtime::FieldTableOf<R>(), TypeName<R>, reader,
                        [&](const auto& field, const nlohmann::json& member) {
                            typename std::decay_t<decltype(field)>::ValueType scratch{};
                            ReadValue(member, scratch, reader);
                        });
}

template <class T> void ReadInteger(const nlohmann::json& value, T& out, ContentReader& reader) {
    if constexpr (std::is_signed_v<T>) {
        out = static_cast<T>(
            ReadSigned(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), TypeName<T>(), reader));
    } else {
        out = static_cast<T>(ReadUnsigned(value, std::numeric_limits<T>::max(), TypeName<T>(), reader));
    }
}

template <class E> void ReadEnum(const nlohmann::json& value, E& out, ContentReader& reader) {
    using U = std::underlying_type_t<E>;
    if (value.is_string()) {
        if constexpr (Runtime::Detail::HasEnumInfo<E>) {
            const auto& text = value.get_ref<const std::string&>();
            const auto parsed = Runtime::EnumInfoOf<E>().TryParse(text);
            if (!parsed) {
                reader.Fail("'" + text + "' is not a value of " + TypeName<E>());
            }
            out = static_cast<E>(static_cast<U>(*parsed));
            return;
        } else {
            reader.Fail(TypeName<E>() + " has no name table; write its value as a number");
        }
    }
    if (!value.is_number()) {
        reader.Fail("expected a name or number of " + TypeName<E>() + ", found " + Describe(value));
    }
    U number{};
    ReadInteger(value, number, reader);
    out = static_cast<E>(number);
}

template <class K> K ReadKey(const std::string& key, ContentReader& reader) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else if constexpr (std::is_enum_v<K>) {
        K result{};
        ReadEnum(nlohmann::json(key), result, reader);
        return result;
    } else if constexpr (std::is_integral_v<K> && !std::is_same_v<K, bool>) {
        if constexpr (std::is_signed_v<K>) {
            return static_cast<K>(
                ReadSignedKey(key, std::numeric_limits<K>::min(), std::numeric_limits<K>::max(), reader));
        } else {
            return static_cast<K>(ReadUnsignedKey(key, std::numeric_limits<K>::max(), reader));
        }
    } else {
        static_assert(std::is_same_v<K, std::string>, "map keys in content are strings, integers or enums");
        return K{};
    }
}

template <class T> void ReadObjectRef(const nlohmann::json& value, Ref<T>& out, ContentReader& reader) {
    if (value.is_null()) {
        out = nullptr;
        return;
    }
    const ObjectReference reference = ReadObjectReference(value, reader);
    SceneReferences* scene = reader.scene();
    if (scene == nullptr) {
        reader.Fail("object references are only allowed inside templates");
    }
    const int node = scene->FindObject(reference.path);
    if (node < 0) {
        reader.Fail("the template has no object '" + reference.path + "'");
    }
    GameObject* object = scene->ObjectAt(node);
    constexpr bool gameObjectFits = std::is_base_of_v<T, GameObject>;
    constexpr bool transformFits = std::is_base_of_v<T, Transform>;
    if constexpr (gameObjectFits) {
        if (reference.component.empty()) {
            out = object;
            return;
        }
    }
    // -1 stands for the object's Transform, 0.. for its listed components.
    int chosen = -2;
    const std::vector<const ComponentType*> types = scene->ComponentTypes(node);
    if (reference.component.empty()) {
        if (transformFits) {
            chosen = -1;
        } else {
            for (std::size_t i = 0; i < types.size() && chosen == -2; ++i) {
                if (types[i]->IsA<T>()) {
                    chosen = static_cast<int>(i);
                }
            }
        }
        if (chosen == -2) {
            reader.Fail("the object '" + reference.path + "' has no component of type " + TypeName<T>());
        }
    } else if (reference.component == "Transform") {
        if (!transformFits) {
            reader.Fail("a Transform is not a " + TypeName<T>());
        }
        chosen = -1;
    } else {
        for (std::size_t i = 0; i < types.size() && chosen == -2; ++i) {
            if (types[i]->IsNamed(reference.component)) {
                chosen = static_cast<int>(i);
            }
        }
        if (chosen == -2) {
            reader.Fail("the object '" + reference.path + "' has no component '" + reference.component + "'");
        }
        if (!types[static_cast<std::size_t>(chosen)]->IsA<T>()) {
            reader.Fail("the component '" + reference.component + "' is not a " + TypeName<T>());
        }
    }
    if (object == nullptr) {
        out = nullptr;
        return;
    }
    Component* component =
        chosen == -1 ? static_cast<Component*>(object->transform()) : scene->ComponentAt(node, chosen);
    out = dynamic_cast<T*>(component);
}

template <class T> void ReadAssetRef(const nlohmann::json& value, std::shared_ptr<T>& out, ContentReader& reader) {
    if (value.is_null()) {
        out.reset();
        return;
    }
    const std::string path = ReadAssetPath(value, reader);
    auto asset = std::dynamic_pointer_cast<T>(FindAsset(path, Detail::LoadKindOf<T>(), reader));
    if (!asset) {
        reader.Fail("there is no " + TypeName<T>() + " at the resource path '" + path + "'");
    }
    out = std::move(asset);
}

template <class T> void ReadValue(const nlohmann::json& value, T& out, ContentReader& reader) {
    if constexpr (kHasBuiltin<T>) {
        ReadBuiltin(value, out, reader);
    } else if constexpr (std::is_integral_v<T>) {
        ReadInteger(value, out, reader);
    } else if constexpr (std::is_enum_v<T>) {
        ReadEnum(value, out, reader);
    } else if constexpr (kIsVector<T> || kIsArray<T>) {
        using E = typename T::value_type;
        if (!value.is_array()) {
            reader.Fail("expected an array, found " + Describe(value));
        }
        if constexpr (kIsArray<T>) {
            if (value.size() != out.size()) {
                reader.Fail("expected an array of " + std::to_string(out.size()) + " values, found " +
                            std::to_string(value.size()));
            }
            for (std::size_t i = 0; i < out.size(); ++i) {
                const auto scope = reader.Enter(i);
                ReadValue(value[i], out[i], reader);
            }
        } else {
            T result;
            result.reserve(value.size());
            for (std::size_t i = 0; i < value.size(); ++i) {
                const auto scope = reader.Enter(i);
                E element{};
                ReadValue(value[i], element, reader);
                result.push_back(std::move(element));
            }
            out = std::move(result);
        }
    } else if constexpr (kIsOptional<T>) {
        if (value.is_null()) {
            out.reset();
        } else {
            typename T::value_type inner{};
            ReadValue(value, inner, reader);
            out = std::move(inner);
        }
    } else if constexpr (kIsMap<T>) {
        if (!value.is_object()) {
            reader.Fail("expected an object, found " + Describe(value));
        }
        T result;
        for (const auto& item : value.items()) {
            const auto scope = reader.Enter(item.key());
            typename T::mapped_type element{};
            ReadValue(item.value(), element, reader);
            result.emplace(ReadKey<typename T::key_type>(item.key(), reader), std::move(element));
        }
        out = std::move(result);
    } else if constexpr (kIsRef<T>) {
        using Target = std::remove_cv_t<std::remove_pointer_t<decltype(out.Get())>>;
        static_assert(!std::is_base_of_v<Object, Target> || std::is_same_v<Target, Object> ||
                          std::is_base_of_v<GameObject, Target> || std::is_base_of_v<Component, Target>,
                      "content refers to assets through std::shared_ptr<Asset>, not Ref<Asset>");
        ReadObjectRef(value, out, reader);
    } else if constexpr (kIsShared<T>) {
        using Target = typename T::element_type;
        if constexpr (kIsInlineRecord<Target>) {
            if (value.is_null()) {
                out.reset();
            } else {
                auto record = std::make_shared<Target>();
                ReadRecord(value, *record, reader);
                out = std::move(record);
            }
        } else {
            ReadAssetRef(value, out, reader);
        }
    } else if constexpr (kIsRecord<T>) {
        ReadRecord(value, out, reader);
    } else {
        reader.Fail("values of type " + TypeName<T>() + " cannot be read from content");
    }
}

// [SECTION] Cloning

template <class T> void RemapInPlace(T& value, const CloneMap& clones) {
    if constexpr (kIsRef<T>) {
        using Target = std::remove_pointer_t<decltype(value.Get())>;
        Target* target = value.Get();
        if (target == nullptr) {
            return;
        }
        const Object* key = nullptr;
        if constexpr (std::is_base_of_v<Object, Target>) {
            key = target;
        } else {
            key = dynamic_cast<const Object*>(target);
        }
        const auto found = clones.find(key);
        if (found != clones.end()) {
            value = dynamic_cast<Target*>(found->second);
        }
    } else if constexpr (kIsVector<T> || kIsArray<T>) {
        if constexpr (!std::is_same_v<typename T::value_type, bool>) {
            for (auto& element : value) {
                RemapInPlace(element, clones);
            }
        }
    } else if constexpr (kIsOptional<T>) {
        if (value) {
            RemapInPlace(*value, clones);
        }
    } else if constexpr (kIsMap<T>) {
        for (auto& entry : value) {
            RemapInPlace(entry.second, clones);
        }
    } else if constexpr (kIsShared<T>) {
        using Target = typename T::element_type;
        if constexpr (kIsInlineRecord<Target>) {
            if (value) {
                value = std::make_shared<Target>(*value);
                RemapInPlace(*value, clones);
            }
        }
    } else if constexpr (kIsRecord<T>) {
        Runtime::ForEachField(value, [&](const auto&, auto& field) { RemapInPlace(field, clones); });
    }
}

// Copies the stored fields of `source` into `target` and remaps the references inside them.
template <class R> void CloneFields(const R& source, R& target, const CloneMap& clones) {
    Runtime::ForEachField(source, [&](const auto& field, const auto& value) {
        if (!IsStored(field)) {
            return;
        }
        using V = std::decay_t<decltype(value)>;
        if constexpr (std::is_copy_assignable_v<V>) {
            V& copy = field.Ref(target);
            copy = value;
            RemapInPlace(copy, clones);
        } else {
            ThrowNotCopyable(std::string(field.Name()), TypeName<R>());
        }
    });
}

} // namespace Engine::Content
