/*
 * Keeps the current position in a content file as a stack of text parts and puts it in front of
 * error messages. Enter pushes a part and the returned Scope pops the last one, so scopes must end
 * in the reverse order of their creation.
 */
#include "engine/assets/ContentReader.h"

#include "runtime/Errors.h"

namespace Engine {

ContentReader::ContentReader(std::string file, std::string location, SceneReferences* scene, AssetReferences* assets)
    : file_(std::move(file)), scene_(scene), assets_(assets) {
    // An empty part would make the stack non-empty and give the first key a leading dot.
    if (!location.empty()) {
        location_.push_back(std::move(location));
    }
}

ContentReader::Scope ContentReader::Enter(std::string_view key) {
    // Only a key after another part gets a dot: "template", "children", index 0 join as
    // "template.children[0]".
    location_.push_back(location_.empty() ? std::string(key) : "." + std::string(key));
    return Scope(*this);
}

ContentReader::Scope ContentReader::Enter(std::size_t index) {
    location_.push_back("[" + std::to_string(index) + "]");
    return Scope(*this);
}

std::string ContentReader::Location() const {
    std::string text;
    for (const std::string& part : location_) {
        text += part;
    }
    return text;
}

std::string ContentReader::Message(std::string_view problem) const {
    const std::string location = Location();
    return file_ + ": " + (location.empty() ? std::string() : location + ": ") + std::string(problem);
}

void ContentReader::Fail(std::string_view problem) const {
    throw Runtime::FormatError(Message(problem));
}

void ContentReader::FailUnknownType(std::string_view problem) const {
    throw UnknownTypeError(Message(problem));
}

} // namespace Engine
