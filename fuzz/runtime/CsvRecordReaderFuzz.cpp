// Reads arbitrary bytes as CSV records. The reader must never fail nor loop, every record has a field, and no
// field is longer than the text.

#include "runtime/CsvRecordReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Runtime::CsvRecordReader reader(text);
    std::size_t records = 0;
    while (reader.Read()) {
        if (++records > size || reader.FieldCount() == 0 || reader.Field(reader.FieldCount())) {
            std::abort();
        }
        for (std::size_t index = 0; index < reader.FieldCount(); ++index) {
            if (reader.Field(index)->size() > size) {
                std::abort();
            }
        }
    }
    return 0;
}
