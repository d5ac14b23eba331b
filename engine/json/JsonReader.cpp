/*
 * Turns a failed read into an exception: Parse runs the shared tree builder, and an outcome that
 * is not Ok is worded as one message and thrown.
 */
#include "engine/json/JsonReader.h"

#include "engine/json/detail/TreeBuilder.h"
#include "runtime/Errors.h"

#include <string>

namespace Engine::Json {
namespace {

using Outcome = JsonReadOutcome;

std::string ParseMessage(const Outcome& outcome, std::size_t textBytes) {
    std::string problem;
    switch (outcome.failure) {
    // Returns directly, so unlike the other cases this message never gets the path in front.
    case Outcome::Failure::TooLarge:
        return "invalid JSON: the text has " + std::to_string(textBytes) + " bytes, more than the " +
               std::to_string(outcome.limit) + " that are read";
    case Outcome::Failure::TooDeep:
        problem = "invalid JSON: arrays and objects nest deeper than " + std::to_string(outcome.limit);
        break;
    case Outcome::Failure::TooManyValues:
        problem =
            "invalid JSON: more values than the " + std::to_string(outcome.limit) + " that a text of its size may make";
        break;
    case Outcome::Failure::Syntax:
    // Parse asks only about failed outcomes, so None is here just to complete the switch.
    case Outcome::Failure::None:
        problem = outcome.problem.empty() ? std::string("invalid JSON") : "invalid JSON: " + outcome.problem;
        break;
    }
    return outcome.path.empty() ? problem : outcome.path + ": " + problem;
}

} // namespace

JsonValue JsonReader::Parse(std::string_view text, const JsonLimits& limits) {
    JsonValue root;
    const Outcome outcome = Detail::ReadTree(text, limits, root);
    if (!outcome.Ok()) {
        // The throw discards the partly filled root, so a caller gets a whole tree or none.
        throw Runtime::FormatError(ParseMessage(outcome, text.size()));
    }
    return root;
}

} // namespace Engine::Json
