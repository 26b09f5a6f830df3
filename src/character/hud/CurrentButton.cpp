/*
 * Passes its own object to the city's GameManager if there is one, and otherwise to the main
 * menu's MenuManager.
 */
#include "character/hud/CurrentButton.h"

#include "game/hub/GameManager.h"
#include "game/menus/MenuManager.h"

namespace Corvane {

void CurrentButton::Current(int tips) {
    if (GameManager::instance) {
        GameManager::instance->CurrentIcon(tips == 1, Owner());
    } else {
        MainMenu::MenuManager::inst->CurrentIcon(tips == 1, Owner());
    }
}

}  // namespace Corvane
