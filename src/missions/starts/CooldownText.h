#pragma once

#include <string>

namespace Corvane {

/// Minutes, ":" and two-digit seconds, as the start points and the shooting rooms count down:
/// 119.5 s reads "1:59" and 9.9 s "0:09".
std::string CooldownText(float seconds);

}  // namespace Corvane
