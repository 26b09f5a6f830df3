#pragma once

// The panels of the city. Each starts hidden, and fills in the fields of the rules that run it.

#include "content/screens/CityScreens.h"

namespace Corvane {
class DialogeSystem;
class MissionDialogManager;
class PartnerManager;
}  // namespace Corvane

namespace content {

/// With the settings, the controls and the exit confirmation that open over it.
void AddPauseMenu(UiRect& canvas, const CityRules& rules);
/// The big map, with its zoom buttons and its legend, on the left of the pause menu's sheet.
void AddBigMap(UiRect& sheet, const CityRules& rules);
void AddDailyGifts(UiRect& canvas, Corvane::DailyGifts& gifts);
void AddPartnerPanel(UiRect& canvas, Corvane::PartnerManager& manager);
void AddRetryPanel(UiRect& canvas, Corvane::PlayerManager& profile);
/// The box in which people speak before a mission. The `controls` make way for it.
void AddDialogueBox(UiRect& canvas, Corvane::DialogeSystem& system, Object& controls);
/// Its shooting-range page and its warning page.
void AddMissionPanel(UiRect& canvas, Corvane::MissionDialogManager& manager);

}  // namespace content
