/*
 * Runs the engine's JSON reader over a content file's text and turns its outcome into a tree or an
 * error that begins with the file's name. A failed read throws, but a repeated member name is only
 * recorded by ParseJson, leaving the decision to its caller. ParseJsonDocument is the strict form,
 * which throws that record as an error.
 */
#include "engine/assets/detail/JsonDocument.h"

#include "engine/assets/Resources.h"
#include "engine/json/JsonReader.h"
#include "runtime/Errors.h"

#include <string>
#include <utility>

namespace Engine::Detail {

static_assert(kContentLimits.maxBytes == Resources::kMaxFileBytes,
              "a content file is read whole when the resources hold it");

ParsedJson ParseJson(std::string_view text, const std::string& file) {
    using Failure = Json::JsonReadOutcome::Failure;
    ParsedJson parsed;
    const Json::JsonReadOutcome outcome = Json::JsonReader::Read(text, kContentLimits, parsed.root);
    switch (outcome.failure) {
    case Failure::None:
        break;
    case Failure::Syntax:
        throw Runtime::FormatError(file + ": not valid JSON: " + outcome.problem);
    case Failure::TooLarge:
        throw Runtime::FormatError(file + ": not valid content: the text has " + std::to_string(text.size()) +
                                   " bytes, more than the " + std::to_string(outcome.limit) + " that are read");
    case Failure::TooDeep:
        throw Runtime::FormatError(file + ": not valid content: nested deeper than " + std::to_string(outcome.limit) +
                                   " levels");
    case Failure::TooManyValues:
        throw Runtime::FormatError(file + ": not valid content: more values than the " + std::to_string(outcome.limit) +
                                   " that a file of its size may make");
    }
    // Reached only after a successful read, since each failure above throws; the tree is complete
    // here and is returned along with the message.
    if (!outcome.duplicateName.empty()) {
        parsed.duplicateMember = file + ": " + outcome.duplicatePath + ": the member '" + outcome.duplicateName +
                                 "' is given twice in one object";
    }
    return parsed;
}

nlohmann::json ParseJsonDocument(std::string_view text, const std::string& file) {
    ParsedJson parsed = ParseJson(text, file);
    if (!parsed.duplicateMember.empty()) {
        throw Runtime::FormatError(parsed.duplicateMember);
    }
    // The move is needed because `root` is a member of a local, which a return statement does not
    // move by itself; without it the whole tree would be copied.
    return std::move(parsed.root);
}

} // namespace Engine::Detail
