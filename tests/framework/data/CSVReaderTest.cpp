/*
 * Checks a CSV reader and writer whose cell rule is its own: how lines split, how text becomes a
 * grid, and that saved pairs read back unchanged. The round trips write through SaveCSV or
 * SaveLineToCSV, read the file as text, split it into rows and each row into cells. Since written
 * text ends with a line break, such a read always yields one last row without cells. Pairs the
 * rule cannot represent must be refused before anything reaches the file.
 */
#include "framework/data/CSVReader.h"

#include "engine/files/File.h"
#include "runtime/Errors.h"
#include "tests/framework/data/LogCapture.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Cells = std::vector<std::string>;

class CSVReaderTest : public DataTests::LogCaptureTest {};

TEST_F(CSVReaderTest, LinesSplitByTheCellRule) {
    struct Row {
        std::string line;
        Cells cells;
    };
    // A comma ends a cell unless it follows a quote or is the last character of the line. Inside a
    // cell, quote-comma-quote stands for a comma and a doubled quote for one quote. So the final
    // comma of "a,b," stays in the second cell, and "b,c" in quotes is still cut at its comma, as
    // quotes do not enclose a field here.
    const std::vector<Row> rows = {
        {"a,b,c", {"a", "b", "c"}},
        {"a,,b", {"a", "", "b"}},
        {"a,b,", {"a", "b,"}},
        {"a,b,,", {"a", "b", ","}},
        {",a", {"", "a"}},
        {"a,\"b,c\",d", {"a", "\"b", "c\",d"}},
        {"\"x\",\"y\"", {"\"x,y\""}},
        {"say \"\"hi\"\"", {"say \"hi\""}},
        {"", {}},
        {"x\r", {"x\r"}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CSVReader::SplitCsvLine(row.line), row.cells) << row.line;
    }
}

TEST_F(CSVReaderTest, RowsDropCommentsAndKeepEmptyPieces) {
    // A row is dropped if it holds the marker anywhere, even in a later cell. Rows are cut at the
    // line feed only, so a carriage return stays with its row, and the text after the final line
    // feed counts as an empty row.
    EXPECT_EQ(CSVReader::SplitCsvGridByRows("a,b\r\n[@comment] note\nc,\"[@comment]\"\n\nd\n"),
              (Cells{"a,b\r", "", "d", ""}));
    // The grid is indexed by column, then row. Three columns and three rows, the last one empty,
    // each get one spare, hence 4 by 4. Cells that no text filled test as false.
    const CSVReader::Grid grid = CSVReader::SplitCsvGrid("a,b,c\nd\n");
    ASSERT_EQ(grid.size(), 4u);
    ASSERT_EQ(grid[0].size(), 4u);
    EXPECT_EQ(grid[2][0], "c");
    EXPECT_EQ(grid[0][1], "d");
    EXPECT_FALSE(grid[1][1]);
    EXPECT_FALSE(grid[0][2]);
    EXPECT_FALSE(grid[3][0]);
    CSVReader::DebugOutputGrid(grid);
    EXPECT_EQ(log->Messages(Engine::LogType::Log), (Cells{"a, b, c, ", "d, , , "}));
}

TEST_F(CSVReaderTest, JsonSurvivesAsOneCell) {
    const std::string json = R"({"name":"a, b","list":[1,2],"q":"\""})";
    // The encoding turns the commas and quotes of the JSON into forms the splitter does not cut at
    // and decodes again.
    const Cells cells = CSVReader::SplitCsvLine("id," + CSVReader::GetJsonStringWithCsvFormat(json));
    EXPECT_EQ(cells, (Cells{"id", json}));
}

TEST_F(CSVReaderTest, SavedPairsReadBackAndFileNamesStayInTheirFolder) {
    const TestSupport::TempDirectory dir;
    const std::string path = dir / "keys.csv";
    Runtime::OrderedMap<std::string, std::string> pairs;
    pairs["plain"] = "value";
    pairs["with,comma"] = R"({"a":"x,y"})";
    CSVReader::SaveCSV(pairs, path);
    std::vector<Cells> read;
    for (const std::string& row : CSVReader::SplitCsvGridByRows(Engine::File::ReadAllText(path))) {
        read.push_back(CSVReader::SplitCsvLine(row));
    }
    EXPECT_EQ(read, (std::vector<Cells>{{"plain", "value"}, {"with,comma", R"({"a":"x,y"})"}, {}}));

    // A line break inside a value would split its row in two, so the save throws, and the file
    // written before does not receive the new pair.
    pairs["broken"] = "two\nlines";
    EXPECT_THROW(CSVReader::SaveCSV(pairs, path), Runtime::ArgumentError);
    EXPECT_EQ(Engine::File::ReadAllText(path).find("broken"), std::string::npos);
    // Names that hold a path separator, climb to the parent or are empty could point outside the
    // texts folder.
    for (const char* name : {"../escape", "a/b", "a\\b", "", ".."}) {
        EXPECT_THROW(CSVReader::SaveLineToCSV("k", "v", name), Runtime::ArgumentError) << name;
    }
}

TEST_F(CSVReaderTest, APairTheCellRuleCannotHoldIsRefusedWhole) {
    // Pairs with quotes and commas at the cells' edges read back; a key ending in a quote (its separator would
    // follow a quote), an empty value (the separator would stay in the key's cell) and a key whose encoded
    // quote-comma-quote runs into the next one cannot, so nothing is written.
    const TestSupport::TempDirectory dir;
    const std::string path = dir / "keys.csv";
    Runtime::OrderedMap<std::string, std::string> pairs;
    pairs["\"quoted\" key"] = "ends in a quote\"";
    pairs[",lead"] = "trail,";
    pairs[""] = "empty key";
    // This value contains the very sequence that encodes a comma, so it reads back intact only if
    // its quotes are encoded as well.
    pairs["a"] = "x\",\"y";
    CSVReader::SaveCSV(pairs, path);
    std::vector<Cells> read;
    for (const std::string& row : CSVReader::SplitCsvGridByRows(Engine::File::ReadAllText(path))) {
        read.push_back(CSVReader::SplitCsvLine(row));
    }
    std::vector<Cells> expected;
    // Built by walking the map, so the rows must also come in the map's own order.
    for (const auto& [key, value] : pairs) {
        expected.push_back({key, value});
    }
    expected.emplace_back();
    EXPECT_EQ(read, expected);

    for (const auto& [key, value] : {std::pair<std::string, std::string>{"key\"", "v"}, {"k", ""}, {"q,\",", "v"}}) {
        Runtime::OrderedMap<std::string, std::string> bad;
        bad[key] = value;
        EXPECT_THROW(CSVReader::SaveCSV(bad, dir / "bad.csv"), Runtime::ArgumentError) << key;
        // The same path serves all three pairs, so each refusal has to leave no file behind, not
        // even an empty one.
        EXPECT_FALSE(std::filesystem::exists(dir / "bad.csv")) << key;
    }
}

TEST_F(CSVReaderTest, LinesAreAppendedToTheTextsFolder) {
    // The folder is relative to the working directory; this test works in a directory of its own.
    const TestSupport::TempDirectory dir;
    const std::filesystem::path previous = std::filesystem::current_path();
    // The working directory belongs to the whole process. It is put back before the checks and
    // before the temporary directory is removed at the end of the scope.
    std::filesystem::current_path(dir.Path());
    std::filesystem::create_directories("Assets/Resources/Texts");
    CSVReader::SaveLineToCSV("first", "a,b", "lines");
    // A second call on the same name must keep the first line, which the two rows read below show.
    CSVReader::SaveLineToCSV("second", "\"q\"", "lines");
    const std::string text = Engine::File::ReadAllText("Assets/Resources/Texts/lines.csv");
    std::filesystem::current_path(previous);
    std::vector<Cells> read;
    for (const std::string& row : CSVReader::SplitCsvGridByRows(text)) {
        read.push_back(CSVReader::SplitCsvLine(row));
    }
    EXPECT_EQ(read, (std::vector<Cells>{{"first", "a,b"}, {"second", "\"q\""}, {}}));
}

} // namespace
