#pragma once
// LevelGroups: the level sequence parsed from the remote levels string, a comma-separated list of entries such as
// "a2aa": a kind letter ("a" default, "b" bonus, "c" boss; any other text, none included, is default), the level
// number within the kind, and a shot camera mode code ("a" to "z" are modes 1 to 26, "aa" to "ae" 27 to 31, any
// other text None). Each piece is read at the first match of LevelStringItemRegex anywhere in it.
//
// The string comes from outside, so it is checked before use (IsValid): every piece, the empty ones of a doubled
// or trailing comma included, must hold a number from 1 up that fits a 32-bit int. A string that fails is logged
// as a warning naming the reason and the built-in string (AbTestData::DefaultLevels) is used instead, so the list
// always has at least one entry and no level index ever divides by zero.
//
// The current level picks an entry cyclically: GetLevelIndex(level) = (level - 1) mod count, with a level below 1
// (a stored level of 0 or less) taken as 1, so the index is never negative. GetLevelInfoByIndex outside 0 to
// count - 1 fails with Runtime::ArgumentOutOfRangeError ("index").
//
// Parsing makes no level record load: an entry reads its record only when asked (LevelInfo).
//
// Thread: the main thread only.

#include "game/services/LevelInfo.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brindle::Level {

class LevelGroups final {
public:
    static constexpr std::string_view LevelStringItemRegex = "([a-z]*)(\\d+)([a-z]*)";

    // The list of `levelsString`, or of the built-in string when it is not valid (logged).
    explicit LevelGroups(std::string_view levelsString);

    // Why `levels` cannot be used as a level sequence, or nothing when it can.
    static std::optional<std::string> Invalidity(std::string_view levels);
    static bool IsValid(std::string_view levels) { return !Invalidity(levels).has_value(); }

    int GetLevelIndex(int currentLevel) const;
    const std::shared_ptr<const LevelInfo>& GetLevelInfo(int currentLevel) const;
    const std::shared_ptr<const LevelInfo>& GetLevelInfoByIndex(int index) const;
    int GetLevelsCount() const noexcept { return static_cast<int>(levels.size()); }

private:
    std::vector<std::shared_ptr<const LevelInfo>> levels;
};

} // namespace Brindle::Level
