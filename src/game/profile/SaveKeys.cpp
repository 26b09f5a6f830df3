/*
 * Builds the names and limits of stored values, and reads and writes them through Prefs. The
 * integer and float readers swap an unusable value for the default, while the setters store what
 * they are given unchecked. Slots and numbers become part of a name, so a changed name no longer
 * finds what was stored under the old one.
 */
#include "game/profile/SaveKeys.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/store/Prefs.h"

namespace Corvane::save {
namespace {

using platform::Prefs;

std::string In(Slot slot, std::string_view name) {
    return fmt::format("{}{}", slot == Slot::Snapshot ? "M_" : "", name);
}

std::string Numbered(std::string_view prefix, int number) {
    return fmt::format("{}{}", prefix, number);
}

}  // namespace

int IntKey::Get() const {
    const int value = Prefs::GetInt(name, fallback);
    // Out of range means the default, not the nearest limit: a stored maximum health of 0 reads as
    // 100.
    return value >= min && value <= max ? value : fallback;
}

void IntKey::Set(int value) const {
    Prefs::SetInt(name, value);
}

void IntKey::Delete() const {
    Prefs::Delete(name);
}

int IntKey::Add(int amount) const {
    // Starts from Get, so an unusable stored value counts as the default before the amount is
    // added.
    const int sum = CappedSum(Get(), amount);
    Set(sum);
    return sum;
}

bool FlagKey::Get() const {
    const int value = Prefs::GetInt(name);
    // A stored 2 reads as set under NotZero, but not under One.
    return test == Test::One ? value == 1 : value != 0;
}

void FlagKey::Set(bool value) const {
    Prefs::SetInt(name, value ? 1 : 0);
}

float FloatKey::Get() const {
    const float value = Prefs::GetFloat(name, fallback);
    // A NaN fails this test too, and reads as the default.
    return value >= min ? value : fallback;
}

void FloatKey::Set(float value) const {
    Prefs::SetFloat(name, value);
}

std::string TextKey::Get() const {
    return Prefs::GetText(name, fallback);
}

void TextKey::Set(std::string_view value) const {
    Prefs::SetText(name, value);
}

int CappedSum(int count, long long amount) {
    // The sum is made as a long long, so adding 1 to kMaxInt does not wrap but stays at kMaxInt; 5
    // minus 8 gives 0.
    return static_cast<int>(std::clamp<long long>(count + amount, 0, kMaxInt));
}

IntKey HealthMax(Slot slot) {
    return {.name = In(slot, "healthMax"), .fallback = 100, .min = 1};
}

IntKey Health(Slot slot) {
    return {.name = In(slot, "health"), .fallback = 100, .min = 1};
}

IntKey Armor(Slot slot) {
    return {In(slot, "armor")};
}

FloatKey Stamina(Slot slot) {
    return {In(slot, "stamina"), 1, kPositive};
}

FlagKey WeaponOwned(int id, Slot slot) {
    return {In(slot, Numbered("Weap", id))};
}

IntKey Ammo(int id, Slot slot) {
    return {In(slot, Numbered("Ammo", id))};
}

FlagKey ClothOwned(int skin) {
    return {Numbered("Cloth", skin), FlagKey::Test::One};
}

FlagKey JetpackOwned(int id) {
    return {Numbered("Jetpack_", id), FlagKey::Test::One};
}

FlagKey ItemTaken(int index) {
    return {Numbered("items_id_", index), FlagKey::Test::One};
}

FlagKey GangCleared(int index) {
    return {Numbered("bandits_id_", index), FlagKey::Test::One};
}

FlagKey GarageCarGone(int index) {
    return {Numbered("garcar_id_", index)};
}

FlagKey PoliceCarGone(int index) {
    return {Numbered("polcar_id_", index), FlagKey::Test::One};
}

FlagKey EnemyTankDestroyed(int index) {
    return {Numbered("tanks_id_", index)};
}

FlagKey SecretTargetFound(int index) {
    return {Numbered("ShootAch", index)};
}

TextKey LastCash(int machine) {
    return {Numbered("LastCash", machine), "0"};
}

TextKey CashMachineBroken(int machine) {
    return {Numbered("Destroy", machine), "0"};
}

IntKey MusicTrack(int trackCount) {
    // With 4 tracks, 0 to 3 are valid and a stored 4 reads as 0. With none, `max` is -1 and every
    // value reads as 0.
    return {.name = "Mus", .max = trackCount - 1};
}

}  // namespace Corvane::save
