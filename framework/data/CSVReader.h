#pragma once
// CSVReader: the framework's own comma-separated text. Its cell rule is not the common CSV quoting: a comma ends
// a cell unless the character just before it is a double quote, and the three characters quote, comma, quote
// stand for a comma inside a cell (GetJsonStringWithCsvFormat encodes a JSON text so that it survives as one
// cell). A row that contains "[@comment]" anywhere is dropped.
//
// The readers never fail on content. SaveCSV and SaveLineToCSV write each key and value as one cell by the same
// rule, so what they write reads back as the pairs it came from; a pair the rule cannot hold (a line break, a key
// ending in a quote, an empty value) is refused with Runtime::ArgumentError before anything is written. SaveLineToCSV
// names its file inside "Assets/Resources/Texts/" and refuses a name that could lead elsewhere (a separator, "..",
// empty). Errors of the file system pass to the caller.
//
// Thread: any for the readers; the writers on one thread per file.

#include "runtime/OrderedMap.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CSVReader {
public:
    static constexpr std::string_view COMMENT_KEY = "[@comment]";
    static constexpr std::string_view kLinesFolder = "Assets/Resources/Texts/";

    // grid[column][row]: one more column than the widest row and one more row than there are rows; cells that
    // no row fills are empty optionals.
    using Grid = std::vector<std::vector<std::optional<std::string>>>;

    static std::vector<std::string> SplitCsvGridByRows(std::string_view text);
    static std::vector<std::string> SplitCsvLine(std::string_view row);
    static Grid SplitCsvGrid(std::string_view text);
    static void DebugOutputGrid(const Grid& grid);
    static std::string GetJsonStringWithCsvFormat(std::string_view json);
    // One "key,value" line per pair, in the map's order; the file is replaced whole or not at all.
    static void SaveCSV(const Runtime::OrderedMap<std::string, std::string>& keysData, const std::string& path);
    static void SaveLineToCSV(std::string_view key, std::string_view value, std::string_view fileName);

private:
    // The line "key,value" with both encoded as cells; refuses a pair that would not read back as itself.
    static std::string Line(std::string_view key, std::string_view value);
};
