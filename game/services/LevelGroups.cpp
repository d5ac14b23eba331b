/*
 * Turns a comma-separated levels string into a list of level entries and finds the entry for a
 * given level. The text is cut into pieces and each piece is matched and converted by the same
 * helpers in both the check and the constructor, so what was checked is what gets built. The list
 * is filled in the constructor and not changed by the lookups, which turn a level into an index
 * and then read that index with a range check.
 */
#include "game/services/LevelGroups.h"

#include "engine/core/Debug.h"
#include "game/services/abtest/AbTestData.h"
#include "runtime/Errors.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <regex>

namespace Brindle::Level {

namespace {

struct ParsedItem {
    LevelType type = LevelType::Default;
    std::optional<int> number;
    Cameras::ShootingGalleryCameraMode mode = Cameras::ShootingGalleryCameraMode::None;
};

// The regex is compiled at the first call and then shared, so parsing a long list does not build
// it again for each piece.
const std::regex& ItemPattern() {
    static const std::regex pattern{std::string(LevelGroups::LevelStringItemRegex)};
    return pattern;
}

LevelType KindOf(const std::string& code) {
    if (code == "b") {
        return LevelType::Bonus;
    }
    if (code == "c") {
        return LevelType::Boss;
    }
    return LevelType::Default;
}

// The pattern lets only lower-case letters through, which the arithmetic relies on: "c" gives 3
// and "ab" gives 28. Longer codes, and pairs such as "af", stay at 0.
Cameras::ShootingGalleryCameraMode ModeOf(const std::string& code) {
    int mode = 0;
    if (code.size() == 1) {
        mode = code[0] - 'a' + 1;
    } else if (code.size() == 2 && code[0] == 'a' && code[1] >= 'a' && code[1] <= 'e') {
        mode = 27 + (code[1] - 'a');
    }
    return static_cast<Cameras::ShootingGalleryCameraMode>(mode);
}

// One piece; `number` is empty when the piece holds no number, or one that does not fit a 32-bit int.
ParsedItem ParseItem(const std::string& piece) {
    ParsedItem item;
    std::smatch match;
    if (!std::regex_search(piece, match, ItemPattern())) {
        return item;
    }
    // Both letter groups may match nothing, so "12" becomes a Default level 12 with no camera
    // mode.
    item.type = KindOf(match[1].str());
    const std::string digits = match[2].str();
    std::int32_t value = 0;
    // from_chars reports overflow through its error code instead of throwing: 2147483648 is one
    // too large and leaves the number empty.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc() && end == digits.data() + digits.size()) {
        item.number = value;
    }
    item.mode = ModeOf(match[3].str());
    return item;
}

// Empty pieces are kept so that the check can reject them: "a1,,b2" gives three pieces. Even an
// empty string gives one piece, so the result is never empty.
std::vector<std::string> Pieces(std::string_view levels) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = levels.find(',', start);
        pieces.emplace_back(levels.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) {
            return pieces;
        }
        start = comma + 1;
    }
}

} // namespace

std::optional<std::string> LevelGroups::Invalidity(std::string_view levels) {
    const std::vector<std::string> pieces = Pieces(levels);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const ParsedItem item = ParseItem(pieces[i]);
        if (!item.number.has_value()) {
            return "entry " + std::to_string(i + 1) + " (\"" + pieces[i] +
                   "\") holds no level number that fits 32 bits";
        }
        // The pattern captures digits without a sign, so the value that fails here is zero.
        if (*item.number < 1) {
            return "entry " + std::to_string(i + 1) + " (\"" + pieces[i] + "\") has level number " +
                   std::to_string(*item.number) + "; numbers start at 1";
        }
    }
    return std::nullopt;
}

LevelGroups::LevelGroups(std::string_view levelsString) {
    std::string_view source = levelsString;
    if (const auto reason = Invalidity(levelsString)) {
        Engine::Debug::LogWarning("[LevelGroups] The levels string \"" + std::string(levelsString) +
                                  "\" is not used: " + *reason + ". The built-in level sequence is played instead.");
        source = Gx::Services::AbTestData::DefaultLevels;
    }
    for (const std::string& piece : Pieces(source)) {
        const ParsedItem item = ParseItem(piece);
        // A string that passed the check has a number in every piece; the 1 can only apply to the
        // built-in string, which is not checked.
        levels.push_back(std::make_shared<const LevelInfo>(item.type, item.number.value_or(1), item.mode));
    }
}

int LevelGroups::GetLevelIndex(int currentLevel) const {
    // The level counts from 1; a stored 0 or less plays the first entry rather than a negative index.
    const int level = std::max(currentLevel, 1);
    // With 5 entries, level 5 gives index 4 and level 6 starts again at 0.
    return (level - 1) % GetLevelsCount();
}

const std::shared_ptr<const LevelInfo>& LevelGroups::GetLevelInfo(int currentLevel) const {
    return GetLevelInfoByIndex(GetLevelIndex(currentLevel));
}

// The reference points into this object's list; copy the shared pointer to keep an entry for
// longer than the list.
const std::shared_ptr<const LevelInfo>& LevelGroups::GetLevelInfoByIndex(int index) const {
    if (index < 0 || index >= GetLevelsCount()) {
        throw Runtime::ArgumentOutOfRangeError(
            "index", "Index was out of range. Must be non-negative and less than the size of the collection.");
    }
    return levels[static_cast<std::size_t>(index)];
}

} // namespace Brindle::Level
