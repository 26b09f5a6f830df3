#pragma once

#include "game/Prelude.h"

namespace Corvane::MainMenu {
class MenuManager;
class SettingsMenu;
}  // namespace Corvane::MainMenu

namespace content {

/// Builds the main menu's buttons and panels, and sets every interface field of the two rules. The
/// right half of the screen is left to the hero, and feeds the axis that turns him.
void AddMainMenuScreen(Scene& scene, Corvane::MainMenu::MenuManager& menu,
                       Corvane::MainMenu::SettingsMenu& settings);

}  // namespace content
