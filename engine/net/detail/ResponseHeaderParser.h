#pragma once
// Collects the header block of an HTTP response from the lines the transport hands over one at a time (each
// with or without its line end). A status line ("HTTP/1.1 200 OK") starts a new block, so after redirects
// and interim answers (100 Continue) only the final response's fields remain. Folded continuation lines are
// joined to the field before them; a field that occurs more than once gets its values joined by ", ", as
// HTTP allows for repeated fields; lines that are neither a status line nor "name: value" with a valid name
// (no blank before the colon) are ignored, and a bare CR or NUL inside a value becomes a blank.
//
// Thread: one owner (the transfer worker).

#include "engine/net/HeaderMap.h"

#include <string>
#include <string_view>

namespace Engine::Net::Detail {

class ResponseHeaderParser {
public:
    ResponseHeaderParser() = default;
    // Not copyable or movable: it keeps a position inside its own map.
    ResponseHeaderParser(const ResponseHeaderParser&) = delete;
    ResponseHeaderParser& operator=(const ResponseHeaderParser&) = delete;

    void AddLine(std::string_view line);

    // The last status line without its line end, or "" when none was seen.
    const std::string& statusLine() const noexcept { return statusLine_; }
    const HeaderMap& headers() const noexcept { return headers_; }
    HeaderMap TakeHeaders();

private:
    std::string statusLine_;
    HeaderMap headers_;
    // The field that the next folded line continues, or end() when none.
    HeaderMap::iterator last_ = headers_.end();
};

} // namespace Engine::Net::Detail
