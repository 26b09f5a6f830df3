/*
 * Builds the playable city in one pass. A hub object with the managers comes first, then the
 * world, the hero with his cameras, the things and people placed in the city, and last the map and
 * the screens. The steps pass their results on through local variables, and the hub, profile,
 * input handler and settings get their fields filled as the objects they refer to come into being.
 * The order of the calls is thus part of the code's logic, and moving a step means checking what
 * it reads. The definition at the end pairs this build with the preparations the scene needs.
 */
#include "content/scenes/CityScene.h"

#include "content/city/City.h"
#include "content/city/Places.h"
#include "content/city/life/Dancers.h"
#include "content/city/life/Gangs.h"
#include "content/city/life/PartnerSpot.h"
#include "content/city/life/PoliceStation.h"
#include "content/city/life/Population.h"
#include "content/city/life/SideActivities.h"
#include "content/city/life/TheftGarages.h"
#include "content/city/map/CityMap.h"
#include "content/city/props/PlacedPickups.h"
#include "content/city/props/Props.h"
#include "content/city/sky/Aircraft.h"
#include "content/city/sky/Sea.h"
#include "content/city/sky/TurningLandmarks.h"
#include "content/effects/Effects.h"
#include "content/missions/Jobs.h"
#include "content/missions/Missions.h"
#include "content/missions/StartPoints.h"
#include "content/scenes/CollisionLayers.h"
#include "content/screens/CityScreens.h"
#include "content/sound/AudioService.h"
#include "content/sound/Sounds.h"
#include "content/templates/CameraRig.h"
#include "content/templates/Hero.h"
#include "content/vehicles/Craft.h"
#include "content/vehicles/Fleet.h"
#include "content/vehicles/ParkedVehicles.h"
#include "game/hub/GameManager.h"
#include "game/map/Minimap.h"
#include "game/menus/GameMenu.h"
#include "game/menus/settings/Settings.h"
#include "game/pickups/DailyGifts.h"
#include "game/profile/SaveKeys.h"
#include "missions/dialogue/DialogeSystem.h"
#include "missions/dialogue/MissionDialogManager.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "missions/starts/QueueMissions.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/LayerCulling.h"
#include "platform/wheels/CarCamera.h"
#include "population/police/PoliceManager.h"
#include "population/pools/ObjectPooler.h"
#include "services/ads/AdsPeriodically.h"
#include "services/rating/RateGameTimer.h"
#include "vehicles/camera/VehicleCamera.h"

namespace content {
namespace {

using namespace Corvane;

// Used from the second visit on. AddHub passes 0 while kFirstPlay is still unset, so the flag
// reads true once the first visit is behind the player.
constexpr float kFogChance = 0.15f;
/// Play before the player is first asked to rate the game.
constexpr float kRatePromptSeconds = 12 * 60;

/// The hub, with the managers that share its object.
GameManager& AddHub(Scene& scene) {
    // Later steps reach the managers through hub.Owner().Get and mostly dereference the result at
    // once. Settings, GameMenu, DailyGifts, RepeatMissionManager, both dialogue managers and
    // RateGameTimer must therefore all sit on this one object.
    Object& object = scene.Add("Hub");
    auto& hub = object.Add<GameManager>();
    hub.waterLevel = city::kSeaLevel;
    // The first visit is always clear: its intro flies over the city.
    hub.fogChance = save::kFirstPlay.Get() ? kFogChance : 0;
    object.Add<Settings>();
    object.Add<PoliceManager>();
    object.Add<RepeatMissionManager>();
    object.Add<DialogeSystem>();
    object.Add<MissionDialogManager>();
    object.Add<GameMenu>();
    object.Add<DailyGifts>();
    // Rare: every ten minutes of play, three times a visit at most.
    auto& adverts = object.Add<AdsPeriodically>();
    adverts.timeToShowAds = 600;
    adverts.loc = Location::Garage;
    adverts.limited = true;
    adverts.numberOfLimit = 3;
    object.Add<RateGameTimer>().timer = kRatePromptSeconds;
    return hub;
}

/// The sea, the sky and all that stands between the buildings.
void AddSurroundings(Scene& scene, const City& city, const RoadGraph& roads) {
    // Starts with the city's window materials and is then shared by the props, the landmarks and
    // the sky.
    NightLights nightLights{.materials = city.windowMaterials};
    BuildSea(scene);
    BuildProps(scene, roads, nightLights);
    BuildTurningLandmarks(scene, nightLights);
    BuildAircraft(scene);
    // The list is moved away here, so this call has to stay last among its users.
    BuildSky(scene, std::move(nightLights));
}

/// Components wake in the order in which they are made: the services first, then their users.
void BuildCityScene(Scene& scene) {
    SetUpCollisionLayers();
    GameManager& hub = AddHub(scene);
    // Its start points are placed with the missions' sites.
    QueueMissions& queue = scene.Add("Mission queue").Add<QueueMissions>();
    AddAudioService(scene.Add("Audio"));
    AddEffectPools(scene.Add("Effects").Add<ObjectPooler>());
    const City city = BuildCity(scene);
    // The props and the population both work from this graph, so it is made before either.
    const RoadGraph roads = BuildRoadGraph(scene);
    AddSurroundings(scene, city, roads);

    // The input handler is the way to the hero's other parts: his profile here, his states and his
    // partner further down.
    InputHandler& input = AddHero(scene);
    PlayerManager& profile = *input.p_manager;
    CameraHandler& camera = AddCameraRig(scene);
    // The chain gives the hub and the hero's input the same camera handler.
    input.camHandler = hub.playerCamera = camera;
    hub.vehicleCamera = camera.Owner().Get<VehicleCamera>();
    // A second camera, separate from the rig. The settings and the minimap receive it beside the
    // rig's own.
    hub.cam = AddCarCamera(scene);
    profile.cinema = AddIntroRig(scene);
    profile.cinematic = true;
    PlaceSavePoints(scene, hub, profile);
    PlacePickups(scene);
    // These cars are passed on to the theft garages below, where the list is moved and so used up.
    std::vector<Ref<Object>> garageCars = PlaceVehicles(scene, profile);
    craft::Place(scene, hub, profile);
    // The inner call runs first, and its result goes straight to the gangs. It dereferences
    // mainCamera, so the camera rig must exist by now.
    PlaceGangs(scene, AddPopulation(scene, hub, roads, *camera.mainCamera));
    // This may be empty, and the HUD adds the partner's panel only when it is not.
    input.partner = PlacePartner(scene);
    PlacePoliceStation(scene);
    PlaceCashMachines(scene);
    PlaceSecretTargets(scene);
    PlaceTheftGarages(scene, hub, std::move(garageCars));
    PlaceDancers(scene);
    missions::PlaceMissions(scene, *hub.Owner().Get<RepeatMissionManager>());
    missions::PlaceStartPoints(scene, hub, queue);
    MissionController& jobs = missions::PlaceJobs(scene);

    Settings& settings = *hub.Owner().Get<Settings>();
    settings.camHandler = camera;
    // One culling for each of the two cameras. The first sits on the main camera's own object, the
    // second is searched for with GetInChildren from the car camera's object.
    settings.cam = {camera.mainCamera->Owner().Get<LayerCulling>(),
                    hub.cam->Owner().GetInChildren<LayerCulling>()};
    settings.city = city.root;

    const CityMap map = BuildMap(scene);
    Minimap& minimap = map.minimap;
    minimap.player = input.Owner();
    minimap.cam = camera.Owner();
    minimap.quarnCam = hub.cam->Owner();
    hub.Owner().Get<GameMenu>()->bigCam = map.bigCamera.Owner();

    // Comes last because the screens take references to nearly all that was made above, and draw
    // the pictures that the two map cameras render into.
    AddCityScreens(scene, {.hub = hub,
                           .profile = profile,
                           .settings = settings,
                           .menu = *hub.Owner().Get<GameMenu>(),
                           .gifts = *hub.Owner().Get<DailyGifts>(),
                           .minimap = minimap,
                           .camera = camera,
                           .input = input,
                           .player = *input.states,
                           .jobs = jobs,
                           .minimapPicture = map.miniCamera.target,
                           .bigMapPicture = map.bigCamera.target});
}

}  // namespace

SceneDefinition CityScene() {
    SceneDefinition definition{
        "City", BuildCityScene, {PrepareMap, PrepareProps, PrepareSky, PrepareSea, craft::Prepare}};
    // The braces form one initializer list, so the three functions must return the same type.
    // Their entries are appended in this order, behind the five given above.
    for (const auto& jobs : {CityPreparations(), SoundPreparations(), fleet::Preparations()}) {
        definition.preparations.insert(definition.preparations.end(), jobs.begin(), jobs.end());
    }
    return definition;
}

}  // namespace content
