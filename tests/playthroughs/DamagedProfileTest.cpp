// Whatever the profile holds, the game reaches the city and the hero walks.

#include <cfloat>
#include <climits>
#include <fstream>

#include "character/body/StatesManager.h"
#include "content/scenes/Scenes.h"
#include "game/flow/SceneIndex.h"
#include "game/hub/GameManager.h"
#include "game/profile/PlayerManager.h"
#include "platform/store/Prefs.h"
#include "playthroughs/Playthrough.h"

namespace {

using namespace Corvane;
using platform::Prefs;
using namespace std::string_literals;
namespace fs = std::filesystem;

constexpr float kLongestCityLoadSeconds = 30;
constexpr float kLongestWaitSeconds = 20;

/// More than the game has.
constexpr int kWeaponIds = 16;

/// A value that no key of the game is meant to hold.
struct Junk {
    const char* what;
    std::function<void(const std::string& key)> store;
};

const std::string kLongText(100'000, 'x');
const std::string kGarbage = "\xFF\xFE\0-1e999;DROP'\"\n"s;

/// Every key that the game stores, by the type that it holds. Integers include the flags.
struct Keys {
    std::vector<std::string> integers;
    std::vector<std::string> floats;
    std::vector<std::string> texts;

    std::vector<std::string> All() const {
        std::vector<std::string> all = integers;
        all.insert(all.end(), floats.begin(), floats.end());
        all.insert(all.end(), texts.begin(), texts.end());
        return all;
    }
};

/// With the copy of the player's condition that a mission takes, which only a mission reads.
Keys GameKeys(bool withSnapshot) {
    Keys keys;
    const auto add = [&](const auto& key) {
        using Key = std::decay_t<decltype(key)>;
        if constexpr (std::is_same_v<Key, save::FloatKey>) {
            keys.floats.push_back(key.name);
        } else if constexpr (std::is_same_v<Key, save::TextKey>) {
            keys.texts.push_back(key.name);
        } else {
            keys.integers.push_back(key.name);
        }
    };
    for (const save::Slot slot : {save::Slot::Profile, save::Slot::Snapshot}) {
        if (slot == save::Slot::Snapshot && !withSnapshot) break;
        add(save::HealthMax(slot));
        add(save::Health(slot));
        add(save::Armor(slot));
        add(save::Stamina(slot));
        for (int id = 0; id < kWeaponIds; ++id) {
            add(save::WeaponOwned(id, slot));
            add(save::Ammo(id, slot));
        }
    }
    for (const auto& key : {save::kMoney, save::kCloth, save::kJetpack, save::kMissionQueue,
                            save::kSecretTargetsFound, save::kGiftDay, save::kPartnerLevel,
                            save::kVehiclesSold, save::kKills, save::kTrafficVehicles,
                            save::kTrafficPeople, save::kQuality, save::MusicTrack(1)}) {
        add(key);
    }
    for (const auto& key :
         {save::kFirstPlay, save::kTank, save::kNoAds, save::kGodMode, save::kMapButtonUsed,
          save::kWeaponButtonUsed, save::kRated, save::kPrivacyAnswered, save::kConsent}) {
        add(key);
    }
    for (const auto& key : {save::kMetresDriven, save::kSensitivity, save::kRenderDistance,
                            save::kEffectsDecibels, save::kMusicDecibels}) {
        add(key);
    }
    add(save::kLastGiftDate);
    add(save::kRatePromptDay);
    for (int i = 0; i < save::kSkinCount; ++i) add(save::ClothOwned(i));
    for (int i = 0; i < save::kJetpackCount; ++i) add(save::JetpackOwned(i));
    for (int i = 0; i < save::kCashMachineCount; ++i) {
        add(save::LastCash(i));
        add(save::CashMachineBroken(i));
    }
    for (int i = 0; i < save::kSecretTargetCount; ++i) add(save::SecretTargetFound(i));
    // The world's one-time flags differ only in their number.
    for (int i = 0; i < 2; ++i) {
        add(save::ItemTaken(i));
        add(save::GangCleared(i));
        add(save::GarageCarGone(i));
        add(save::PoliceCarGone(i));
        add(save::EnemyTankDestroyed(i));
    }
    return keys;
}

template <class T>
Junk Storing(const char* what, T value) {
    return {what, [value](const std::string& key) {
                if constexpr (std::is_same_v<T, int>) Prefs::SetInt(key, value);
                if constexpr (std::is_same_v<T, float>) Prefs::SetFloat(key, value);
                if constexpr (std::is_same_v<T, std::string>) Prefs::SetText(key, value);
            }};
}

/// Values of the key's own type that lie at the ends of what it can hold.
const Junk kIntegerExtremes[] = {Storing("the largest integer", INT_MAX),
                                 Storing("the least integer", INT_MIN)};
const Junk kFloatExtremes[] = {Storing("the largest float", FLT_MAX),
                               Storing("the least float", -FLT_MAX),
                               Storing("the tiniest float", FLT_TRUE_MIN)};
const Junk kTextExtremes[] = {Storing("a long text", kLongText), Storing("garbage", kGarbage),
                              Storing("a huge number", "99999999999999999999"s),
                              Storing("a negative number", "-9223372036854775809"s)};

class DamagedProfile : public Playthrough {
protected:
    /// From the city's loading on, as the player who closes whatever greets him and walks.
    void ReachTheCityAndWalk(const std::string& what) {
        SCOPED_TRACE(what);
        content::StartGame(scene_index::kCity);
        ASSERT_TRUE(RunUntil([] { return PlayerManager::inst && PlayerManager::inst->player; },
                             kLongestCityLoadSeconds));
        const Vec3 start = player.Position();
        // Enter closes whatever greets him, and then he walks on.
        const bool walked = RunUntil(
            [&] {
                hands.Press(Key::Enter);
                hands.Hold(Key::W);
                RunSeconds(0.5f);
                hands.Lift(Key::W);
                return glm::distance(start, player.Position()) > 1;
            },
            kLongestWaitSeconds);
        const Vec3 end = player.Position();
        ASSERT_TRUE(std::isfinite(end.x) && std::isfinite(end.y) && std::isfinite(end.z));
        EXPECT_TRUE(walked) << "the hero did not walk";
        EXPECT_GE(end.y, start.y - 1) << "the hero fell";
        EXPECT_GE(PlayerManager::inst->money, 0);
    }

    /// A fresh start on a profile that holds only what `fill` stored.
    void Restart(const std::function<void()>& fill) {
        options.dataFolder.clear();
        Relaunch();
        fill();
    }
};

TEST_F(DamagedProfile, EveryKeyAtOnceHoldingEachJunkStillPlays) {
    const std::vector<std::string> keys = GameKeys(true).All();
    for (const auto junks :
         {std::span<const Junk>{kIntegerExtremes}, std::span<const Junk>{kFloatExtremes},
          std::span<const Junk>{kTextExtremes}}) {
        for (const Junk& junk : junks) {
            Restart([&] {
                for (const std::string& key : keys) junk.store(key);
            });
            ReachTheCityAndWalk(junk.what);
        }
    }
}

// A value of another type reads as the default, so in turn only those of the key's own type can
// lead the game astray.
TEST_F(DamagedProfile, EachKeyInTurnAtEachOfItsExtremesStillPlays) {
#ifdef __SANITIZE_ADDRESS__
    // A city load for each key and extreme: the release build proves it, and the sanitizers meet
    // the same store code with every key at once.
    GTEST_SKIP() << "left to the release build";
#endif
    const Keys keys = GameKeys(false);
    const std::pair<const std::vector<std::string>&, std::span<const Junk>> kinds[] = {
        {keys.integers, kIntegerExtremes},
        {keys.floats, kFloatExtremes},
        {keys.texts, kTextExtremes}};
    for (const auto& [names, junks] : kinds) {
        for (const std::string& key : names) {
            for (const Junk& junk : junks) {
                Restart([&] { junk.store(key); });
                ReachTheCityAndWalk(fmt::format("{} holding {}", key, junk.what));
                if (HasFatalFailure()) return;
            }
        }
    }
}

TEST_F(DamagedProfile, AFileCutShortOrOverwrittenStillPlays) {
    const std::pair<const char*, std::function<void(const fs::path&)>> damages[] = {
        {"cut short", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 3); }},
        {"overwritten",
         [](const fs::path& file) {
             std::fstream{file, std::ios::in | std::ios::out | std::ios::binary}.seekp(0)
                 << std::string(3000, '\x5A');
         }},
    };
    for (const auto& [what, damage] : damages) {
        EnterCity();
        hands.Press(Key::Escape);  // The pause menu saves.
        RunSeconds(0.5f);
        host.reset();
        for (const char* part : {"profile.sqlite", "profile.sqlite-wal"}) {
            if (fs::exists(dataFolder.Path() / part)) damage(dataFolder.Path() / part);
        }
        Relaunch();
        ReachTheCityAndWalk(what);
    }
}

}  // namespace
