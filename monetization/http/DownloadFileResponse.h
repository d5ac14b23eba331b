#pragma once
// DownloadFileResponse: how one queued download ended: the status code, the file (only for 200) and the tag.

#include <optional>
#include <string>

namespace Http {

class DownloadFileResponse {
public:
    DownloadFileResponse(int responseCode, std::optional<std::string> path, std::optional<std::string> eTag)
        : responseCode_(responseCode), path_(std::move(path)), eTag_(std::move(eTag)) {}

    int ResponseCode() const noexcept { return responseCode_; }
    const std::optional<std::string>& Path() const noexcept { return path_; }
    const std::optional<std::string>& ETag() const noexcept { return eTag_; }

private:
    int responseCode_;
    std::optional<std::string> path_;
    std::optional<std::string> eTag_;
};

} // namespace Http
