#include "game/services/TargetsGenerationWeightsTable.h"

#include "framework/data/CSVReader.h"
#include "game/services/helpers/MissingKey.h"
#include "runtime/Errors.h"

#include <charconv>
#include <optional>
#include <regex>
#include <string>

namespace Brindle::Data::Targets {

namespace {

using Brindle::ShootingGallery::Targets::TargetType;

const std::regex& WeightRegex() {
    static const std::regex regex(R"(([0-9]+(?:\.[0-9]+)?)(%*))");
    return regex;
}

std::string Trimmed(std::string_view field) {
    const auto first = field.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = field.find_last_not_of(" \t\r");
    field = field.substr(first, last - first + 1);
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"') {
        field = field.substr(1, field.size() - 2);
    }
    return std::string(field);
}

// The records of the text: each row's fields trimmed, blank rows left out.
std::vector<std::vector<std::string>> Records(std::string_view csv) {
    std::vector<std::vector<std::string>> records;
    for (const std::string& row : CSVReader::SplitCsvGridByRows(csv)) {
        if (Trimmed(row).empty()) {
            continue;
        }
        std::vector<std::string> fields;
        for (const std::string& field : CSVReader::SplitCsvLine(row)) {
            fields.push_back(Trimmed(field));
        }
        records.push_back(std::move(fields));
    }
    return records;
}

// A declared kind, by name or number (a number that names no kind is refused like an unknown name).
TargetType ParseKind(const std::string& text) {
    const TargetType kind = Runtime::ParseEnum<TargetType>(text);
    if (!Runtime::IsEnumDefined(kind)) {
        throw Runtime::ArgumentError("Requested value '" + text + "' was not found.", "value");
    }
    return kind;
}

TargetsGenerationWeight ParseCell(const std::string& source, const std::optional<std::string>& field) {
    if (!field) {
        throw Runtime::ArgumentNullError("input");
    }
    std::smatch match;
    if (!std::regex_search(*field, match, WeightRegex())) {
        throw Runtime::InvalidOperationError("Source line " + source + " invalid cell " + *field);
    }
    const std::string number = match[1].str();
    float value = 0.0F;
    std::from_chars(number.data(), number.data() + number.size(), value);
    const bool percent = match[2].length() > 0;
    return TargetsGenerationWeight{
        percent ? TargetsGenerationWeightMode::RelativePercent : TargetsGenerationWeightMode::Absolute, value};
}

} // namespace

TargetsGenerationWeightsTable::TargetsGenerationWeightsTable(std::string_view csv) {
    const auto records = Records(csv);
    if (records.empty()) {
        throw Runtime::ArgumentOutOfRangeError("count", "Count cannot be less than zero.");
    }
    const std::vector<std::string>& header = records.front();
    std::vector<TargetType> destinations;
    for (std::size_t column = 1; column < header.size(); ++column) {
        destinations.push_back(ParseKind(header[column]));
    }
    for (std::size_t r = 1; r < records.size(); ++r) {
        const std::vector<std::string>& record = records[r];
        const std::string& sourceText = record.front();
        const TargetType source = ParseKind(sourceText);
        Row row;
        for (std::size_t column = 1; column < header.size(); ++column) {
            const std::optional<std::string> field =
                column < record.size() ? std::optional<std::string>(record[column]) : std::nullopt;
            row[destinations[column - 1]] = ParseCell(sourceText, field);
        }
        if (!IsSourceDictionaryValid(row)) {
            throw Runtime::InvalidOperationError("Source line " + sourceText + " is invalid");
        }
        weights[source] = std::move(row);
    }
}

const TargetsGenerationWeightsTable::Row& TargetsGenerationWeightsTable::RowOf(TargetType source) const {
    const auto found = weights.find(source);
    if (found == weights.end()) {
        Gx::HelperClasses::ThrowMissingKey(source);
    }
    return found->second;
}

TargetsGenerationWeight TargetsGenerationWeightsTable::GetTransitionWeight(TargetType source,
                                                                           TargetType destination) const {
    const Row& row = RowOf(source);
    const auto found = row.find(destination);
    if (found == row.end()) {
        Gx::HelperClasses::ThrowMissingKey(destination);
    }
    return found->second;
}

float TargetsGenerationWeightsTable::GetPoolAbsoluteWeightsSum(TargetType source,
                                                               const std::vector<TargetType>& pool) const {
    float sum = 0.0F;
    for (TargetType kind : pool) {
        const TargetsGenerationWeight cell = GetTransitionWeight(source, kind);
        if (cell.mode == TargetsGenerationWeightMode::Absolute) {
            sum += cell.value;
        }
    }
    return sum;
}

bool TargetsGenerationWeightsTable::IsSourceDictionaryValid(const Row& row) {
    int percentCells = 0;
    for (const auto& [kind, cell] : row) {
        if (cell.mode == TargetsGenerationWeightMode::RelativePercent) {
            ++percentCells;
        }
    }
    return percentCells < 2;
}

} // namespace Brindle::Data::Targets
