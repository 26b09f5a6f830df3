/*
 * Builds the main menu around a single MenuManager. Its object also carries the advert timer, the
 * click sound and the settings menu, while the hero stands on a turntable on a rooftop. The
 * sounds, the hero's skin and his outfits are written into the manager before the screen is built
 * from it.
 */
#include "content/art/people/Looks.h"
#include "content/scenes/FrontScenes.h"
#include "content/screens/front/MainMenuScreen.h"
#include "content/screens/front/Rooftop.h"
#include "content/screens/front/Skyline.h"
#include "content/sound/AudioService.h"
#include "content/sound/Sounds.h"
#include "content/templates/Humanoid.h"
#include "content/weapons/Catalogue.h"
#include "game/effects/showroom/RotatePlayer.h"
#include "game/effects/showroom/TitleLooking.h"
#include "game/menus/MenuManager.h"
#include "game/menus/settings/SettingsMenu.h"
#include "platform/audio/SoundSource.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "services/ads/AdsPeriodically.h"

namespace content {
namespace {

using namespace Corvane::MainMenu;

/// Negative, so that his chest follows the finger.
constexpr float kTurnDegreesPerFrame = -3.5f;

void AddHero(Object& turntable, MenuManager& menu) {
    turntable.Add<RotatePlayer>().speedRotate = kTurnDegreesPerFrame;
    const HumanoidParts hero =
        AddHumanoid(turntable.AddChild("Hero", kUp * kTurntableHeight), looks::Hero());
    hero.model.Add<TitleLooking>();
    menu.smr = hero.skin;
    // The loop starts at 0 and adds one material per outfit, so a position in skines is also the
    // outfit's number.
    for (int outfit = 0; outfit < looks::kHeroOutfitCount; ++outfit)
        menu.skines.push_back(PersonMaterial(looks::Hero(outfit)));
}

void AddSounds(Object& object, MenuManager& menu) {
    // The click gets a source of its own, whereas the coins are handed over as a clip alone.
    menu.click = AddFlatSource(object, mixer::kInterface, Clip(Sound::Click));
    menu.coins = Clip(Sound::Coins);
    // A child object keeps the music's source apart from the click's, and it plays through the
    // music mixer instead of the interface's.
    SoundSource& music =
        AddFlatSource(object.AddChild("Music"), mixer::kMusic, Clip(Sound::MenuMusic));
    // Both flags are set at once: the music starts when its object is enabled, and then repeats.
    music.loop = music.playOnEnable = true;
}

void BuildMainMenuScene(Scene& scene) {
    Object& object = scene.Add("Menu");
    auto& menu = object.Add<MenuManager>();
    menu.rm = Catalogue();
    // The no-ads grant stops it; one advert every five minutes in the menu at most.
    auto& adverts = object.Add<AdsPeriodically>();
    adverts.timeToShowAds = 300;
    adverts.loc = Location::MainMenu;
    AddSounds(object, menu);
    AddHero(AddRooftop(scene), menu);
    AddMainMenuScreen(scene, menu, object.Add<SettingsMenu>());
}

}  // namespace

SceneDefinition MainMenuScene() {
    SceneDefinition scene{"Main menu", BuildMainMenuScene, MenuSoundPreparations()};
    scene.preparations.emplace_back(SkylinePicture);
    return scene;
}

}  // namespace content
