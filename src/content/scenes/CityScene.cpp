#include "content/scenes/CityScene.h"

#include "content/city/City.h"
#include "content/city/Places.h"
#include "content/effects/Effects.h"
#include "content/scenes/CollisionLayers.h"
#include "content/screens/CityScreens.h"
#include "content/sound/AudioService.h"
#include "content/sound/Sounds.h"
#include "content/templates/CameraRig.h"
#include "content/templates/Hero.h"
#include "game/hub/GameManager.h"
#include "game/map/Minimap.h"
#include "game/menus/GameMenu.h"
#include "game/menus/settings/Settings.h"
#include "game/pickups/DailyGifts.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/LayerCulling.h"
#include "population/police/PoliceManager.h"
#include "population/pools/ObjectPooler.h"

namespace content {
namespace {

using namespace Corvane;

/// The hub, with the managers that share its object.
GameManager& AddHub(Scene& scene) {
    Object& object = scene.Add("Hub");
    auto& hub = object.Add<GameManager>();
    hub.waterLevel = city::kSeaLevel;
    object.Add<Settings>();
    object.Add<PoliceManager>();
    object.Add<RepeatMissionManager>();
    object.Add<GameMenu>();
    object.Add<DailyGifts>();
    return hub;
}

/// Components wake in the order in which they are made: the services first, then their users.
void BuildCityScene(Scene& scene) {
    SetUpCollisionLayers();
    GameManager& hub = AddHub(scene);
    AddAudioService(scene.Add("Audio"));
    AddEffectPools(scene.Add("Effects").Add<ObjectPooler>());
    const City city = BuildCity(scene);

    InputHandler& input = AddHero(scene);
    PlayerManager& profile = *input.p_manager;
    CameraHandler& camera = AddCameraRig(scene);
    input.camHandler = hub.playerCamera = camera;
    profile.cinema = AddIntroRig(scene);
    profile.cinematic = true;
    hub.savePoints = {scene.Add("Home", places::kHome.position, places::kHome.Rotation())};

    Settings& settings = *hub.Owner().Get<Settings>();
    settings.camHandler = camera;
    settings.cam = {camera.mainCamera->Owner().Get<LayerCulling>()};
    settings.city = city.root;

    auto& minimap = scene.Add("Minimap").Add<Minimap>();
    minimap.player = input.Owner();
    minimap.cam = camera.Owner();
    minimap.playerIndicatorTransform = minimap.Owner().AddChild("Player arrow");
    minimap.mapCam = minimap.Owner().AddChild("Map camera");

    AddCityScreens(scene, {.hub = hub,
                           .profile = profile,
                           .settings = settings,
                           .menu = *hub.Owner().Get<GameMenu>(),
                           .gifts = *hub.Owner().Get<DailyGifts>(),
                           .minimap = minimap,
                           .camera = camera,
                           .input = input,
                           .player = *input.states});
}

}  // namespace

SceneDefinition CityScene() {
    SceneDefinition definition{"City", BuildCityScene};
    for (const auto& jobs : {CityPreparations(), SoundPreparations()}) {
        definition.preparations.insert(definition.preparations.end(), jobs.begin(), jobs.end());
    }
    return definition;
}

}  // namespace content
