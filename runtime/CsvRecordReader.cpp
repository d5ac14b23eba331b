#include "runtime/CsvRecordReader.h"

namespace Runtime {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

CsvRecordReader::CsvRecordReader(std::string_view text) : text_(text) {}

bool CsvRecordReader::Read() {
    while (position_ < text_.size()) {
        if (ReadRecord()) {
            return true;
        }
    }
    fields_.clear();
    return false;
}

std::optional<std::string> CsvRecordReader::Field(std::size_t index) const {
    if (index >= fields_.size()) {
        return std::nullopt;
    }
    return fields_[index];
}

bool CsvRecordReader::AtLineEnd() const {
    return position_ >= text_.size() || text_[position_] == '\n' || text_[position_] == '\r';
}

// A line ends with LF, CR or CR LF: after a CR, one LF belongs to the same line end.
void CsvRecordReader::SkipLineEnd() {
    if (position_ < text_.size() && text_[position_] == '\r') {
        ++position_;
        if (position_ < text_.size() && text_[position_] == '\n') {
            ++position_;
        }
    } else if (position_ < text_.size() && text_[position_] == '\n') {
        ++position_;
    }
}

// Reads the fields of one line; false when the line held nothing but spaces (it is skipped).
bool CsvRecordReader::ReadRecord() {
    fields_.clear();
    bool anyQuoted = false;
    while (true) {
        bool quoted = false;
        fields_.push_back(ReadField(quoted));
        anyQuoted = anyQuoted || quoted;
        if (position_ < text_.size() && text_[position_] == ',') {
            ++position_;
            continue;
        }
        break;
    }
    SkipLineEnd();
    return anyQuoted || fields_.size() > 1 || !fields_.front().empty();
}

std::string CsvRecordReader::ReadField(bool& quoted) {
    while (position_ < text_.size() && IsSpace(text_[position_])) {
        ++position_;
    }
    std::string field;
    if (position_ < text_.size() && text_[position_] == '"') {
        quoted = true;
        ++position_;
        while (position_ < text_.size()) {
            const char c = text_[position_++];
            if (c != '"') {
                field += c;
            } else if (position_ < text_.size() && text_[position_] == '"') {
                field += '"';
                ++position_;
            } else {
                break;
            }
        }
    }
    // The unquoted value, or what follows a closing quote, up to the separator or the line end.
    const std::size_t start = position_;
    while (position_ < text_.size() && text_[position_] != ',' && !AtLineEnd()) {
        ++position_;
    }
    std::string_view rest = text_.substr(start, position_ - start);
    while (!rest.empty() && IsSpace(rest.back())) {
        rest.remove_suffix(1);
    }
    field += rest;
    return field;
}

} // namespace Runtime
