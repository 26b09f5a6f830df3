#pragma once

#include "game/Prelude.h"
#include "platform/audio/SoundClip.h"
#include "platform/render/Texture.h"

class AIVehicle;
enum class VehicleType;

namespace Corvane {
class CarLine;
}

/// The city's taxi and cargo jobs. While the player drives a taxi or a cargo truck and no mission
/// runs it offers the job; it starts the job, pays for it, and keeps the player waiting afterwards.
/// Its two job objects are its children, and share the one stop zone.
class MissionController : public Component {
public:
    static inline Ref<MissionController> inst;

    // Set by the scene.
    Ref<Object> btnStartMission;
    /// The start button's picture, which shows the job.
    Ref<Image> btnStartImage;
    /// The horn, at a stop zone.
    Ref<Object> btnAction;
    /// The waiting time; has a Text on it or below it.
    Ref<Object> timerObj;
    Ref<Corvane::CarLine> carLine;
    Sprite taxiS;
    Sprite cargoS;
    SoundClipPtr hornClip;
    Ref<Object> missionTaxi;
    Ref<Object> missionCargo;
    Ref<Object> stopPlace;

    /// A job runs. The theft garage waits while it does.
    bool missionInProgress = false;

    /// From boarding: `show` while the player sits at the wheel, each frame, and false as he
    /// leaves.
    void ShowStartMission(bool show, const AIVehicle& aIVehicle);
    /// The start button.
    void StartMission();
    /// The action button, at a stop zone.
    void OnBtnAction();
    /// From the job objects, with the distance between pick-up and drop-off in metres.
    void MissionComplete(float distance);
    /// Ends the running job, if any, and makes the player wait `time` seconds for the next.
    void MissionFailed(float time);
    /// From the stop zone: the car fills every box of it, or no longer does.
    void PlayerCarInPlace(Ref<Object> playerCar);
    void PlayerOutOfPlace();

    /// Ends the running job; with `cancel` it says so.
    void DisableCurMission(bool cancel);
    /// Hides both job objects and the stop zone.
    void DisableAllMissions();
    /// Hides the job's buttons and the waiting time, and clears the route.
    void DisableMissionGui();

    /// The ground straight below `pos`, or the zero vector when there is none.
    static Vec3 CheckGround(Vec3 pos);

    /// Seconds to wait before the next job; they run on real time.
    float Cooldown() const { return timer; }
    /// The job's object while one runs.
    Ref<Object> CurrentMission() const { return currentMission; }

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    Ref<Text> timerText;
    float timer = 0;
    VehicleType vehicleType{};
    Ref<Object> currentMission;
};
