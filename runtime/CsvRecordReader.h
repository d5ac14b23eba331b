#pragma once
// CsvRecordReader: reads comma-separated records by the common rules, one record at a time, over a text it does
// not own (the text must outlive the reader).
//
// Fields are separated by commas. A field may be enclosed in double quotes; inside, a doubled quote stands for
// one quote, and commas, CR and LF are part of the field. Spaces and tabs before and after a field's value are
// dropped (inside quotes they stay). Records end with LF, CR or CR LF outside quotes. A line holding nothing but
// spaces is skipped. The reader never fails on content: a quote left open runs to the end of the text, and text
// after a closing quote is kept in the field as it stands.
//
// This is not the framework's CSVReader, whose cell rule keeps a comma that follows a quote inside its cell.
//
// Thread: one reader belongs to one thread.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Runtime {

class CsvRecordReader final {
public:
    explicit CsvRecordReader(std::string_view text);

    // Moves to the next record; false at the end of the text (the current record is then empty).
    bool Read();
    std::size_t FieldCount() const { return fields_.size(); }
    // The field at the index of the current record; none past the record's last field.
    std::optional<std::string> Field(std::size_t index) const;

private:
    bool ReadRecord();
    std::string ReadField(bool& quoted);
    bool AtLineEnd() const;
    void SkipLineEnd();

    std::string_view text_;
    std::size_t position_ = 0;
    std::vector<std::string> fields_;
};

} // namespace Runtime
