#pragma once
// TargetsGenerationWeightsTable: the weights with which one target kind may follow another in a level's row,
// parsed from CSV text.
//
// The text: the first record is the header, whose first field is ignored and whose further fields name the
// destination kinds; its field count fixes the width of every row. Each later record is a source row: field 0
// names the source, fields 1.. the weights to the header's destinations. A kind is its TargetType name, exactly,
// or its number; a kind that names no declared TargetType is refused. A weight field holds a number (digits, an
// optional fraction after a point, read whatever the device's language) somewhere in it: the first such number
// counts, anything else in the field is ignored (so "-3" weighs 3 and "x5" weighs 5), and percent signs right
// after it make the cell RelativePercent. A row holds at most one RelativePercent cell. A later row of the same
// source replaces the earlier one; a destination named twice in the header keeps its last column.
//
// Records are read by Runtime::CsvRecordReader, the common CSV rules: a field may be quoted (a doubled quote
// inside standing for one, commas and line ends kept), spaces around a field's value are dropped, lines end in LF,
// CR or CR LF, and blank lines are skipped. The framework's CSVReader is not used: its cell rule keeps a comma
// that follows a quote inside the cell, so a quoted field would shift the columns.
//
// Errors, raised by the constructor at the first fault (nothing is kept): no header record:
// Runtime::ArgumentOutOfRangeError ("count"); a kind that names no TargetType: Runtime::ArgumentError from the name
// parse ("Requested value '<text>' was not found."); a row shorter than the header: Runtime::ArgumentNullError
// ("input"); a field without a number: Runtime::InvalidOperationError "Source line <source> invalid cell <field>";
// two percent cells in a row: Runtime::InvalidOperationError "Source line <source> is invalid". The queries fail
// with Runtime::KeyNotFoundError for a source without a row or a destination without a column.
//
// Thread: any once built (it is never changed).

#include "game/services/TargetType.h"
#include "game/services/TargetsGenerationWeight.h"

#include <map>
#include <string_view>
#include <vector>

namespace Brindle::Data::Targets {

class TargetsGenerationWeightsTable final {
public:
    using TargetType = Brindle::ShootingGallery::Targets::TargetType;
    using Row = std::map<TargetType, TargetsGenerationWeight>;

    explicit TargetsGenerationWeightsTable(std::string_view csv);

    TargetsGenerationWeight GetTransitionWeight(TargetType source, TargetType destination) const;
    // The sum of the Absolute cells (source, kind) over the pool's kinds, in order; percent cells add nothing.
    float GetPoolAbsoluteWeightsSum(TargetType source, const std::vector<TargetType>& pool) const;
    static bool IsSourceDictionaryValid(const Row& row);

private:
    const Row& RowOf(TargetType source) const;

    std::map<TargetType, Row> weights;
};

} // namespace Brindle::Data::Targets
