/*
 * Keeps the wanted level as a count of lit stars and derives from it the police caps, their weapon
 * and the room left for people and traffic. Each frame of a chase polls the officers for sight of
 * the player and lets a star go out after enough time unseen; kills gathered by `Killing` may then
 * raise the level. `Init` has to run before the first star, because rises and falls are reckoned
 * from the caps it stores.
 */
#include "population/police/PoliceManager.h"

#include <array>

#include "game/audio/AudioManager.h"
#include "game/hub/GameManager.h"
#include "platform/animation/Animator.h"

namespace Corvane {
namespace {

constexpr int kPistol = 1;
constexpr int kApc9 = 6;
constexpr int kM16 = 10;
constexpr int kChaseOverRadioLine = 4;

struct WantedLevel {
    int police;
    int cars;
    int weapon;
    int extraMetres;
    float decaySeconds;
    int killsToRise;  ///< 0: there is no higher level.
};

// The index is the number of stars. The HUD may hold four at most, since `at` throws beyond the
// last row.
constexpr std::array<WantedLevel, 5> kLevels{{
    {0, 0, kPistol, 0, 0, 1},
    {2, 0, kPistol, 0, 15, 1},
    {4, 1, kPistol, 0, 10, 2},
    {5, 1, kApc9, 3, 10, 3},
    {6, 1, kM16, 6, 10, 0},
}};

}  // namespace

void PoliceManager::Init() {
    inst = this;
    startMaxHum = GameManager::instance->maxHumans;
    startMaxVeh = GameManager::instance->maxVehicles;
}

void PoliceManager::PlusStar(int count) {
    if (stars == std::ssize(UIStars)) return;
    AudioManager::inst->SirenSound(true);
    for (int i = 0; i < count && stars < std::ssize(UIStars); ++i) {
        UIStars[stars++]->CrossFade("PlusStar", 0);
    }
    ApplyRise();
    AudioManager::inst->PoliceTalk(stars - 1);
    // Kills count afresh at each level: two stars need two more to become three, whatever was
    // counted before.
    curKill = 0;
}

void PoliceManager::MinusStar(int count, bool talk) {
    curKill = 0;
    if (stars == 0) return;
    for (int i = 0; i < count && stars > 0; ++i) UIStars.at(--stars)->CrossFade("MinusStar", 0);
    ApplyFall(talk);
}

void PoliceManager::Killing(int value) {
    killing = true;
    curKill += value;
}

void PoliceManager::OnFrame() {
    if (stars > 0) PollAndDecay();
    if (canStars) RiseByKills();
}

void PoliceManager::ApplyRise() {
    ArmPolice();
    GameManager& city = *GameManager::instance;
    if (stars == 1) {
        // A chase opens with a single officer.
        maxPolice = 1;
    } else if (stars == 2) {
        // With 40 people at the start, two stars leave 20, three leave 10 and four leave none.
        city.maxHumans -= startMaxHum / 2;
        city.maxVehicles -= startMaxVeh / 2;
    } else if (stars == 3) {
        city.maxHumans -= city.maxHumans / 2;
        city.maxVehicles = 0;
    } else if (stars == 4) {
        city.maxHumans = 0;
    }
}

void PoliceManager::ApplyFall(bool talk) {
    // A fall to one star keeps the table's two officers; only a rise to one star cuts them to one.
    ArmPolice();
    GameManager& city = *GameManager::instance;
    if (stars > 0) {
        // Undoes the rises step by step: from four stars, a start of 40 people comes back as 10,
        // 20, 40.
        city.maxHumans += startMaxHum / (stars == 1 ? 2 : 4);
        if (stars <= 2) city.maxVehicles += startMaxVeh / 2;
        return;
    }
    // Set outright, which also makes good what the integer divisions dropped: 41 people would have
    // come back as 40.
    city.maxHumans = startMaxHum;
    city.maxVehicles = startMaxVeh;
    AudioManager::inst->SirenSound(false);
    inSightEvent.Raise(nullptr);
    if (talk) AudioManager::inst->PoliceTalk(kChaseOverRadioLine);
}

void PoliceManager::ArmPolice() {
    const WantedLevel& level = kLevels.at(stars);
    maxPolice = level.police;
    maxPoliceCars = level.cars;
    hashWeapon = level.weapon;
    plusShootDis = level.extraMetres;
    t = level.decaySeconds;
}

void PoliceManager::PollAndDecay() {
    inSightEvent.Raise(&allVis);
    vision = std::find(allVis.begin(), allVis.end(), true) != allVis.end();
    // The answers hold for one frame only; a stale `true` would keep the chase alive for good.
    allVis.clear();
    // In sight, the countdown stands still, and `RiseByKills` refills it while `canStars` holds.
    if (vision) return;
    if (t <= 0) {
        MinusStar(1, true);
    } else {
        t -= Clock::Delta();
    }
}

void PoliceManager::RiseByKills() {
    // Read before the rise: a first star leaves `killing` set, so the next frame still refills the
    // countdown.
    const bool wasWanted = stars > 0;
    const WantedLevel& level = kLevels.at(stars);
    if (level.killsToRise > 0 && curKill >= level.killsToRise) PlusStar(1);
    if (wasWanted && (vision || killing)) {
        killing = false;
        t = level.decaySeconds;
    }
}

}  // namespace Corvane
