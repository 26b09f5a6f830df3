#pragma once

// The parts of the city's HUD. Each fills in the fields of the rules that it shows.

#include <string>

#include "content/screens/CityScreens.h"
#include "content/screens/icons/Icons.h"

class MissionController;

namespace content {

/// The red rim of a hit, and the sniper's scope. They lie under the rest.
void AddViewOverlays(UiRect& hud, const CityRules& rules);
/// The turning map, the arcs of health and armour round it, and the button of the pause menu.
void AddMinimap(UiRect& hud, const CityRules& rules);
/// Money, and the bars of stamina and boost.
void AddReadOuts(UiRect& hud, const CityRules& rules);
/// For the PoliceManager on the hub's object.
void AddWantedStars(UiRect& hud, const CityRules& rules);
/// The gunship's health bar, and the arrow that points jobs and missions to their next place.
void AddMissionHud(UiRect& hud, const CityRules& rules);
/// The job's start button, its horn and the wait before the next one, over the car's HUD.
void AddJobHud(UiRect& hud, MissionController& jobs);
/// The message box and the large caption.
void AddMessages(UiRect& hud, const CityRules& rules);

/// For cars and bikes: pedals, steering and gauges.
void AddCarHud(UiRect& hud, const CityRules& rules);
/// For the helicopter, the tank and the boats.
void AddCraftHuds(UiRect& hud, const CityRules& rules);
void AddFootHud(UiRect& hud, const CityRules& rules);
void AddJetpackHud(UiRect& hud, const CityRules& rules);
/// The HUD roots of the car, helicopter, tank and boat, each with its get-out button.
void AddVehicleHuds(UiRect& hud, const CityRules& rules);

/// A get-in or get-out button, which passes `request` to `GameManager::GetInOut`.
Object& AddBoardingButton(UiRect& hud, Corvane::GameManager& hub, std::string name, Icon icon,
                          int request);
/// The black that covers the getting into and out of a helicopter or tank.
void AddBoardingFade(UiRect& canvas, const CityRules& rules);

// Parts of the HUD on foot.
void AddBoardingButtons(UiRect& hud, const CityRules& rules);
void AddGetInCarButton(UiRect& hud, const CityRules& rules);
void AddGetInCraftButtons(UiRect& hud, Corvane::GameManager& hub);
/// The weapon in hand, and the panel that it opens. Open, it covers all that was added before.
void AddWeaponSelector(UiRect& hud, const CityRules& rules);

}  // namespace content
