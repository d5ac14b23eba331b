#include "engine/json/JsonReader.h"

#include "engine/json/JsonPath.h"
#include "engine/json/detail/MemberDeduplication.h"
#include "runtime/Errors.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Json {
namespace {

// Builds our tree from the parser's events (nlohmann's SAX interface): no second tree, and the depth is known
// at every opening bracket.
class TreeBuilder {
public:
    explicit TreeBuilder(int maxDepth) : maxDepth_(maxDepth) {}

    bool null() { return Add(JsonValue()); }
    bool boolean(bool value) { return Add(JsonValue(value)); }
    bool number_integer(std::int64_t value) { return Add(JsonValue(value)); }
    bool number_unsigned(std::uint64_t value) { return Add(JsonValue(value)); }
    bool number_float(double value, const std::string& /*text*/) { return Add(JsonValue(value)); }
    bool string(std::string& value) { return Add(JsonValue(std::move(value))); }
    bool binary(nlohmann::json::binary_t& /*value*/) { return Fail("binary values are not JSON"); }
    bool start_object(std::size_t /*size*/) { return Open(JsonValue::MakeObject()); }
    bool key(std::string& name) {
        key_ = std::move(name);
        keyPending_ = true;
        return true;
    }
    bool end_object() {
        Detail::RemoveDuplicateMembers(stack_.back()->AsObject());
        stack_.pop_back();
        return true;
    }
    bool start_array(std::size_t /*size*/) { return Open(JsonValue::MakeArray()); }
    bool end_array() {
        stack_.pop_back();
        return true;
    }
    bool parse_error(std::size_t /*position*/, const std::string& /*lastToken*/,
                     const nlohmann::detail::exception& error) {
        std::string_view text = error.what();
        // "[json.exception.parse_error.101] parse error at line 1, column 2: ..." without the library's tag.
        if (const std::size_t tag = text.find("] "); !text.empty() && text.front() == '[' && tag != text.npos) {
            text.remove_prefix(tag + 2);
        }
        return Fail("invalid JSON: " + std::string(text));
    }

    JsonValue TakeRoot() { return std::move(root_); }
    const std::string& Error() const noexcept { return error_; }

private:
    bool Open(JsonValue container) {
        if (static_cast<int>(stack_.size()) >= maxDepth_) {
            return Fail("invalid JSON: arrays and objects nest deeper than " + std::to_string(maxDepth_));
        }
        JsonValue* added = Place(std::move(container));
        stack_.push_back(added);
        return true;
    }

    bool Add(JsonValue value) {
        Place(std::move(value));
        return true;
    }

    // Containers below the top are always the last element of their parent, so pointers to them stay valid
    // while their own elements are added.
    JsonValue* Place(JsonValue value) {
        if (stack_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        JsonValue& parent = *stack_.back();
        if (parent.IsArray()) {
            parent.AsArray().push_back(std::move(value));
            return &parent.AsArray().back();
        }
        keyPending_ = false;
        parent.AsObject().push_back(JsonMember{std::move(key_), std::move(value)});
        return &parent.AsObject().back().value;
    }

    bool Fail(const std::string& problem) {
        if (error_.empty()) {
            error_ = PathText().Message(problem);
        }
        return false;
    }

    // The path of the value being read when the parser stopped.
    JsonPath PathText() const {
        JsonPath path;
        for (std::size_t i = 0; i < stack_.size(); ++i) {
            const JsonValue& container = *stack_[i];
            const bool top = i + 1 == stack_.size();
            if (container.IsArray()) {
                path.PushIndex(top ? container.Size() : container.Size() - 1);
            } else if (!top) {
                path.PushKey(container.AsObject().back().name);
            } else if (keyPending_) {
                path.PushKey(key_);
            }
        }
        return path;
    }

    int maxDepth_;
    JsonValue root_;
    std::vector<JsonValue*> stack_;
    std::string key_;
    bool keyPending_ = false;
    std::string error_;
};

} // namespace

JsonValue JsonReader::Parse(std::string_view text, const JsonLimits& limits) {
    if (text.size() > limits.maxBytes) {
        throw Runtime::FormatError("invalid JSON: the text has " + std::to_string(text.size()) +
                                   " bytes, more than the " + std::to_string(limits.maxBytes) + " that are read");
    }
    TreeBuilder builder(limits.maxDepth);
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (!nlohmann::json::sax_parse(begin, end, &builder)) {
        throw Runtime::FormatError(builder.Error().empty() ? std::string("invalid JSON") : builder.Error());
    }
    // The parser takes a NUL byte for the end of the text, so a text that goes on after one would be read as
    // whole. No NUL belongs in JSON text (inside a string it must be escaped, and there the parser refuses it),
    // so one that the parser stopped at is refused here.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        const std::string_view before = text.substr(0, nul);
        const std::size_t lineStart = before.rfind('\n');
        const auto line = std::count(before.begin(), before.end(), '\n') + 1;
        const std::size_t column = lineStart == std::string_view::npos ? nul + 1 : nul - lineStart;
        throw Runtime::FormatError("invalid JSON: parse error at line " + std::to_string(line) + ", column " +
                                   std::to_string(column) + ": a NUL byte outside a string");
    }
    return builder.TakeRoot();
}

} // namespace Engine::Json
