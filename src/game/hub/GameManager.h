#pragma once

#include <string_view>
#include <vector>

#include "game/Prelude.h"
#include "game/hub/Gauges.h"
#include "missions/repeat/MissionRecords.h"

class AIVehicle;

namespace Corvane {

class CameraHandler;
class HelicopterController;
class MissionTimer;
class VehicleCamera;

/// The hub of the city: the player, the cameras, the HUD roots, and the switches that everything
/// shares. Its object also carries the Settings and the PoliceManager. A piece of the HUD that the
/// scene leaves out is skipped.
class GameManager : public Component {
public:
    static inline Ref<GameManager> instance;

    // The on-screen vehicle controls. Like the requests below, cleared at every load of the city.
    static inline float accelFwd = 0;
    static inline float accelBack = 0;
    static inline float steerAmount = 0;
    static inline bool shift = false;
    static inline bool brake = false;

    // Requests to board (true) or to leave (false).
    static inline bool driving = false;
    static inline bool helicFlying = false;
    static inline bool tank = false;
    static inline bool boat = false;
    static inline bool jetpack = false;

    Ref<VehicleCamera> vehicleCamera;
    Ref<CameraHandler> playerCamera;
    Ref<CarCamera> cam;
    /// The active camera may pull in against obstacles.
    bool canCheckObstcl = true;

    int maxVehicles = 8;
    int maxHumans = 8;
    int currentVehicles = 0;
    int currentHumans = 0;

    Ref<Object> player;  ///< Found by its tag at creation.
    float waterLevel = -10;
    float fogChance = 0.25f;
    /// Seconds of game time until `GetInOut` listens again.
    float drivingTimer = 0;

    Ref<Object> getInVehicle;
    Ref<Object> getInHelic;
    Ref<Object> getInTank;
    Ref<Object> getInBoat;
    Ref<Object> getInJetPack;
    Ref<Object> outHeli;
    Ref<Object> outVeh;
    Ref<Object> outTank;
    Ref<Object> outBoat;
    Ref<Object> outJet;

    Ref<Object> TPS_UI;
    Ref<Object> Car_UI;
    Ref<Object> Heli_UI;
    Ref<Object> Tank_UI;
    Ref<Object> Boat_UI;
    Ref<Object> Jet_UI;
    Ref<Object> BorderMap;
    Ref<Object> HealthBar;
    Ref<Object> Stars;
    Ref<Object> helpPanel;
    /// Blocks the screen while an advert plays.
    Ref<Object> stopPanel;

    Ref<ScreenStick> jsk;
    Ref<ScreenStick> jskFire;
    std::vector<Ref<ScreenButton>> btnsForRe;
    Ref<UiRect> tipsTarget;
    Ref<UiRect> itemsTarget;

    Ref<Image> tachometerNeedle;
    Ref<Text> speedText;
    Ref<Text> gearText;
    int gearst = 0;
    float thisAngle = -150;
    Ref<AIVehicle> AIVehicleComponent;

    Ref<Slider> heightSlider;
    Ref<Text> heightText;
    /// The height at which the read-out shows 0.
    float heightDatum = 7;
    /// The helicopter whose height is shown.
    Ref<HelicopterController> heliCont;

    std::vector<Ref<Object>> saves;
    /// By save-point number; the first is where the player starts and respawns.
    std::vector<Ref<Object>> savePoints;
    std::vector<Ref<Object>> garages;
    /// The repeat missions' start points.
    std::vector<Ref<MissionTimer>> missions;
    /// Further start points, each with a `Mission`.
    std::vector<Ref<Object>> points;

    void VehicleAccelForward(float amount) { accelFwd = amount; }
    void VehicleAccelBack(float amount) { accelBack = amount; }
    void VehicleSteer(float amount) { steerAmount = amount; }
    void VehicleHandBrake(bool HBrakeing) { brake = HBrakeing; }
    void VehicleShift(bool Shifting) { shift = Shifting; }
    /// An even value boards and the next odd one leaves: 0 car or bike, 2 helicopter, 4 tank,
    /// 6 boat, 8 jetpack. A press soon after another is dropped.
    void GetInOut(int value);

    /// Switches the car's follow camera on, with `pl` as its target, or off.
    void QuarnCam(bool state, Ref<Object> pl = {});
    /// Without `yes` it is left to `fogChance`.
    void Fog(bool yes);

    // A place that does not exist logs an error, and moves nothing.
    void TeleportPlayer(std::string_view point);
    void TeleportPlayer(int point);
    void TeleportPlayer(Ref<Object> point);
    /// As `TeleportPlayer`, but the camera only turns, and then catches up by itself.
    void MovePlayer(const Pose& pose);

    void OffGUI();
    /// Back to the on-foot HUD, with nothing held.
    void ReInit();
    /// For as long as the city stays loaded.
    void OffSaves();
    /// Shows every start point that is in the world again; `mission` and `id` name the mission
    /// just won, which starts that start point's cooldown, or are None and -1.
    void OnMissions(RepeatMissions mission, int id);
    /// Hides every start point while a mission runs. Cooldowns go on counting.
    void OffMissions();
    void OffPoints();
    void OnOffGarage(bool on);
    void CurrentIcon(bool tips, Ref<Object> tr);
    void TakeHeliCont(Ref<HelicopterController> cont) { heliCont = cont; }
    void TakeTargetVehicle();
    void TachometerTick();
    void StartHelpPanel();

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    static void ClearControls();

    void HeliHeightTick();
    Sequence HelpPanel();
};

}  // namespace Corvane
