#pragma once

#include <string>
#include <vector>

#include "game/Prelude.h"
#include "platform/audio/SoundClip.h"

class AIVehicle;

namespace Corvane {

/// One edge of a mission's play area: a volume that the player may cross only for a while.
class HeliBattleBorder : public Component {
public:
    enum class Side { xLeft, xRight, zDown, zUp };

    Side side = Side::xLeft;
    /// The player, or his vehicle, is in this volume, or left it on the outer side.
    bool trigger = false;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Counts down while the player is beyond one of its borders, and kills him when the time is up.
class BorderManager : public Component {
public:
    std::vector<Ref<HeliBattleBorder>> borders;
    std::string massage = "Go back to the helicopter!";
    float timeBeforeGO = 10;

    void OnEnable() override;
    void OnFrame() override;

private:
    float timer = 0;
    bool gameOver = false;
    Ref<Text> text;
    bool breakMes = false;
};

/// Kills whatever falls in, and wrecks any car.
class DeathZone : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// Kills the player, once, and takes an arena car back.
class GameOverZone : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// A mission's goal pickup. With a clip it goes when taken; without one it counts each entry.
class DiamondMission : public Component {
public:
    SoundClipPtr clip;

    void OnTriggerEnter(Collider& other) override;
    void OnDestroy() override;
};

/// A car that the player must keep: losing it, while he is not in it, ends the mission.
class CarSafe : public Component {
public:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    bool remove = false;
    Ref<::AIVehicle> aiv;
};

/// Keeps a marker half a metre above the ground beneath it.
class Check : public Component {
public:
    void OnFrame() override;
};

/// Places a mission character who stands where he is put.
class IKExample : public Component {
public:
    Recipe pref;

    void OnStart() override;
};

}  // namespace Corvane
