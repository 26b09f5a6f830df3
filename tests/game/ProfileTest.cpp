/*
 * Checks what the player owns and what survives: stored keys, saves and mission snapshots,
 * weapons, money, messages, sprint, death, daily gifts and pickups. Most tests fill Prefs or
 * change the hero, call profile->Init to load that state as a respawn would, and compare the hero,
 * the HUD and the store. Two sets of saved values matter here, the ordinary save and the mission
 * snapshot, and the flags passed to Init decide which one is read. Timed tests add up their
 * RunSeconds calls, so each wait depends on the ones before it.
 */
#include "game/HubTest.h"
#include "game/pickups/DailyGifts.h"
#include "game/pickups/Item.h"
#include "game/profile/NewGame.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "platform/core/Calendar.h"
#include "platform/physics/SphereCollider.h"

namespace Corvane {
namespace {

class ProfileTest : public HubTest {
protected:
    // The calendar's source is global, so a date fixed by one test must not stay for the next.
    ~ProfileTest() override { Calendar::SetSource({}); }

    static void SetToday(Calendar::Date date) {
        Calendar::SetSource([date] { return Calendar::Time{std::chrono::local_days{date}}; });
    }

    // Rounds in the magazine first, then those carried outside it.
    std::pair<int, int> Rounds() { return {Pistol().curAmmo, Pistol().curCarrying}; }
};

TEST_F(ProfileTest, UnusableValuesReadAsTheirDefaults) {
    const std::tuple<const char*, save::IntKey, int, int> cases[] = {
        {"Cloth", save::kCloth, 4, 0},
        {"Graph", save::kQuality, -1, 0},
        {"Day", save::kGiftDay, 6, 1},
        {"Mus", save::MusicTrack(3), 3, 0},
        {"health", save::Health(), 0, 100},
        {"money", save::kMoney, -5, 0},
        {"M_Ammo10", save::Ammo(10, save::Slot::Snapshot), -1, 0}};
    for (const auto& [name, key, stored, expected] : cases) {
        // A valid 2 is read back first. That proves the key uses this name, so the default that
        // follows comes from rejecting the bad value and not from a key that looks elsewhere.
        Prefs::SetInt(name, 2);
        EXPECT_EQ(key.Get(), 2) << name;
        Prefs::SetInt(name, stored);
        EXPECT_EQ(key.Get(), expected) << name;
    }
}

TEST_F(ProfileTest, NewGameResetsProgressAndKeepsTheRest) {
    const auto reset = {"money",       "Weap1",      "Cloth2",   "Tank",
                        "tanks_id_99", "ShootAch14", "FirstPlay"};
    const auto kept = {"Weap0", "Cloth3", "NOAD", "items_id_0", "M_health", "TrV", "GDPR"};
    for (const auto& keys : {reset, kept}) {
        for (const char* key : keys) Prefs::SetInt(key, 1);
    }
    save::ResetForNewGame({0, 1});
    // The default of 1 makes a missing key fail: a reset has to write 0, not just remove the
    // entry.
    for (const char* key : reset) EXPECT_EQ(Prefs::GetInt(key, 1), 0) << key;
    for (const char* key : kept) EXPECT_EQ(Prefs::GetInt(key), 1) << key;
    EXPECT_EQ(Prefs::GetInt("Jetpack"), -1);
}

TEST_F(ProfileTest, SnapshotRestoresConditionAndWeaponsButNotMoney) {
    Prefs::Load({{"Weap1", 1}, {"Ammo1", 34}, {"health", 50}, {"money", 10}});
    profile->Init(true, false);
    // The store holds one total for each weapon. Loading fills the magazine first, so 34 becomes
    // 10 loaded and 24 carried.
    EXPECT_EQ(Rounds(), std::pair(10, 24));
    EXPECT_EQ(hero->Owner().Position(), kHome);
    EXPECT_FLOAT_EQ(profile->healthBar->FillAmount(), 0.125f);

    profile->MissionSave();
    hero->curHealth = 5;
    Pistol().curCarrying = 0;
    profile->TakeMoney(90);
    // Writes the damaged state to the ordinary save, after the snapshot was taken. The next Init
    // reads the snapshot and gets health 50 and all rounds back, while money stays at 10 + 90 =
    // 100. The last Init reads the ordinary save and finds health 5 and no carried rounds.
    profile->Save(false);
    profile->Init(false, true);
    EXPECT_EQ(hero->curHealth, 50);
    EXPECT_EQ(Rounds(), std::pair(10, 24));
    EXPECT_EQ(profile->money, 100);

    profile->Init(true, false);
    EXPECT_EQ(hero->curHealth, 5);
    EXPECT_EQ(Rounds(), std::pair(10, 0));
}

TEST_F(ProfileTest, AFirstWeaponComesLoadedAndLaterRoundsAreCarried) {
    // Three ways to give the same weapon. With true the number counts magazines, so 3 gives 30
    // rounds; with false it counts single rounds, so 25 stays 25.
    const std::pair<std::function<void()>, int> gifts[] = {
        {[this] { profile->TakeWeapon(Pistol().w_actual); }, 10},
        {[this] { profile->TakeWeapon(kPistol, 3, true); }, 30},
        {[this] { profile->TakeWeapon(kPistol, 25, false); }, 25}};
    for (const auto& [give, rounds] : gifts) {
        profile->Init(false, false);
        int ammo = -1;
        EXPECT_FALSE(profile->HaveWeapon(kPistol, ammo));
        give();
        EXPECT_EQ(Rounds(), std::pair(10, rounds - 10));
        give();
        // The magazine is already full, so a second gift goes entirely to the carried rounds: for
        // 30 that makes 10 and 50.
        EXPECT_EQ(Rounds(), std::pair(10, 2 * rounds - 10));
        EXPECT_TRUE(profile->HaveWeapon(kPistol, ammo));
        EXPECT_EQ(ammo, 2 * rounds);
    }
}

TEST_F(ProfileTest, MoneyCountsUpAndStaysInRange) {
    profile->Init(true, false);
    profile->TakeMoney(5000);
    RunFrames(3);
    EXPECT_EQ(profile->moneyText->GetText(), "3100");
    RunSeconds(2);
    EXPECT_EQ(profile->moneyText->GetText(), "5000");
    // No frames run before the check, so TakeMoney itself must store the amount, capped at
    // kMaxInt, without waiting for the counter on screen.
    profile->TakeMoney(save::kMaxInt);
    EXPECT_EQ(Prefs::GetInt("money"), save::kMaxInt);
    profile->money = 100;
    profile->TakeMoney(-150);
    // 100 - 150 must end at 0, and the default of -1 shows that the 0 was really written.
    EXPECT_EQ(Prefs::GetInt("money", -1), 0);
}

TEST_F(ProfileTest, BelongingsReplaceTheirCopiesUnlessThePlayerSitsInOne) {
    Prefs::Load({{"Tank", 1}, {"Jetpack", 1}});
    profile->ourCar = Empty("Car");
    profile->tankPref = Empty("Tank");
    profile->jetpacks = {Empty("Small"), Empty("Large")};
    profile->respOurCar = profile->tankPos = profile->jetPos = city->savePoints[0];
    const auto countAfterRespawn = [this](const std::string& name) {
        profile->Init(true, false);
        RunFrames();
        return std::ranges::count(Scenes::Roots(), name, &Object::Name);
    };
    // Car is listed twice so that its second respawn meets a copy from the first, and one must
    // remain. With Jetpack stored as 1 the object is called Jet_2, not by its recipe's name.
    for (const char* name : {"Car", "Car", "Tank", "Jet_2"}) EXPECT_EQ(countAfterRespawn(name), 1);

    // While the hero is a child of the old car it must survive, so the new one makes two. Once he
    // is out, the next respawn clears both.
    hero->Owner().SetParent(FindByName("Car"));
    EXPECT_EQ(countAfterRespawn("Car"), 2);
    hero->Owner().SetParent(nullptr);
    EXPECT_EQ(countAfterRespawn("Car"), 1);
}

TEST_F(ProfileTest, OnlyAForcedMessageReplacesAnother) {
    profile->TextMessage(5, "first", false);
    profile->TextMessage(5, "dropped", false);
    RunSeconds(1);
    // A forced message does not cut in at once: "first" still shows at 1.4 s, "forced" has taken
    // its place by 1.6 s, and the box is hidden by 3.2 s.
    profile->TextMessage(1, "forced", true);
    RunSeconds(0.4f);
    EXPECT_EQ(Message(), "first");
    RunSeconds(0.2f);
    EXPECT_EQ(Message(), "forced");
    RunSeconds(1.6f);
    EXPECT_EQ(Message(), "");
}

TEST_F(ProfileTest, AnEmptiedBarIsLockedUntilItIsFull) {
    Sprint& bar = profile->sprintUI;
    hero->states.isRunning = true;
    bar.sliderSp->SetValue(0);
    RunFrames();
    hero->states.isRunning = false;
    // Refilling from empty takes about 5 s, so the lock is checked at 4.8 s and again at 5.2 s.
    // The full bar then hides itself.
    RunSeconds(4.8f);
    EXPECT_FALSE(bar.canSp);
    RunSeconds(0.4f);
    EXPECT_TRUE(bar.canSp);
    EXPECT_FALSE(bar.canvasSp->Owner().IsActive());
}

TEST_F(ProfileTest, OpposedFadesBothEndEvenWhilePaused) {
    Clock::SetScale(0);
    RunFrames();
    profile->BlackScreenTransform(city->savePoints[0]);
    // Works on the same panel as the transfer just started. Neither may block the other: the hero
    // still arrives, and the panel ends hidden although the clock is stopped.
    profile->BlackPanel(false);
    RunSeconds(1.7f);
    EXPECT_EQ(hero->Owner().Position(), kHome);
    EXPECT_FALSE(profile->blackPanel->Owner().IsActive());
}

TEST_F(ProfileTest, DeathInAMissionFreezesOnceUnderThePanel) {
    Object::Create("Missions").Add<RepeatMissionManager>().missionOn = true;
    profile->Death(false);
    RunSeconds(1);
    // Comes while the first death is still playing out and must not start a second one.
    profile->Death(false);
    RunSeconds(5);
    EXPECT_EQ(profile->massiveText->Get<Text>()->GetText(), "任务\n失败");
    EXPECT_TRUE(profile->repeatPanel->IsActive());
    EXPECT_EQ(Clock::Scale(), 0);

    // Giving up then hands over to the refusal, which needs a whole hero: the mission
    // playthroughs go on from here.
    profile->StopDeath();
    EXPECT_FALSE(profile->repeatPanel->IsActive());
}

TEST_F(ProfileTest, GiftsComeOnceADayAcrossTheNewYear) {
    using namespace std::chrono;
    // Day 5 is the last gift, and a date that cannot be read must not block the offer.
    Prefs::Load({{"Day", 5}, {"LastGiftDate", std::string{"unreadable"}}});
    auto& gifts = Object::Create("Gifts").Add<DailyGifts>();
    gifts.panelGifts = Object::Create("Panel");
    for (int day = 1; day <= 5; ++day) gifts.dayGifts.push_back({.day = day, .money = day * 100});

    // The first visit pays 500 for day 5. On the same date nothing is offered, and pressing the
    // button pays nothing. On 1 January the count goes back to day 1, so 100 is added.
    for (const auto& [date, offered, money] : {std::tuple{2030y / 12 / 31, true, 500},
                                               {2030y / 12 / 31, false, 500},
                                               {2031y / 1 / 1, true, 600}}) {
        SetToday(date);
        profile->Init(true, false);
        EXPECT_EQ(gifts.panelGifts->IsActive(), offered);
        gifts.GiftBtn();
        EXPECT_EQ(profile->money, money);
    }
}

TEST_F(ProfileTest, PickupsAreTakenOnceAndKeepTheirKeys) {
    profile->Init(true, false);
    Collider& body = hero->Owner().Add<SphereCollider>();
    const auto pickups = Build([](Object& root) {
                             for (const Items kind : {Items::money, Items::health, Items::star}) {
                                 Item& pickup = root.AddChild("Pickup").Add<Item>();
                                 pickup.item = kind;
                                 pickup.valueEffect = 50;
                                 pickup.onlyOneTake = true;
                             }
                         }).GetAllInChildren<Item>();
    Collider& sensor = hero->Owner().AddChild("Sensor").Add<SphereCollider>();
    sensor.SetTrigger(true);
    // A trigger collider on the hero's child must not collect anything; only his solid body does.
    pickups[0]->OnTriggerEnter(sensor);
    EXPECT_EQ(profile->money, 0);

    // Health is full and the player is not wanted, so the health and star pickups have no use yet
    // and stay. Money is taken, and the repeated touch before the next frame must not pay again.
    for (const auto& pickup : pickups) pickup->OnTriggerEnter(body);
    pickups[0]->OnTriggerEnter(body);
    RunFrames();
    EXPECT_EQ(profile->money, 50);
    ASSERT_TRUE(!pickups[0] && pickups[1] && pickups[2]);

    hero->curHealth = 60;
    pickups[1]->OnTriggerEnter(body);
    // 60 + 50 is capped at 100. The key still ends in 1 although the first pickup is gone, so keys
    // do not shift as items are taken.
    EXPECT_EQ(hero->curHealth, 100);
    EXPECT_EQ(Prefs::GetInt("items_id_1"), 1);
    EXPECT_EQ(Prefs::GetInt("items_id_2"), 0);
}

TEST_F(ProfileTest, ASavePointRefusesAWantedPlayer) {
    profile->Init(true, false);
    profile->respawnPoints = city->savePoints;
    Collider& body = hero->Owner().Add<SphereCollider>();
    Item& savePoint = Object::Create("Save point").Add<Item>();
    savePoint.item = Items::save;
    hero->curHealth = 70;
    police->PlusStar(1);
    savePoint.OnTriggerEnter(body);
    EXPECT_EQ(Message(), "Lose your police tail to save");
    // Nothing has been saved yet, so the key reads its default of 100 and not the hero's 70.
    EXPECT_EQ(save::Health().Get(), 100);

    // Long enough for both the refusal message and the wanted level to be gone.
    RunSeconds(15.2f);
    savePoint.OnTriggerEnter(body);
    EXPECT_EQ(Message(), "保存进度");
    EXPECT_EQ(save::Health().Get(), 70);
}

}  // namespace
}  // namespace Corvane
