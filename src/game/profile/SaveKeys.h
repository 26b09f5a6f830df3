#pragma once

#include <limits>
#include <string>
#include <string_view>

/// Every key of the preference store that the game uses, with its default and the values that it
/// may hold. A value that is missing or unusable reads as the default.
namespace Corvane::save {

inline constexpr int kMaxInt = std::numeric_limits<int>::max();

struct IntKey {
    std::string name;
    int fallback = 0;
    int min = 0;
    int max = kMaxInt;

    int Get() const;
    void Set(int value) const;
    void Reset() const { Set(fallback); }
    /// Takes the key out of the store, so that it reads as the default.
    void Delete() const;
    /// Stores the sum, kept from 0 to the largest integer, and returns it.
    int Add(int amount) const;
};

/// Stored as the integer 0 or 1.
struct FlagKey {
    /// Which stored values read as set.
    enum class Test { NotZero, One };

    std::string name;
    Test test = Test::NotZero;

    bool Get() const;
    void Set(bool value) const;
    void Reset() const { Set(false); }
};

struct FloatKey {
    std::string name;
    float fallback = 0;
    float min = std::numeric_limits<float>::lowest();

    float Get() const;
    void Set(float value) const;
    void Reset() const { Set(fallback); }
};

struct TextKey {
    std::string name;
    std::string fallback;

    std::string Get() const;
    void Set(std::string_view value) const;
    void Reset() const { Set(fallback); }
};

/// Kept from 0 to the largest integer.
int CappedSum(int count, long long amount);

inline constexpr int kSkinCount = 4;
inline constexpr int kJetpackCount = 2;
inline constexpr int kGiftDays = 5;
inline constexpr int kCashMachineCount = 3;
inline constexpr int kSecretTargetCount = 15;
inline constexpr int kHighestQuality = 3;
/// The least value of a float that has to be above 0.
inline constexpr float kPositive = std::numeric_limits<float>::min();

/// The player's condition is stored twice: in the profile, and as it was when a mission began.
enum class Slot { Profile, Snapshot };

IntKey HealthMax(Slot slot = Slot::Profile);
IntKey Health(Slot slot = Slot::Profile);
IntKey Armor(Slot slot = Slot::Profile);
FloatKey Stamina(Slot slot = Slot::Profile);
FlagKey WeaponOwned(int id, Slot slot = Slot::Profile);
/// Loaded plus carried.
IntKey Ammo(int id, Slot slot = Slot::Profile);

// The rest of the profile.
inline const IntKey kMoney{"money"};
/// The city has been entered with this profile.
inline const FlagKey kFirstPlay{"FirstPlay"};
inline const IntKey kCloth{.name = "Cloth", .max = kSkinCount - 1};
inline const FlagKey kTank{"Tank", FlagKey::Test::One};
/// The chosen one, or -1.
inline const IntKey kJetpack{.name = "Jetpack", .fallback = -1, .min = -1};
inline const FlagKey kNoAds{"NOAD"};
inline const FlagKey kGodMode{"GodMod"};
FlagKey ClothOwned(int skin);
FlagKey JetpackOwned(int id);

// The progress of the world.
FlagKey ItemTaken(int index);
FlagKey GangCleared(int index);
FlagKey GarageCarGone(int index);
FlagKey PoliceCarGone(int index);
FlagKey EnemyTankDestroyed(int index);
FlagKey SecretTargetFound(int index);
// Calendar ticks, in decimal.
TextKey LastCash(int machine);
TextKey CashMachineBroken(int machine);
inline const IntKey kMissionQueue{"QueueMis"};
inline const IntKey kSecretTargetsFound{"ShootsAch"};
inline const IntKey kGiftDay{.name = "Day", .fallback = 1, .min = 1, .max = kGiftDays};
/// As `Calendar::LongText` writes it.
inline const TextKey kLastGiftDate{"LastGiftDate"};
inline const IntKey kPartnerLevel{.name = "PartnerLvl", .max = 2};

// Counters, one-time flags and consent.
inline const IntKey kVehiclesSold{"KMs"};
inline const IntKey kKills{"Kills"};
inline const FloatKey kMetresDriven{.name = "DistTravel", .min = 0};
inline const FlagKey kMapButtonUsed{"MapBtn"};
inline const FlagKey kWeaponButtonUsed{"WeapBtn"};
/// Only 1 means the store page was opened.
inline const FlagKey kRated{"Rate", FlagKey::Test::One};
/// The day of the year, in decimal.
inline const TextKey kRatePromptDay{"DateRate"};
IntKey MusicTrack(int trackCount);
inline const FlagKey kPrivacyAnswered{"PP"};
inline const FlagKey kConsent{"GDPR"};

// Settings.
inline const FloatKey kSensitivity{"Sens", 0.01f, kPositive};
inline const IntKey kTrafficVehicles{"TrV", 7};
inline const IntKey kTrafficPeople{"TrP", 10};
inline const FloatKey kRenderDistance{"Rend", 400, kPositive};
inline const IntKey kQuality{.name = "Graph", .max = kHighestQuality};
inline const FloatKey kEffectsDecibels{"SFX", 0};
inline const FloatKey kMusicDecibels{"Music", -2};

}  // namespace Corvane::save
