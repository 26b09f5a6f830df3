#pragma once

#include <functional>
#include <vector>

#include "platform/audio/SoundClip.h"

namespace content {

/// Every sound of the game. They are balanced against one another for a source at full volume.
/// The mixer's groups are named in game/audio/AudioManager.h.
enum class Sound {
    // Interface
    Click,
    WeaponClick,
    Message,
    Money,
    Coins,
    PickupAmmo,
    PickupHealth,
    PickupArmour,
    Win,
    Lose,
    Fanfare,
    TypingLoop,
    SecretDing,
    /// Two trills of a handset, 0.4 s.
    PhoneRing,
    Leaves,

    // People
    Footstep,
    SwimStroke,
    ManHurt,
    ManScream,
    ManDeath,
    ManBurning,
    WomanHurt,
    WomanScream,
    WomanDeath,
    WomanBurning,
    PunchWhoosh,
    PunchThud,

    // Weapons
    Pistol,
    Revolver,
    Uzi,
    Scorp,
    Shotgun,
    Apc9,
    M16,
    Ak47,
    SniperRifle,
    GrenadeThrow,
    RocketLaunch,
    FlameThrower,  ///< One puff; overlapping puffs make a steady roar.
    MinigunShot,
    MinigunSpinUp,  ///< 0.6 s.
    MinigunLoop,
    MinigunSpinDown,
    EyeLaser,
    ReloadLight,
    ReloadHeavy,
    ReloadShotgun,
    ReloadRocket,
    EmptyClick,
    Explosion,
    BigExplosion,
    TankCannon,
    RopeThrow,
    RopePullLoop,
    JetpackLoop,

    // Vehicles. The engines loop, at a pitch from 0.5 to 2.5.
    EngineSmall,
    EngineSaloon,
    EngineSports,
    EngineTruck,
    EngineBike,
    EngineTank,
    EngineBoat,
    EngineStart,
    RotorLoop,
    TurretLoop,
    SkidLoop,
    RollingLoop,
    Crash,
    /// Sparks and a dying hum, as a machine shorts out.
    ElectricFizz,
    Horn,
    TruckHorn,
    DoorOpen,
    DoorClose,
    /// A steel shutter rattling up or down for two seconds, and its stop.
    RollerDoor,
    Nitro,
    Repair,
    Splash,
    SirenLoop,
    PoliceRadio,  ///< A line for each of the four wanted levels, then the all-clear.

    // Music
    CityMusic,  ///< The playlist.
    MissionMusic,
    MenuMusic,
};

inline constexpr int kSoundCount = static_cast<int>(Sound::MenuMusic) + 1;

/// The sound, or its first variation. Made once, on whichever thread asks first.
platform::SoundClipPtr Clip(Sound sound);
/// All its variations. Footsteps, strokes, cries, punches, crashes and horns have several.
std::vector<platform::SoundClipPtr> Clips(Sound sound);
/// The rotor's loop at twice its speed, for the craft that hover at about half its pitch.
platform::SoundClipPtr FastRotor();
/// Whether its end runs on into its start.
bool IsLoop(Sound sound);

/// For the city's `SceneDefinition::preparations`: makes every sound.
std::vector<std::function<void()>> SoundPreparations();
/// The same for the main menu: its music and the interface's sounds.
std::vector<std::function<void()>> MenuSoundPreparations();

}  // namespace content
