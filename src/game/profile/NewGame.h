#pragma once

#include <vector>

namespace Corvane::save {

/// Starts the profile and the world afresh. The third skin, the no-ads grant, the partner's level,
/// one-time pickups, the mission snapshot, counters, consent and settings all stay.
void ResetForNewGame(const std::vector<int>& weaponIds);

}  // namespace Corvane::save
