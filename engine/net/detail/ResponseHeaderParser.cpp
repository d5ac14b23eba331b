/*
 * Builds the header map line by line, with last_ marking the field a folded line may extend.
 * AddLine sets last_ anew for each line except a folded one, so several folds in a row join the
 * same field. TakeHeaders hands over the map but leaves the status line readable.
 */
#include "engine/net/detail/ResponseHeaderParser.h"

#include <utility>

namespace Engine::Net::Detail {

namespace {

constexpr bool IsBlank(char c) noexcept {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) noexcept {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string_view WithoutLineEnd(std::string_view line) noexcept {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    return line;
}

// A bare CR or a NUL has no place in a field value; each becomes a blank, so that a value read here can be
// sent again as a request header.
std::string Clean(std::string_view value) {
    std::string cleaned(value);
    for (char& c : cleaned) {
        if (c == '\r' || c == '\0') {
            c = ' ';
        }
    }
    return cleaned;
}

} // namespace

void ResponseHeaderParser::AddLine(std::string_view line) {
    // The line end goes first because Trim removes only spaces and tabs; otherwise a bare "\r\n"
    // would not count as empty.
    line = WithoutLineEnd(line);
    if (line.empty()) {
        // The fields stay after the blank line; only a later status line or TakeHeaders clears
        // them.
        last_ = headers_.end();
        return;
    }
    if (line.substr(0, 5) == "HTTP/") {
        statusLine_ = Clean(Trim(line));
        headers_.clear();
        last_ = headers_.end();
        return;
    }
    if (IsBlank(line.front())) {
        const std::string_view more = Trim(line);
        if (last_ != headers_.end() && !more.empty()) {
            if (!last_->second.empty()) {
                last_->second += ' ';
            }
            last_->second += Clean(more);
        }
        return;
    }
    const std::size_t colon = line.find(':');
    const std::string_view name = colon == std::string_view::npos ? std::string_view() : line.substr(0, colon);
    if (!IsValidHeaderName(name)) {
        last_ = headers_.end();
        return;
    }
    const std::string value = Clean(Trim(line.substr(colon + 1)));
    // try_emplace leaves an existing value alone: "A: 1" then "A: 2" gives "1, 2", and a folded "
    // 3" after that gives "1, 2 3".
    auto [at, inserted] = headers_.try_emplace(std::string(name), value);
    if (!inserted) {
        at->second += ", ";
        at->second += value;
    }
    last_ = at;
}

HeaderMap ResponseHeaderParser::TakeHeaders() {
    HeaderMap taken = std::move(headers_);
    // A moved-from map has unspecified content, and last_ could still point into the map given
    // away, so both are reset.
    headers_.clear();
    last_ = headers_.end();
    return taken;
}

} // namespace Engine::Net::Detail
