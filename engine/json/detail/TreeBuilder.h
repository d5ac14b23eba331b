#pragma once
// The engine's one builder of JSON trees from the parser's events, for both trees it reads: its own JsonValue
// (JsonReader.cpp, JsonReader::Parse) and nlohmann-json's, which the content codecs walk (LibraryTreeReader.cpp,
// JsonReader::Read). One reading rule for both: the same limits, the same paths in messages, the same rule for a
// member named twice (the first place, the last value, and the first such member named).
//
// Thread: any; a builder serves one reading.

#include "engine/json/JsonLimits.h"
#include "engine/json/JsonPath.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonValue.h"
#include "engine/json/detail/MemberDeduplication.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine::Json::Detail {

using Outcome = JsonReadOutcome;

// A member just put in an object being read: where its value is, where its name is kept, and whether the object
// already had a member of that name.
template <class Tree> struct MemberSlot {
    Tree* value;
    const std::string* name;
    bool repeated;
};

// How the builder makes and fills each kind of tree.
template <class Tree> struct TreeOps;

template <> struct TreeOps<JsonValue> {
    static JsonValue Null() { return {}; }
    static JsonValue Bool(bool value) { return JsonValue(value); }
    static JsonValue Integer(std::int64_t value) { return JsonValue(value); }
    static JsonValue Unsigned(std::uint64_t value) { return JsonValue(value); }
    static JsonValue Float(double value) { return JsonValue(value); }
    static JsonValue String(std::string& value) { return JsonValue(std::move(value)); }
    static JsonValue Object() { return JsonValue::MakeObject(); }
    static JsonValue Array() { return JsonValue::MakeArray(); }
    static bool IsArray(const JsonValue& value) { return value.IsArray(); }
    static std::size_t Size(const JsonValue& array) { return array.Size(); }
    static JsonValue* Append(JsonValue& array, JsonValue&& value) {
        array.AsArray().push_back(std::move(value));
        return &array.AsArray().back();
    }
    // Members are kept in the order read; a repeated name is merged when the object closes, in linear time.
    static MemberSlot<JsonValue> PutMember(JsonValue& object, std::string& name, JsonValue&& value) {
        JsonValue::Object& members = object.AsObject();
        members.push_back(JsonMember{std::move(name), std::move(value)});
        return {&members.back().value, &members.back().name, false};
    }
    static void CloseObject(JsonValue& object) { RemoveDuplicateMembers(object.AsObject()); }
};

template <> struct TreeOps<nlohmann::json> {
    using json = nlohmann::json;
    static json Null() { return nullptr; }
    static json Bool(bool value) { return value; }
    static json Integer(std::int64_t value) { return value; }
    static json Unsigned(std::uint64_t value) { return value; }
    static json Float(double value) { return value; }
    static json String(std::string& value) { return std::move(value); }
    static json Object() { return json::object(); }
    static json Array() { return json::array(); }
    static bool IsArray(const json& value) { return value.is_array(); }
    static std::size_t Size(const json& array) { return array.size(); }
    static json* Append(json& array, json&& value) {
        array.push_back(std::move(value));
        return &array.back();
    }
    // The library's objects are keyed maps: a repeated name finds the member it repeats, whose value the later
    // one replaces. (try_emplace moves neither the name nor the value when the name is there.)
    static MemberSlot<json> PutMember(json& object, std::string& name, json&& value) {
        auto& members = object.get_ref<json::object_t&>();
        const auto [member, added] = members.try_emplace(std::move(name), std::move(value));
        if (!added) {
            member->second = std::move(value);
        }
        return {&member->second, &member->first, !added};
    }
    static void CloseObject(json& /*object*/) {}
};

// The one builder of trees from the parser's events (nlohmann's SAX interface): no second tree, and the depth
// and the count of values are known at every step, so the limits are kept while the text is read. The parser
// keeps no recursion of its own, so the open arrays and objects listed here are the whole depth.
template <class Tree> class TreeBuilder {
    using Ops = TreeOps<Tree>;

public:
    TreeBuilder(Tree& root, const JsonLimits& limits, std::size_t textBytes)
        : root_(root), maxDepth_(limits.maxDepth), maxValues_(limits.MaxValues(textBytes)) {}

    bool null() { return Add(Ops::Null()); }
    bool boolean(bool value) { return Add(Ops::Bool(value)); }
    bool number_integer(std::int64_t value) { return Add(Ops::Integer(value)); }
    bool number_unsigned(std::uint64_t value) { return Add(Ops::Unsigned(value)); }
    bool number_float(double value, const std::string& /*text*/) { return Add(Ops::Float(value)); }
    bool string(std::string& value) { return Add(Ops::String(value)); }
    bool binary(nlohmann::json::binary_t& /*value*/) {
        return Fail(Outcome::Failure::Syntax, "binary values are not JSON", 0);
    }
    bool start_object(std::size_t /*size*/) { return Open(Ops::Object()); }
    bool start_array(std::size_t /*size*/) { return Open(Ops::Array()); }
    bool key(std::string& name) {
        key_ = std::move(name);
        keyPending_ = true;
        return true;
    }
    bool end_object() {
        Ops::CloseObject(*open_.back().value);
        open_.pop_back();
        return true;
    }
    bool end_array() {
        open_.pop_back();
        return true;
    }
    bool parse_error(std::size_t /*position*/, const std::string& /*lastToken*/,
                     const nlohmann::detail::exception& error) {
        std::string_view text = error.what();
        // "[json.exception.parse_error.101] parse error at line 1, column 2: ..." without the library's tag.
        if (const std::size_t tag = text.find("] "); !text.empty() && text.front() == '[' && tag != text.npos) {
            text.remove_prefix(tag + 2);
        }
        return Fail(Outcome::Failure::Syntax, std::string(text), 0);
    }

    Outcome TakeOutcome() { return std::move(outcome_); }

private:
    // An open array or object and, for an object, the name of its last member.
    struct Level {
        Tree* value;
        const std::string* key = nullptr;
    };

    bool Open(Tree container) {
        if (open_.size() >= static_cast<std::size_t>(std::max(maxDepth_, 0))) [[unlikely]] {
            return Fail(Outcome::Failure::TooDeep, {}, static_cast<std::size_t>(std::max(maxDepth_, 0)));
        }
        Tree* placed = Place(std::move(container));
        if (placed == nullptr) {
            return false;
        }
        open_.push_back(Level{placed});
        return true;
    }

    bool Add(Tree value) { return Place(std::move(value)) != nullptr; }

    // Puts a value where the parser is: the root, the end of the open array, or the open object's member.
    // Containers below the top are always the last element or the current member of their parent, so pointers
    // to them stay valid while their own elements are added.
    Tree* Place(Tree value) {
        if (++values_ > maxValues_) [[unlikely]] {
            Fail(Outcome::Failure::TooManyValues, {}, maxValues_);
            return nullptr;
        }
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Level& level = open_.back();
        if (Ops::IsArray(*level.value)) {
            return Ops::Append(*level.value, std::move(value));
        }
        // The name is moved into the object unless the object holds it already; then it names the path.
        const MemberSlot<Tree> slot = Ops::PutMember(*level.value, key_, std::move(value));
        if (slot.repeated) [[unlikely]] {
            NoteRepeated(*slot.name);
        }
        keyPending_ = false;
        level.key = slot.name;
        return slot.value;
    }

    // The first member named twice. Out of line, as Fail is, so that the paths every value takes stay small
    // enough to be inlined into the parser's calls.
    [[gnu::noinline]] void NoteRepeated(const std::string& name) {
        if (outcome_.duplicateName.empty()) {
            outcome_.duplicatePath = Path().Text();
            outcome_.duplicateName = name;
        }
    }

    [[gnu::noinline]] bool Fail(Outcome::Failure failure, std::string problem, std::size_t limit) {
        if (outcome_.failure == Outcome::Failure::None) {
            outcome_.failure = failure;
            outcome_.problem = std::move(problem);
            outcome_.path = Path().Text();
            outcome_.limit = limit;
        }
        return false;
    }

    // The path of the value being read: an open array's element being read is the one after its last, an open
    // object's is its current member while its value is still to come.
    JsonPath Path() const {
        JsonPath path;
        for (std::size_t i = 0; i < open_.size(); ++i) {
            const Level& level = open_[i];
            const bool top = i + 1 == open_.size();
            if (Ops::IsArray(*level.value)) {
                const std::size_t size = Ops::Size(*level.value);
                path.PushIndex(top ? size : size - 1);
            } else if (top && keyPending_) {
                path.PushKey(key_);
            } else if (!top && level.key != nullptr) {
                path.PushKey(*level.key);
            }
        }
        return path;
    }

    Tree& root_;
    int maxDepth_;
    std::size_t maxValues_;
    std::size_t values_ = 0;
    std::vector<Level> open_;
    std::string key_;
    bool keyPending_ = false;
    Outcome outcome_;
};

template <class Tree> JsonReadOutcome ReadTree(std::string_view text, const JsonLimits& limits, Tree& root) {
    if (text.size() > limits.maxBytes) {
        Outcome outcome;
        outcome.failure = Outcome::Failure::TooLarge;
        outcome.limit = limits.maxBytes;
        return outcome;
    }
    TreeBuilder<Tree> builder(root, limits, text.size());
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (!nlohmann::json::sax_parse(begin, end, &builder, nlohmann::json::input_format_t::json, true, limits.comments)) {
        Outcome outcome = builder.TakeOutcome();
        if (outcome.failure == Outcome::Failure::None) {
            outcome.failure = Outcome::Failure::Syntax;
        }
        return outcome;
    }
    Outcome outcome = builder.TakeOutcome();
    // The parser takes a NUL byte for the end of the text, so a text that goes on after one would be read as
    // whole. No NUL belongs in JSON text (inside a string it must be escaped, and there the parser refuses it),
    // so one that the parser stopped at is refused here.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        const std::string_view before = text.substr(0, nul);
        const std::size_t lineStart = before.rfind('\n');
        const auto line = std::count(before.begin(), before.end(), '\n') + 1;
        const std::size_t column = lineStart == std::string_view::npos ? nul + 1 : nul - lineStart;
        outcome.failure = Outcome::Failure::Syntax;
        outcome.problem = "parse error at line " + std::to_string(line) + ", column " + std::to_string(column) +
                          ": a NUL byte outside a string";
        outcome.path.clear();
    }
    return outcome;
}

} // namespace Engine::Json::Detail
