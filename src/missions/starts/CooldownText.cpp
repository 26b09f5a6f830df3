/*
 * Formats a countdown by cutting off fractions, so 59.9 s reads "0:59" and the seconds part never
 * shows 60.
 */
#include "missions/starts/CooldownText.h"

#include <fmt/format.h>

#include <cmath>

namespace Corvane {

std::string CooldownText(float seconds) {
    const int minutes = static_cast<int>(seconds) / 60;
    const int rest = static_cast<int>(std::fmod(seconds, 60.0f));
    return fmt::format("{}:{}{}", minutes, rest < 10 ? "0" : "", rest);
}

}  // namespace Corvane
