#pragma once
// The body of a web request: kept in memory (Kind::Buffer, for Get) or written to a file (Kind::File, for
// GetToFile, where the body never passes through memory as a whole and data() stays empty).
//
// Thread: the thread that owns the request.

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class WebRequest;

class DownloadHandler {
public:
    enum class Kind { Buffer, File };

    DownloadHandler(const DownloadHandler&) = delete;
    DownloadHandler& operator=(const DownloadHandler&) = delete;

    Kind kind() const noexcept { return kind_; }
    // The target file of a File handler, else "".
    const std::string& filePath() const noexcept { return filePath_; }
    bool isDone() const;
    // The body received, once the request is done; empty before, for a File handler and after Dispose.
    const std::vector<std::uint8_t>& data() const;
    // data() as UTF-8 text, with a leading byte-order mark dropped.
    std::string text() const;

private:
    friend class WebRequest;
    DownloadHandler(const WebRequest& owner, Kind kind, std::string filePath);

    const WebRequest& owner_;
    Kind kind_;
    std::string filePath_;
    mutable std::vector<std::uint8_t> data_;
};

} // namespace Engine
