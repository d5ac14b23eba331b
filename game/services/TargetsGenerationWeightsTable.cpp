/*
 * Turns CSV text into a two-level map, from source kind to destination kind to weight, and answers
 * lookups on it. The constructor does all the parsing: Records splits the text, ParseKind reads
 * the kinds, ParseCell reads the weights, and a row enters the map only after
 * IsSourceDictionaryValid accepts it. The pool sum goes through GetTransitionWeight and that
 * through RowOf, so a missing key fails alike in both queries. Percent cells are stored as
 * written; their share is not worked out here.
 */
#include "game/services/TargetsGenerationWeightsTable.h"

#include "game/services/helpers/MissingKey.h"
#include "runtime/CsvRecordReader.h"
#include "runtime/Errors.h"

#include <charconv>
#include <optional>
#include <regex>
#include <string>

namespace Brindle::Data::Targets {

namespace {

using Brindle::ShootingGallery::Targets::TargetType;

// Group 1 is the number and group 2 its percent signs, possibly none. "2.5%" gives 2.5 and "%"; a
// fraction needs a digit before the point, so ".5" is read as 5.
const std::regex& WeightRegex() {
    static const std::regex regex(R"(([0-9]+(?:\.[0-9]+)?)(%*))");
    return regex;
}

// The records of the text, by the common CSV rules; blank lines are left out by the reader.
std::vector<std::vector<std::string>> Records(std::string_view csv) {
    std::vector<std::vector<std::string>> records;
    Runtime::CsvRecordReader reader(csv);
    while (reader.Read()) {
        std::vector<std::string> fields;
        for (std::size_t index = 0; index < reader.FieldCount(); ++index) {
            fields.push_back(*reader.Field(index));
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
    // A missing field means the row ended early; an empty one is still a field and is refused by
    // the pattern below instead.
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
    // Column 0 holds the row names, so column c belongs to destinations[c - 1]; the row loop below
    // relies on this offset.
    for (std::size_t column = 1; column < header.size(); ++column) {
        destinations.push_back(ParseKind(header[column]));
    }
    // A header with no rows after it is accepted and leaves the table empty.
    for (std::size_t r = 1; r < records.size(); ++r) {
        const std::vector<std::string>& record = records[r];
        const std::string& sourceText = record.front();
        const TargetType source = ParseKind(sourceText);
        Row row;
        // The header's width drives the loop: extra fields in a longer row are never parsed, and a
        // shorter row yields nullopt, which ParseCell refuses.
        for (std::size_t column = 1; column < header.size(); ++column) {
            const std::optional<std::string> field =
                column < record.size() ? std::optional<std::string>(record[column]) : std::nullopt;
            row[destinations[column - 1]] = ParseCell(sourceText, field);
        }
        // Checked after repeated columns have merged, so two percent cells under one destination
        // count as one.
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
    // Cells of 2, 3 and 50% sum to 5. A kind listed twice in the pool counts twice, and an empty
    // pool gives 0 without looking up the source at all.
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
