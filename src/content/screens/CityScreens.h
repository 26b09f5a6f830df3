#pragma once

#include "game/Prelude.h"
#include "platform/render/Texture.h"

class MissionController;

namespace Corvane {
class CameraHandler;
class DailyGifts;
class GameManager;
class GameMenu;
class InputHandler;
class Minimap;
class PlayerManager;
class Settings;
class StatesManager;
}  // namespace Corvane

namespace content {

/// The dormant components of the city that show something on the screen.
struct CityRules {
    Corvane::GameManager& hub;
    Corvane::PlayerManager& profile;
    Corvane::Settings& settings;
    Corvane::GameMenu& menu;
    Corvane::DailyGifts& gifts;
    Corvane::Minimap& minimap;
    Corvane::CameraHandler& camera;
    /// Its `p_references` must be the ones that it keeps: the crosshair shares their spread.
    Corvane::InputHandler& input;
    Corvane::StatesManager& player;
    MissionController& jobs;
    /// What the two map cameras draw into. Both are square, with north at the top.
    TexturePtr minimapPicture;
    TexturePtr bigMapPicture;
};

/// Builds the city's HUD and panels, and sets every interface field of the rules.
void AddCityScreens(Scene& scene, const CityRules& rules);

}  // namespace content
