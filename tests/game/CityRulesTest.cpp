/*
 * Checks rules that span the running city: boarding, teleports, map icons, music, settings, day
 * and night, traffic lights and breakable props. The tests share the managers that HubTest builds
 * around the hero and add just the objects a rule needs. They change a field or call a manager,
 * let simulated time pass with RunFrames or RunSeconds, then read the state that results. Where a
 * rule has a limit in time or distance, the inputs usually fall close to either side of it.
 */
#include "game/HubTest.h"
#include "game/map/MapObject.h"
#include "game/menus/settings/Settings.h"
#include "game/world/SkyCycle.h"
#include "game/world/areas/CollidersOnMap.h"
#include "game/world/areas/OptimColHelper.h"
#include "game/world/props/DestrObj.h"
#include "platform/physics/Body.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/LayerCulling.h"
#include "platform/render/Light.h"
#include "platform/ui/Dropdown.h"
#include "population/roads/TrafficLight.h"

namespace Corvane {
namespace {

using CityRulesTest = HubTest;

// The second call comes 2.9 s after the first and must leave driving set. At 3.1 s a change gets
// through again, and after two calls in a row the jetpack flag must be set.
TEST_F(CityRulesTest, BoardingIsDebouncedAndClearedByANewCity) {
    city->GetInOut(0);
    RunSeconds(2.9f);
    city->GetInOut(1);
    EXPECT_TRUE(GameManager::driving);
    RunSeconds(0.2f);
    city->GetInOut(10);
    city->GetInOut(8);
    EXPECT_TRUE(GameManager::jetpack);

    // The three flags are static, so they outlive the manager they belong to. Adding a second
    // GameManager has to clear them; isQuarn is set by hand so that there is something to clear.
    Minimap::isQuarn = true;
    Object::Create("Next city").Add<GameManager>();
    EXPECT_FALSE(GameManager::driving || GameManager::jetpack || Minimap::isQuarn);
}

TEST_F(CityRulesTest, TeleportingToAnUnknownPlaceMovesNothing) {
    city->TeleportPlayer("Nowhere");
    // HubTest registers a single save point, so index 1 is just past the end. It has to fail like
    // the unknown name does: one log entry each, and the hero still at the origin.
    city->TeleportPlayer(1);
    EXPECT_EQ(log.Take("Cannot teleport"), 2);
    EXPECT_EQ(hero->Owner().Position(), Vec3{0});
    city->TeleportPlayer("Home");
    EXPECT_EQ(city->playerCamera->Owner().Position(), kHome);
    EXPECT_NEAR(hero->Owner().EulerAngles().y, 90, 0.01f);
}

TEST_F(CityRulesTest, IconsStandOverNearTargetsAndGoWithThem) {
    Object& target = Object::Create("Target");
    minimap->AddObject(target, 10);
    EXPECT_TRUE(minimap->objs.empty());
    minimap->AddObject(target, icon::kTank);
    minimap->AddObject(target, icon::kTank);
    minimap->AddPolice(target);
    // The hero stands at the origin. Up to 46 units away an icon keeps the target's x and z at
    // height -90; beyond that it is pulled in to 46 and drawn at -20. Height counts in the
    // distance: {40, 30, 0} is 50 away, so x becomes 40 * 46 / 50 = 36.8.
    for (const auto& [place, expected] : {std::pair{Vec3{30, 0, 0}, Vec3{30, -90, 0}},
                                          {{0, 0, 100}, {0, -20, 46}},
                                          {{40, 30, 0}, {36.8f, -20, 0}}}) {
        target.SetPosition(place);
        RunFrames();
        EXPECT_LT(Distance(minimap->IconOf(target)->Position(), expected), 0.01f);
    }
    // The target was added twice as a tank and once as police, yet no icon may stay behind once it
    // is gone.
    target.DestroyNow();
    RunFrames();
    EXPECT_EQ(minimap->Owner().ChildCount(), 0);
}

TEST_F(CityRulesTest, SaveMarkersOutlastARespawnButNotAMission) {
    Object& marker = Object::Create("Save point").Add<MapObject>(icon::kSave).Owner();
    city->saves = {marker};
    RunFrames(2);
    profile->Init(true, false);
    EXPECT_TRUE(minimap->IconOf(marker));
    // The same Init call gives opposite results on either side of OffSaves: before it the marker
    // has its icon after a respawn, afterwards a respawn must not bring the icon back.
    city->OffSaves();
    profile->Init(true, false);
    EXPECT_FALSE(minimap->IconOf(marker));
}

TEST_F(CityRulesTest, ThePlaylistWrapsAndWaitsForMissionsAndMenus) {
    audio->musicClips = {Silence(1), Silence(1), Silence(1)};
    audio->menuMus->SetClip(Silence(60));
    audio->curMusic = 2;
    RunFrames();
    EXPECT_EQ(Prefs::GetInt("Mus", -1), 0);
    // The clips last 1 s, so 3 s would carry the playlist on if it ran during a mission. It has to
    // stay on track 0, silent, until StopMisMusic.
    audio->MissionMusic(nullptr);
    RunSeconds(3);
    EXPECT_EQ(audio->curMusic, 0);
    EXPECT_EQ(audio->music->volume, 0);
    audio->StopMisMusic();
    RunSeconds(1.2f);
    EXPECT_EQ(audio->curMusic, 1);

    audio->PlayMenuMusic();
    RunFrames(20);
    audio->ExitMenu();
    RunFrames(2);
    // The menu is reopened two frames after it was left, and the later call must win: menu music
    // ends at full volume and the playlist has moved on by one track, not by one for each second.
    audio->PlayMenuMusic();
    RunSeconds(3);
    EXPECT_EQ(audio->curMusic, 2);
    EXPECT_EQ(audio->menuMus->volume, 1);
}

TEST_F(CityRulesTest, SettingsWaitForSaveAndSpareTheBackdrop) {
    Object& panel = Object::Create("Settings");
    auto& settings = panel.Add<Settings>();
    settings.camHandler = city->playerCamera;
    settings.graph = panel.Add<Dropdown>(std::vector<std::string>(4));
    for (Ref<Slider>* slider : {&settings.vehTraf, &settings.humTraf, &settings.rend}) {
        *slider = panel.AddChild("Slider").Add<Slider>(0.0f, 1000.0f);
    }
    auto& culling = panel.Add<LayerCulling>();
    culling.entries = {{"Default", 0, 1}, {"Back", 6, 2000}};
    settings.cam = {culling};
    settings.Init();
    EXPECT_EQ(culling.entries[0].distance, 400);
    EXPECT_EQ(culling.entries[1].distance, 2000);

    settings.OpenSettings();
    settings.vehTraf->SetValue(3.9f);
    // Cancel drops the pending 3.9, so the save that follows still writes 7. Without Cancel the
    // fraction is cut off and 3 reaches both the city and the store.
    settings.Cancel();
    settings.SaveChange();
    EXPECT_EQ(city->maxVehicles, 7);
    settings.vehTraf->SetValue(3.9f);
    settings.SaveChange();
    EXPECT_EQ(city->maxVehicles, 3);
    EXPECT_EQ(Prefs::GetInt("TrV"), 3);
}

TEST_F(CityRulesTest, NightLastsFromEightToSix) {
    Object& root = Object::Create("Sky");
    auto& sky = root.Add<SkyCycle>();
    // A game minute lasts 1/60 s, so an hour lasts one second and the sky starts at noon. The
    // checks fall at 18:00, 20:06, 05:54 and 06:06, close around both ends of the night.
    sky.secondsPerMinute = 1.0f / 60;
    sky.sunTilt = root.AddChild("Sun");
    sky.moonTilt = root.AddChild("Moon");
    sky.lightSun = root.Add<Light>();
    sky.wayPoints = {root.AddChild("Horizon"), root.AddChild("High", Vec3{0}, Euler(60, 0, 0))};
    sky.builds = {MakeMaterial({})};
    RunSeconds(6);
    EXPECT_NEAR(sky.lightSun->intensity, 0.8f, 0.01f);
    EXPECT_NEAR(sky.sunTilt->EulerAngles().x, 30, 1);
    RunSeconds(2.1f);
    EXPECT_EQ(sky.builds[0]->emission, 1);
    RunSeconds(9.8f);
    EXPECT_FALSE(sky.sunTilt->IsActive());
    RunSeconds(0.2f);
    EXPECT_TRUE(sky.sunTilt->IsActive());
    EXPECT_EQ(sky.builds[0]->emission, 0);
}

TEST_F(CityRulesTest, ATrafficLightShowsItsWaypointOnlyNearThePlayer) {
    Ref<TrafficLight> light;
    Build([&](Object& root) {
        root.Add<Node>(root, root, "Ring").trafficMode = TrafficMode::Stop;
        light = root.Add<TrafficLight>();
        light->currentNode = root;
        light->redLight = root.AddChild("Red");
        light->greenLight = root.AddChild("Green");
    });
    for (const float metres : {201.0f, 199.0f, 300.0f}) {
        hero->Owner().SetPosition({metres, 0, 0});
        RunFrames();
        EXPECT_EQ(light->redLight->IsActive(), metres < 200);
        EXPECT_FALSE(light->greenLight->IsActive());
    }
}

TEST_F(CityRulesTest, APropIsSolidOnlyInThePlayersAreaAndBreaksOnce) {
    Ref<DestrObj> prop;
    Ref<Collider> solid;
    Build([&](Object& root) {
        Object& lamp = root.AddChild("Lamp", {100, 0, 0});
        lamp.SetLayer(layers::kProps);
        lamp.AddChild("Piece");
        prop = lamp.Add<DestrObj>();
        solid = lamp.Add<SphereCollider>();
        Object& areas = root.AddChild("Areas");
        // West covers x from -50 to 50 and East from 50 to 150, with the lamp in East at 100.
        // Standing on the shared edge at 50 must count as being in East too.
        areas.AddChild("West").SetLocalScale(Vec3{100});
        areas.AddChild("East", {100, 0, 0}).SetLocalScale(Vec3{100});
        areas.Add<CollidersOnMap>();
        areas.Add<OptimColHelper>().Fill(root);
    });
    for (const float x : {0.0f, 150.0f, 50.0f, 10.0f}) {
        hero->Owner().SetPosition({x, 0, 0});
        RunFrames();
        EXPECT_EQ(solid->IsEnabled(), x >= 50) << x;
    }

    Collider& car = Object::Create("Car").Add<SphereCollider>();
    car.Owner().SetTag(tags::kVehicle);
    prop->OnTriggerEnter(car);
    // A second hit in the same frame must not break the prop again, hence the single Body below.
    // The hero then enters the prop's own area, whose collider no longer exists.
    prop->OnTriggerEnter(car);
    hero->Owner().SetPosition({100, 0, 0});
    RunFrames(2);
    EXPECT_EQ(prop->Owner().GetAllInChildren<Body>().size(), 1u);
    EXPECT_FALSE(solid);
}

}  // namespace
}  // namespace Corvane
