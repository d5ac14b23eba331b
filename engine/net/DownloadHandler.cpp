/*
 * Serves a request's body on demand: data() has the owning request pull in a finished transfer,
 * and text() builds on data().
 */
#include "engine/net/DownloadHandler.h"

#include "engine/net/WebRequest.h"

#include <utility>

namespace Engine {

DownloadHandler::DownloadHandler(const WebRequest& owner, Kind kind, std::string filePath)
    : owner_(owner), kind_(kind), filePath_(std::move(filePath)) {}

bool DownloadHandler::isDone() const {
    // Disposal is tested first because the owner's isDone() throws once disposed; here a disposed
    // request counts as done.
    return owner_.isDisposed() || owner_.isDone();
}

const std::vector<std::uint8_t>& DownloadHandler::data() const {
    if (!owner_.isDisposed()) {
        owner_.Pull();
    }
    return data_;
}

std::string DownloadHandler::text() const {
    const std::vector<std::uint8_t>& bytes = data();
    std::size_t start = 0;
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
        start = 3;
    }
    return {bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end()};
}

} // namespace Engine
