/*
 * Turns an amount into short display text: GetString fixes the threshold at five digits,
 * GetAdditionString puts a plus before it, and ToAbbreviatedString does the work.
 */
#include "game/ui/money/MoneyFormat.h"

#include "runtime/NumberText.h"

#include <algorithm>

namespace Gx::Gui {

std::string MoneyFormat::GetString(std::int32_t amount) {
    return ToAbbreviatedString(amount, 5);
}

std::string MoneyFormat::GetAdditionString(std::int32_t amount) {
    return "+" + GetString(amount);
}

std::string MoneyFormat::ToAbbreviatedString(std::int64_t number, int startDigits) {
    // With at least 4 here, a number below 1000, negatives included, stays in full.
    startDigits = std::max(startDigits, 4);
    std::int64_t head = number;
    int power = 0;
    while (head >= 1000) {
        head /= 1000;
        ++power;
    }
    int digits = 1;
    for (std::int64_t rest = head; rest >= 10; rest /= 10) {
        ++digits;
    }
    if (digits + 3 * power < startDigits) {
        return Runtime::ToString(number);
    }
    float scale = 1.0F;
    for (int step = 0; step < power; ++step) {
        scale *= 1000.0F;
    }
    // 12345 gives head 12, power 1 and 12.344, so "12.3K".
    const float value = static_cast<float>(number) / scale - 0.001F;
    return Runtime::ToString(value, "0.#") + std::string(GroupPostfixes.at(static_cast<std::size_t>(power)));
}

} // namespace Gx::Gui
