// Feeds arbitrary bytes to the CSV reader. The readers must never fail, and the grid must hold every cell of
// every row at its place, with its extra row.

#include "framework/data/CSVReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto rows = CSVReader::SplitCsvGridByRows(text);
    const CSVReader::Grid grid = CSVReader::SplitCsvGrid(text);
    if (grid.empty() || grid.front().size() != rows.size() + 1) {
        std::abort();
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const auto cells = CSVReader::SplitCsvLine(rows[row]);
        for (std::size_t column = 0; column < cells.size(); ++column) {
            if (grid[column][row] != cells[column]) {
                std::abort();
            }
        }
    }
    return 0;
}
