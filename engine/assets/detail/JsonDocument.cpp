#include "engine/assets/detail/JsonDocument.h"

#include "runtime/Errors.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Detail {
namespace {

using nlohmann::json;

// Builds the document from the parser's events (the interface of nlohmann::json::sax_parse). The parser itself
// keeps no recursion of its own, so the open arrays and objects listed here are the whole depth.
class DocumentBuilder {
public:
    DocumentBuilder(json& root, const std::string& file, std::size_t valueBudget)
        : root_(root), file_(file), valueBudget_(valueBudget) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(json::number_integer_t value) { return Add(value); }
    bool number_unsigned(json::number_unsigned_t value) { return Add(value); }
    bool number_float(json::number_float_t value, const json::string_t& /*text*/) { return Add(value); }
    bool string(json::string_t& value) { return Add(value); }
    bool binary(json::binary_t& value) { return Add(json::binary(std::move(value))); }

    bool start_object(std::size_t /*size*/) { return Open(json::object()); }
    bool start_array(std::size_t /*size*/) { return Open(json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(json::string_t& name) {
        Level& level = open_.back();
        auto& members = level.value->get_ref<json::object_t&>();
        const auto [member, added] = members.try_emplace(name);
        level.key = &member->first;
        level.member = &member->second;
        if (!added && duplicate_.empty()) {
            duplicate_ = file_ + ": " + Location() + ": the member '" + name + "' is given twice in one object";
        }
        return true;
    }

    template <class Exception>
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Exception& error) {
        throw error;
    }

    std::string TakeDuplicate() { return std::move(duplicate_); }

private:
    // An open array or object and, for an object, the member being read.
    struct Level {
        json* value;
        const std::string* key = nullptr;
        json* member = nullptr;
    };

    // Puts a value where the parser is: the root, the end of the open array, or the open object's member.
    json* Place(json value) {
        if (++values_ > valueBudget_) {
            throw Runtime::FormatError(file_ + ": not valid content: more values than the " +
                                       std::to_string(valueBudget_) + " that a file of its size may make");
        }
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Level& level = open_.back();
        if (level.value->is_array()) {
            level.value->push_back(std::move(value));
            return &level.value->back();
        }
        *level.member = std::move(value);
        return level.member;
    }

    bool Add(json value) {
        Place(std::move(value));
        return true;
    }

    bool Open(json container) {
        if (open_.size() >= static_cast<std::size_t>(kMaxJsonDepth)) {
            throw Runtime::FormatError(file_ + ": not valid content: nested deeper than " +
                                       std::to_string(kMaxJsonDepth) + " levels");
        }
        json* placed = Place(std::move(container));
        open_.push_back(Level{placed});
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    // The path to the open object's current member, written as content errors write locations
    // ("template.components[0].fields.speed").
    std::string Location() const {
        std::string text;
        for (const Level& level : open_) {
            if (level.value->is_array()) {
                text += "[" + std::to_string(level.value->size() - 1) + "]";
            } else {
                text += (text.empty() ? "" : ".") + *level.key;
            }
        }
        return text;
    }

    json& root_;
    const std::string& file_;
    std::vector<Level> open_;
    std::string duplicate_;
    std::size_t valueBudget_;
    std::size_t values_ = 0;
};

} // namespace

ParsedJson ParseJson(std::string_view text, const std::string& file) {
    ParsedJson parsed;
    DocumentBuilder builder(parsed.root, file, ValueBudget(text.size()));
    try {
        json::sax_parse(text.begin(), text.end(), &builder, json::input_format_t::json, true, true);
    } catch (const json::exception& error) {
        // The parser's text starts with its own tag ("[json.exception.parse_error.101] "); the rest names the
        // line and column.
        std::string message = error.what();
        const std::size_t tagEnd = message.find("] ");
        if (message.rfind("[json.exception.", 0) == 0 && tagEnd != std::string::npos) {
            message.erase(0, tagEnd + 2);
        }
        throw Runtime::FormatError(file + ": not valid JSON: " + message);
    }
    parsed.duplicateMember = builder.TakeDuplicate();
    return parsed;
}

nlohmann::json ParseJsonDocument(std::string_view text, const std::string& file) {
    ParsedJson parsed = ParseJson(text, file);
    if (!parsed.duplicateMember.empty()) {
        throw Runtime::FormatError(parsed.duplicateMember);
    }
    return std::move(parsed.root);
}

} // namespace Engine::Detail
