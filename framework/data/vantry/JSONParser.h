#pragma once
// JSONParser: the in-house JSON library's type-directed reader. It is given the type to produce and builds that
// type's values straight from the text; only the first value of the text is read, whatever follows is ignored.
//
// The reader is lenient by design (what it cannot use becomes no value, never an error to the caller):
//   - malformed structure (a missing colon, the end of the text inside a container, a member name that is not
//     a string) makes the enclosing map, record or list nothing; unknown members are skipped;
//   - a value of another kind than its field's type is dropped and the field keeps its value: a field is set
//     only from a value of exactly its type (a 16-bit field is never set from a number, which reads as a 32-bit
//     integer; a string field never from a number);
//   - numbers that do not parse for an integer or real target become 0 (so 1.5 reads as 0 for an int);
//   - what the text cannot be (an enum name that names no member, a GUID that is not one, a bad \u escape, a map
//     key that is no K, a converter's missing key, a list element or map value of the wrong kind, nesting deeper
//     than kMaxDepth) makes the whole read give no value, with one warning line in the log.
// Targets:
//   bool: true / false only. Integers of 8, 32 and 64 bits, float and double: numbers (reals also from the
//   strings "NaN", "Infinity", "-Infinity", and the words NaN and Infinity of older texts). 16-bit integers:
//   nothing (see above). std::string: strings. Enums: a member name (exactly) or an integer. Runtime::Guid: its
//   text. Value (the root object type): anything; integers without a point or exponent as Int32, or Int64 when
//   wider, other numbers as Double. std::vector: arrays. std::optional / std::shared_ptr: their value. Maps
//   (std::map, std::unordered_map, Runtime::OrderedMap): objects, keys converted from their text. Records with
//   BRINDLE_FIELDS: objects, by the exact names of their public fields. Date-times, animation curves and
//   keyframes: read as a map and turned into the value by the converter its "__type" marker names, or else
//   the converter of the target type (so a keyframe, whose form has no marker, reads back too); this holds for
//   list elements and map values as well.
// A map whose "__type" names a converter becomes that converter's value when read as a Value.
//
// Thread safety: one parser per run; Parse may be called from any thread.

#include "engine/json/JsonTraits.h"
#include "framework/data/vantry/JSONCustomConverter.h"
#include "framework/data/vantry/Value.h"
#include "runtime/DateTime.h"
#include "runtime/EnumInfo.h"
#include "runtime/Guid.h"
#include "runtime/NumberText.h"
#include "runtime/Reflection.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vantry {

class JSONParser {
public:
    // The token kinds, numbered as in the library's format description. NULL_VALUE stands for the word null.
    enum class TOKEN {
        NONE = 0,
        CURLY_OPEN = 1,
        CURLY_CLOSE = 2,
        SQUARED_OPEN = 3,
        SQUARED_CLOSE = 4,
        COLON = 5,
        COMMA = 6,
        STRING = 7,
        NUMBER = 8,
        TRUE = 9,
        FALSE = 10,
        NULL_VALUE = 11
    };
    // The characters that end a word.
    static constexpr std::string_view WORD_BREAK = "{}[],:\"";
    // Arrays, objects and maps nested inside each other that a text may hold.
    static constexpr int kMaxDepth = 128;

    explicit JSONParser(std::string_view text) : text_(text) {}

    // The value of type T the text holds, or nothing (with a warning in the log where the text could not be one).
    template <class T> static std::optional<T> Parse(std::string_view text) { return Parse<T>(text, nullptr); }
    // The same, but a reason for giving nothing goes to `failure` (when given) instead of the log.
    template <class T> static std::optional<T> Parse(std::string_view text, std::string* failure);

private:
    // What reading a value for a target gave: nothing (null or malformed), the target's value, or a value of
    // another kind (dropped by the caller).
    enum class Outcome { Null, Value, Other };
    // What the text cannot be; caught by Parse.
    struct Failure {
        std::string reason;
    };
    template <class R> class RecordReader;

    [[noreturn]] static void Fail(std::string reason);
    static void LogFailure(std::string_view type, std::string_view reason);

    bool AtEnd() const noexcept { return position_ >= text_.size(); }
    char Peek() const noexcept { return text_[position_]; }
    void EatWhitespace();
    TOKEN NextToken();
    std::string_view NextWord();
    std::string ParseString();
    static Value ParseUntypedNumber(std::string_view word);
    // Reads a string -> any-value map and turns a map with a known "__type" marker into the converter's value;
    // without a marker, `targetConverter` (when given) converts it.
    Outcome ParseDefaultMap(Value& out, const JSONCustomConverter* targetConverter);
    Outcome ParseValueMap(Value::Map& out);
    Outcome ParseList(Value::List& out);
    // A map's key (any value, read by its token) and the colon after it; false when either is missing.
    bool ParseKey(TOKEN token, Value& key);
    // The loop of a list or map: consumes its opening character, then reads items until `close`. The end of the
    // text, or an item that gives false, makes the container nothing. A colon cannot start a list element: it
    // would be read again and again, so it makes the list nothing too.
    template <class Item> Outcome ParseEntries(TOKEN close, Item&& item);
    void Enter();
    void Leave() noexcept { --depth_; }

    template <class T>
    static constexpr bool kHasConverter =
        std::is_same_v<T, Runtime::DateTime> || std::is_same_v<T, Engine::AnimationCurve> ||
        std::is_same_v<T, Engine::Keyframe>;
    template <class T>
    static constexpr bool kNullable =
        std::is_same_v<T, Value> || Engine::Json::Detail::kIsOptional<T> || Engine::Json::Detail::kIsShared<T>;
    template <class T>
    static constexpr bool kTypedInteger =
        std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::uint32_t> || std::is_same_v<T, std::int64_t> ||
        std::is_same_v<T, std::uint64_t> || std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::int8_t>;

    template <class T> struct InnerOf;
    template <class E> struct InnerOf<std::optional<E>> { using Type = E; };
    template <class E> struct InnerOf<std::shared_ptr<E>> { using Type = E; };

    template <class T> Outcome ParseValue(T& out);
    template <class T> Outcome ParseByToken(TOKEN token, T& out);
    template <class T> Outcome ParseObject(T& out);
    template <class T> Outcome ParseArray(T& out);
    template <class T> Outcome ParseStringFor(T& out);
    template <class T> Outcome ParseNumberFor(T& out);
    template <class M> Outcome ParseTypedMap(M& out);
    template <class R> Outcome ParseMembers(R& out);
    template <class K> static K ConvertKey(const Value& key);
    static const JSONCustomConverter* ConverterOfType(const Runtime::TypeInfo& type);
    static const JSONCustomConverter* ConverterOfName(std::string_view name);
    template <class T> static Outcome FromConverted(const Value& value, T& out);

    std::string_view text_;
    std::size_t position_ = 0;
    int depth_ = 0;
};

// [SECTION] Records

template <class R> class JSONParser::RecordReader {
public:
    using ReadFunction = Outcome (*)(JSONParser&, R&);
    struct Entry {
        std::string_view name;
        ReadFunction read;
    };

    static const Entry* Find(std::string_view name) {
        for (const Entry& entry : Entries()) {
            if (entry.name == name) {
                return &entry;
            }
        }
        return nullptr;
    }

private:
    using Tuple = std::remove_cvref_t<decltype(Runtime::FieldTableOf<R>().Tuple())>;
    static constexpr std::size_t kFieldCount = std::tuple_size_v<Tuple>;

    template <std::size_t I> static Outcome Read(JSONParser& parser, R& record) {
        const auto& field = std::get<I>(Runtime::FieldTableOf<R>().Tuple());
        typename std::decay_t<decltype(field)>::ValueType value{};
        const Outcome outcome = parser.ParseValue(value);
        if (outcome == Outcome::Value) {
            field.Ref(record) = std::move(value);
        }
        return outcome;
    }

    static const std::vector<Entry>& Entries() {
        static const std::vector<Entry> entries = Build(std::make_index_sequence<kFieldCount>{});
        return entries;
    }

    template <std::size_t... I> static std::vector<Entry> Build(std::index_sequence<I...> /*indices*/) {
        const auto& tuple = Runtime::FieldTableOf<R>().Tuple();
        const std::vector<const Runtime::FieldInfo*> infos = {&std::get<I>(tuple)...};
        const std::vector<ReadFunction> functions = {&Read<I>...};
        std::vector<Entry> entries;
        for (std::size_t i = 0; i < infos.size(); ++i) {
            const Runtime::FieldInfo* info = infos[i];
            // Public, stored fields; of two fields with one name the most derived (the one FindField gives).
            if (info->IsPublic() && !info->HasAttribute(Runtime::FieldAttribute::NotSerialized) &&
                Runtime::FindField<R>(info->Name()) == info) {
                entries.push_back(Entry{info->Name(), functions[i]});
            }
        }
        return entries;
    }
};

// [SECTION] Reading

template <class T> std::optional<T> JSONParser::Parse(std::string_view text, std::string* failure) {
    JSONParser parser(text);
    T value{};
    std::string reason;
    try {
        switch (parser.ParseValue(value)) {
        case Outcome::Value:
            return value;
        case Outcome::Other:
            reason = "the text holds a value of another type";
            break;
        case Outcome::Null:
            return std::nullopt;
        }
    } catch (const Failure& caught) {
        reason = caught.reason;
    }
    if (failure != nullptr) {
        *failure = std::move(reason);
    } else {
        LogFailure(Runtime::TypeOf<T>().FullName(), reason);
    }
    return std::nullopt;
}

template <class T> JSONParser::Outcome JSONParser::FromConverted(const Value& value, T& out) {
    if constexpr (std::is_same_v<T, Value>) {
        out = value;
        return Outcome::Value;
    } else {
        if (const T* typed = value.Get<T>()) {
            out = *typed;
            return Outcome::Value;
        }
        return value.IsNull() ? Outcome::Null : Outcome::Other;
    }
}

template <class T> JSONParser::Outcome JSONParser::ParseValue(T& out) {
    return ParseByToken(NextToken(), out);
}

template <class T> JSONParser::Outcome JSONParser::ParseByToken(TOKEN token, T& out) {
    if constexpr (kHasConverter<T>) {
        // A map becomes the value of its converter; anything else is read and dropped.
        if (token == TOKEN::CURLY_OPEN) {
            Value converted;
            const Outcome outcome = ParseDefaultMap(converted, ConverterOfType(Runtime::TypeOf<T>()));
            return outcome == Outcome::Value ? FromConverted(converted, out) : outcome;
        }
        Value other;
        return ParseByToken(token, other) == Outcome::Null ? Outcome::Null : Outcome::Other;
    } else if constexpr (Engine::Json::Detail::kIsOptional<T> || Engine::Json::Detail::kIsShared<T>) {
        using E = typename InnerOf<T>::Type;
        E inner{};
        const Outcome outcome = ParseByToken(token, inner);
        if (outcome == Outcome::Value) {
            if constexpr (Engine::Json::Detail::kIsOptional<T>) {
                out = std::move(inner);
            } else {
                out = std::make_shared<E>(std::move(inner));
            }
        }
        return outcome;
    } else {
        switch (token) {
        case TOKEN::CURLY_OPEN:
            return ParseObject(out);
        case TOKEN::SQUARED_OPEN:
            return ParseArray(out);
        case TOKEN::STRING:
            return ParseStringFor(out);
        case TOKEN::NUMBER:
            return ParseNumberFor(out);
        case TOKEN::TRUE:
        case TOKEN::FALSE:
            if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, Value>) {
                out = token == TOKEN::TRUE;
                return Outcome::Value;
            } else {
                return Outcome::Other;
            }
        default:
            return Outcome::Null;
        }
    }
}

template <class T> JSONParser::Outcome JSONParser::ParseObject(T& out) {
    if constexpr (std::is_same_v<T, Value>) {
        return ParseDefaultMap(out, nullptr);
    } else if constexpr (Engine::Json::Detail::kIsMap<T>) {
        return ParseTypedMap(out);
    } else if constexpr (Engine::Json::Detail::kIsRecord<T> || Engine::Json::Detail::ValueMembers<T>::kKnown) {
        return ParseMembers(out);
    } else {
        // An object for a target that has no members (a number, a list ...) is read and dropped.
        Value dropped;
        const Outcome outcome = ParseDefaultMap(dropped, nullptr);
        return outcome == Outcome::Null ? Outcome::Null : Outcome::Other;
    }
}

template <class T> JSONParser::Outcome JSONParser::ParseArray(T& out) {
    if constexpr (std::is_same_v<T, Value>) {
        Value::List list;
        const Outcome outcome = ParseList(list);
        if (outcome == Outcome::Value) {
            out = Value(std::move(list));
        }
        return outcome;
    } else if constexpr (Engine::Json::Detail::kIsVector<T>) {
        using E = typename T::value_type;
        T result;
        const Outcome outcome = ParseEntries(TOKEN::SQUARED_CLOSE, [&](TOKEN token) {
            E element{};
            const Outcome read = ParseByToken(token, element);
            if (read == Outcome::Other || (read == Outcome::Null && !kNullable<E>)) {
                Fail("a list element is not a " + Runtime::TypeOf<E>().FullName());
            }
            result.push_back(std::move(element));
            return true;
        });
        if (outcome == Outcome::Value) {
            out = std::move(result);
        }
        return outcome;
    } else {
        Value::List dropped;
        const Outcome outcome = ParseList(dropped);
        return outcome == Outcome::Null ? Outcome::Null : Outcome::Other;
    }
}

template <class T> JSONParser::Outcome JSONParser::ParseStringFor(T& out) {
    std::string text = ParseString();
    if constexpr (std::is_same_v<T, std::string>) {
        out = std::move(text);
        return Outcome::Value;
    } else if constexpr (std::is_same_v<T, Value>) {
        out = Value(std::move(text));
        return Outcome::Value;
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (Runtime::Detail::HasEnumInfo<T>) {
            for (const auto& entry : Runtime::EnumInfoOf<T>().Declared()) {
                if (entry.name == text) {
                    out = static_cast<T>(static_cast<std::underlying_type_t<T>>(entry.value));
                    return Outcome::Value;
                }
            }
        }
        Fail("'" + text + "' names no member of " + Runtime::TypeOf<T>().FullName());
    } else if constexpr (std::is_same_v<T, Runtime::Guid>) {
        if (!Runtime::Guid::TryParse(text, out)) {
            Fail("'" + text + "' is not a GUID");
        }
        return Outcome::Value;
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        if (text == "NaN" || text == "Infinity" || text == "-Infinity") {
            double number = 0;
            Runtime::TryParseDouble(text, number);
            out = static_cast<T>(number);
            return Outcome::Value;
        }
        return Outcome::Other;
    } else {
        return Outcome::Other;
    }
}

template <class T> JSONParser::Outcome JSONParser::ParseNumberFor(T& out) {
    const std::string_view word = NextWord();
    if constexpr (std::is_enum_v<T>) {
        std::int32_t number = 0;
        Runtime::TryParseInt32(word, number);
        out = static_cast<T>(static_cast<std::underlying_type_t<T>>(number));
        return Outcome::Value;
    } else if constexpr (kTypedInteger<T>) {
        Runtime::TryParseInteger(word, out);
        return Outcome::Value;
    } else if constexpr (std::is_same_v<T, float>) {
        Runtime::TryParseFloat(word, out, Runtime::NumberStyles::Float | Runtime::NumberStyles::AllowThousands);
        return Outcome::Value;
    } else if constexpr (std::is_same_v<T, double>) {
        Runtime::TryParseDouble(word, out, Runtime::NumberStyles::Float | Runtime::NumberStyles::AllowThousands);
        return Outcome::Value;
    } else if constexpr (std::is_same_v<T, Value>) {
        out = ParseUntypedNumber(word);
        return Outcome::Value;
    } else {
        return Outcome::Other;
    }
}

template <class K> K JSONParser::ConvertKey(const Value& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        if (const auto* text = key.Get<std::string>()) {
            return *text;
        }
        if (const auto* small = key.Get<std::int32_t>()) {
            return Runtime::ToString(*small);
        }
        if (const auto* wide = key.Get<std::int64_t>()) {
            return Runtime::ToString(*wide);
        }
        if (const auto* real = key.Get<double>()) {
            return Runtime::ToString(*real, "R");
        }
        if (const auto* flag = key.Get<bool>()) {
            return Runtime::ToString(*flag);
        }
        Fail("a map key is no text");
    } else {
        std::string text;
        if (const auto* string = key.Get<std::string>()) {
            text = *string;
        } else if (const auto* small = key.Get<std::int32_t>()) {
            text = Runtime::ToString(*small);
        } else if (const auto* wide = key.Get<std::int64_t>()) {
            text = Runtime::ToString(*wide);
        }
        if constexpr (std::is_enum_v<K>) {
            using U = std::underlying_type_t<K>;
            U number{};
            if (Runtime::TryParseInteger(text, number)) {
                return static_cast<K>(number);
            }
            if constexpr (Runtime::Detail::HasEnumInfo<K>) {
                for (const auto& entry : Runtime::EnumInfoOf<K>().Declared()) {
                    if (entry.name == text) {
                        return static_cast<K>(static_cast<U>(entry.value));
                    }
                }
            }
        } else if constexpr (Runtime::NumberInteger<K>) {
            K number{};
            if (Runtime::TryParseInteger(text, number)) {
                return number;
            }
        } else if constexpr (std::is_same_v<K, Runtime::Guid>) {
            Runtime::Guid guid;
            if (Runtime::Guid::TryParse(text, guid)) {
                return guid;
            }
        } else {
            static_assert(std::is_same_v<K, std::string>, "map keys are strings, integers, enums or GUIDs");
        }
        Fail("the map key '" + text + "' is no " + Runtime::TypeOf<K>().FullName());
    }
}

template <class Item> JSONParser::Outcome JSONParser::ParseEntries(TOKEN close, Item&& item) {
    Enter();
    ++position_; // the opening bracket or brace
    while (true) {
        const TOKEN token = NextToken();
        if (token == TOKEN::COMMA) {
            continue;
        }
        if (token == close) {
            break;
        }
        if (token == TOKEN::NONE || (close == TOKEN::SQUARED_CLOSE && token == TOKEN::COLON) || !item(token)) {
            Leave();
            return Outcome::Null;
        }
    }
    Leave();
    return Outcome::Value;
}

template <class M> JSONParser::Outcome JSONParser::ParseTypedMap(M& out) {
    using K = typename M::key_type;
    using V = typename M::mapped_type;
    M result;
    const Outcome outcome = ParseEntries(TOKEN::CURLY_CLOSE, [&](TOKEN token) {
        Value rawKey;
        if (!ParseKey(token, rawKey)) {
            return false;
        }
        K key = ConvertKey<K>(rawKey);
        V value{};
        const Outcome read = ParseValue(value);
        if (read == Outcome::Other || (read == Outcome::Null && !kNullable<V>)) {
            Fail("a map value is not a " + Runtime::TypeOf<V>().FullName());
        }
        if constexpr (std::is_same_v<K, std::string> && (std::is_same_v<V, Value> || std::is_same_v<V, std::string>)) {
            // A converter reads only string -> any-value maps.
            const std::string* name = nullptr;
            if constexpr (std::is_same_v<V, Value>) {
                name = value.template Get<std::string>();
            } else {
                name = &value;
            }
            if (key == "__type" && name != nullptr && ConverterOfName(*name) != nullptr) {
                Fail("a \"" + *name + "\" marker map is read into a map of another type");
            }
        }
        Engine::Json::Detail::SetInMap(result, std::move(key), std::move(value));
        return true;
    });
    if (outcome == Outcome::Value) {
        out = std::move(result);
    }
    return outcome;
}

template <class R> JSONParser::Outcome JSONParser::ParseMembers(R& out) {
    Enter();
    R instance{};
    while (true) {
        const TOKEN token = NextToken();
        if (token == TOKEN::NONE) {
            Leave();
            return Outcome::Null;
        }
        if (token == TOKEN::CURLY_OPEN) {
            ++position_;
            continue;
        }
        if (token == TOKEN::COMMA) {
            continue;
        }
        if (token == TOKEN::CURLY_CLOSE) {
            break;
        }
        if (token != TOKEN::STRING) {
            Leave();
            return Outcome::Null;
        }
        const std::string name = ParseString();
        if (NextToken() != TOKEN::COLON) {
            Leave();
            return Outcome::Null;
        }
        ++position_;
        bool known = false;
        if constexpr (Engine::Json::Detail::kIsRecord<R>) {
            if (const auto* entry = RecordReader<R>::Find(name)) {
                known = true;
                entry->read(*this, instance);
            }
        } else {
            for (const auto& [member, pointer] : Engine::Json::Detail::ValueMembers<R>::kMembers) {
                if (member == name) {
                    known = true;
                    typename std::remove_reference_t<decltype(instance.*pointer)> value{};
                    if (ParseValue(value) == Outcome::Value) {
                        instance.*pointer = value;
                    }
                    break;
                }
            }
        }
        if (!known) {
            Value dropped;
            ParseValue(dropped);
        }
    }
    Leave();
    out = std::move(instance);
    return Outcome::Value;
}

} // namespace Vantry
