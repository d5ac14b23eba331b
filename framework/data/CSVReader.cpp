/*
 * Turns comma-separated text into a grid of cells and writes key/value pairs in the same encoding.
 * Reading goes from rows to cells to a column-first grid: SplitCsvGrid calls SplitCsvGridByRows,
 * then SplitCsvLine for each row kept. Writing goes through Line, which encodes both cells and
 * decodes the result with SplitCsvLine before accepting it. The encoder and the splitter therefore
 * have to change together, or Line starts refusing pairs.
 */
#include "framework/data/CSVReader.h"

#include "engine/files/AtomicFile.h"
#include "engine/files/File.h"
#include "framework/runtime/CustomDebug.h"
#include "runtime/Errors.h"

namespace {

// The search resumes after the inserted text, so doubling a quote does not find its own output and
// loop forever. The text to find must not be empty.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::size_t position = 0;
    while ((position = text.find(from, position)) != std::string::npos) {
        text.replace(position, from.size(), to);
        position += to.size();
    }
}

} // namespace

// Splits on the line feed alone, so a carriage return before it stays in the row. A final line
// feed yields one more, empty row: "a\nb\n" gives "a", "b" and "".
std::vector<std::string> CSVReader::SplitCsvGridByRows(std::string_view text) {
    std::vector<std::string> rows;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view piece = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        if (piece.find(COMMENT_KEY) == std::string_view::npos) {
            rows.emplace_back(piece);
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return rows;
}

std::vector<std::string> CSVReader::SplitCsvLine(std::string_view row) {
    std::string line(row);
    // Quotes are halved before the commas are looked at, so the separator test below sees the
    // decoded quotes. The cell [1","2] has no doubled quotes, its comma follows a quote and does
    // not split, and the last replacement makes it [1,2].
    ReplaceAll(line, "\"\"", "\"");
    std::vector<std::string> cells;
    std::size_t start = 0;
    // An empty row gives no cells at all, while "a,,b" gives three with an empty one in the
    // middle.
    while (start < line.size()) {
        std::size_t separator = std::string::npos;
        for (std::size_t p = start; p < line.size(); ++p) {
            if (line[p] == ',' && (p == 0 || line[p - 1] != '"')) {
                separator = p;
                break;
            }
        }
        std::string cell;
        if (separator == std::string::npos) {
            cell = line.substr(start);
            start = line.size();
        } else {
            // A separator at the row's last position stays in the cell.
            const std::size_t end = separator == line.size() - 1 ? separator + 1 : separator;
            cell = line.substr(start, end - start);
            start = separator + 1;
        }
        ReplaceAll(cell, "\",\"", ",");
        cells.push_back(std::move(cell));
    }
    return cells;
}

CSVReader::Grid CSVReader::SplitCsvGrid(std::string_view text) {
    const std::vector<std::string> rows = SplitCsvGridByRows(text);
    std::vector<std::vector<std::string>> cells;
    cells.reserve(rows.size());
    std::size_t width = 0;
    for (const std::string& row : rows) {
        cells.push_back(SplitCsvLine(row));
        width = std::max(width, cells.back().size());
    }
    // The spare column and row stay empty optionals. "a,b\nc" gives a grid of 3 columns by 3 rows,
    // in which grid[1][1] is empty because the second row is short.
    Grid grid(width + 1, std::vector<std::optional<std::string>>(rows.size() + 1));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        for (std::size_t j = 0; j < cells[i].size(); ++j) {
            grid[j][i] = std::move(cells[i][j]);
        }
    }
    return grid;
}

void CSVReader::DebugOutputGrid(const Grid& grid) {
    if (grid.empty()) {
        return;
    }
    const std::size_t rows = grid.front().size();
    // Stops before the spare row, as the inner loop does before the spare column. Rows whose first
    // cell is missing or empty are left out of the log.
    for (std::size_t row = 0; row + 1 < rows; ++row) {
        if (!grid[0][row] || grid[0][row]->empty()) {
            continue;
        }
        std::string line;
        for (std::size_t column = 0; column + 1 < grid.size(); ++column) {
            line += grid[column][row].value_or("");
            line += ", ";
        }
        CustomDebug::Log(line);
    }
}

std::string CSVReader::GetJsonStringWithCsvFormat(std::string_view json) {
    std::string text(json);
    // Quotes must be doubled first: the comma step adds quotes of its own, which have to stay
    // single to be recognised when read.
    ReplaceAll(text, "\"", "\"\"");
    ReplaceAll(text, ",", "\",\"");
    return text;
}

std::string CSVReader::Line(std::string_view key, std::string_view value) {
    if (key.find_first_of("\r\n") != std::string_view::npos || value.find_first_of("\r\n") != std::string_view::npos) {
        throw Runtime::ArgumentError("A CSV cell cannot hold a line break.", "value");
    }
    std::string line = GetJsonStringWithCsvFormat(key) + "," + GetJsonStringWithCsvFormat(value);
    // The cell rule cannot hold every pair: a key ending in a quote joins the value (a comma after a quote never
    // separates), and an empty value leaves the separating comma in the key's cell. Such a pair is refused
    // rather than written as a line that reads back as something else.
    const std::vector<std::string> cells = SplitCsvLine(line);
    // Key a" with value b is encoded as a"",b and decodes to the single cell a",b, so the count is
    // 1 and the pair is refused. Key a with an empty value gives the single cell "a,".
    if (cells.size() != 2 || cells[0] != key || cells[1] != value) {
        throw Runtime::ArgumentError("The pair cannot be written as a CSV line that reads back as the same pair.",
                                     "key");
    }
    line += '\n';
    return line;
}

void CSVReader::SaveCSV(const Runtime::OrderedMap<std::string, std::string>& keysData, const std::string& path) {
    // The whole text is built before the file is touched, so a refused pair throws while the old
    // file is still in place.
    std::string text;
    for (const auto& [key, value] : keysData) {
        text += Line(key, value);
    }
    Engine::AtomicFile::Write(path, text);
}

void CSVReader::SaveLineToCSV(std::string_view key, std::string_view value, std::string_view fileName) {
    if (fileName.empty() || fileName.find_first_of("/\\") != std::string_view::npos ||
        fileName.find("..") != std::string_view::npos || fileName.find('\0') != std::string_view::npos) {
        throw Runtime::ArgumentError("The file name must name a file inside " + std::string(kLinesFolder) + ".",
                                     "fileName");
    }
    // Line runs before the append starts, so a refused pair adds nothing. Saving a key again adds
    // a second line and leaves the earlier one.
    Engine::File::AppendAllText(std::string(kLinesFolder) + std::string(fileName) + ".csv", Line(key, value));
}
