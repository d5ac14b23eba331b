#pragma once
// JSONSerializer: the in-house JSON library's writer. One serializer owns the text of one run; Serialize(value)
// makes one and gives its text. Compact, no white space, plain ASCII:
//   - a value whose type has a converter (date-time, animation curve, keyframe) is written as the converter's map;
//   - null (an empty optional or shared pointer, a null Value) as null; bool as true / false;
//   - strings quoted, escaped per UTF-16 unit: \" \\ \b \f \n \r \t, every other unit below 32 or above 126 as
//     \u and four lower-case hex digits (a character beyond U+FFFF as its surrogate pair); '/' is not escaped;
//   - integers in decimal; float and double in the runtime's "R" form (0.1, 1E-07, 1E+20); NaN and the
//     infinities, which JSON has no word for, as the strings "NaN", "Infinity" and "-Infinity" (the reader turns
//     them back into numbers for number targets);
//   - enums as their integer; GUIDs as quoted lower-case "D" text;
//   - lists and arrays as [..]; maps as {..} in their order, every key quoted (a number key as its digits), so
//     the text is JSON for any reader;
//   - the engine's vectors, quaternions and colours as maps of their members ("x", "r", ...);
//   - records (BRINDLE_FIELDS) as maps of their public fields not marked NotSerialized, the record's own fields
//     before its base's, each in declaration order, leaving out fields whose value is null.
//
// Thread safety: one serializer per run; Serialize may be called from any thread.

#include "engine/json/JsonTraits.h"
#include "framework/data/vantry/Value.h"
#include "runtime/DateTime.h"
#include "runtime/Guid.h"
#include "runtime/NumberText.h"
#include "runtime/Reflection.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vantry {

class JSONSerializer {
public:
    template <class T> static std::string Serialize(const T& value) {
        JSONSerializer serializer;
        serializer.SerializeValue(value);
        return std::move(serializer.builder_);
    }

    void SerializeValue(const Value& value);
    template <class T> void SerializeValue(const T& value);

private:
    template <class R> class RecordWriter;

    void SerializeString(std::string_view text);
    void SerializeFloat(float value);
    void SerializeDouble(double value);
    // A value with a converter of its type: the converter's map.
    void SerializeConverted(const Value& value);
    template <class T> static bool IsNull(const T& value);
    template <class K> void SerializeKey(const K& key);

    std::string builder_;
};

template <class T> bool JSONSerializer::IsNull(const T& value) {
    if constexpr (std::is_same_v<T, Value>) {
        return value.IsNull();
    } else if constexpr (Engine::Json::Detail::kIsOptional<T> || Engine::Json::Detail::kIsShared<T>) {
        return !value;
    } else {
        return false;
    }
}

template <class K> void JSONSerializer::SerializeKey(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        SerializeString(key);
    } else if constexpr (std::is_enum_v<K>) {
        SerializeString(Runtime::ToString(static_cast<std::underlying_type_t<K>>(key)));
    } else if constexpr (Runtime::NumberInteger<K>) {
        SerializeString(Runtime::ToString(key));
    } else if constexpr (std::is_same_v<K, Runtime::Guid>) {
        SerializeString(key.ToString());
    } else {
        static_assert(std::is_same_v<K, std::string>, "map keys are strings, integers, enums or GUIDs");
    }
}

template <class R> class JSONSerializer::RecordWriter {
public:
    using WriteFunction = bool (*)(const R&, JSONSerializer&, bool first);

    static const std::vector<WriteFunction>& Writers() {
        static const std::vector<WriteFunction> writers = Build(std::make_index_sequence<kFieldCount>{});
        return writers;
    }

private:
    using Tuple = std::remove_cvref_t<decltype(Runtime::FieldTableOf<R>().Tuple())>;
    static constexpr std::size_t kFieldCount = std::tuple_size_v<Tuple>;

    template <std::size_t I> static bool Write(const R& record, JSONSerializer& serializer, bool first) {
        const auto& field = std::get<I>(Runtime::FieldTableOf<R>().Tuple());
        const auto& value = field.Ref(record);
        if (IsNull(value)) {
            return false;
        }
        if (!first) {
            serializer.builder_ += ',';
        }
        serializer.SerializeString(field.Name());
        serializer.builder_ += ':';
        serializer.SerializeValue(value);
        return true;
    }

    template <std::size_t... I> static std::vector<WriteFunction> Build(std::index_sequence<I...> /*indices*/) {
        const auto& tuple = Runtime::FieldTableOf<R>().Tuple();
        const std::vector<const Runtime::FieldInfo*> infos = {&std::get<I>(tuple)...};
        const std::vector<WriteFunction> functions = {&Write<I>...};
        std::vector<WriteFunction> writers;
        // The record's own fields first (OwnFirst order), leaving out private, unstored and hidden fields.
        for (const Runtime::FieldInfo* info : Runtime::FieldsOf<R>(Runtime::FieldOrder::OwnFirst)) {
            if (!info->IsPublic() || info->HasAttribute(Runtime::FieldAttribute::NotSerialized) ||
                Runtime::FindField<R>(info->Name()) != info) {
                continue;
            }
            for (std::size_t i = 0; i < infos.size(); ++i) {
                if (infos[i] == info) {
                    writers.push_back(functions[i]);
                }
            }
        }
        return writers;
    }
};

template <class T> void JSONSerializer::SerializeValue(const T& value) {
    namespace Traits = Engine::Json::Detail;
    if constexpr (std::is_same_v<T, Value>) {
        SerializeValue(static_cast<const Value&>(value));
    } else if constexpr (std::is_same_v<T, Runtime::DateTime> || std::is_same_v<T, Engine::AnimationCurve> ||
                         std::is_same_v<T, Engine::Keyframe>) {
        SerializeConverted(Value(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        SerializeString(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        builder_ += value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, float>) {
        SerializeFloat(value);
    } else if constexpr (std::is_same_v<T, double>) {
        SerializeDouble(value);
    } else if constexpr (Runtime::NumberInteger<T>) {
        builder_ += Runtime::ToString(value);
    } else if constexpr (std::is_enum_v<T>) {
        builder_ += Runtime::ToString(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, Runtime::Guid>) {
        SerializeString(value.ToString());
    } else if constexpr (Traits::kIsOptional<T> || Traits::kIsShared<T>) {
        if (value) {
            SerializeValue(*value);
        } else {
            builder_ += "null";
        }
    } else if constexpr (Traits::kIsVector<T> || Traits::kIsStdArray<T>) {
        builder_ += '[';
        bool first = true;
        for (const auto& element : value) {
            if (!first) {
                builder_ += ',';
            }
            first = false;
            if constexpr (std::is_same_v<T, std::vector<bool>>) {
                SerializeValue(static_cast<bool>(element));
            } else {
                SerializeValue(element);
            }
        }
        builder_ += ']';
    } else if constexpr (Traits::kIsMap<T>) {
        builder_ += '{';
        bool first = true;
        for (const auto& [key, element] : value) {
            if (!first) {
                builder_ += ',';
            }
            first = false;
            SerializeKey(key);
            builder_ += ':';
            SerializeValue(element);
        }
        builder_ += '}';
    } else if constexpr (Traits::ValueMembers<T>::kKnown) {
        builder_ += '{';
        bool first = true;
        for (const auto& [name, member] : Traits::ValueMembers<T>::kMembers) {
            if (!first) {
                builder_ += ',';
            }
            first = false;
            SerializeString(name);
            builder_ += ':';
            SerializeValue(value.*member);
        }
        builder_ += '}';
    } else if constexpr (Traits::kIsRecord<T>) {
        builder_ += '{';
        bool first = true;
        for (const auto write : RecordWriter<T>::Writers()) {
            if (write(value, *this, first)) {
                first = false;
            }
        }
        builder_ += '}';
    } else {
        static_assert(Traits::kIsRecord<T>, "this type has no in-house JSON form: give it BRINDLE_FIELDS");
    }
}

} // namespace Vantry
