/*
 * Tries the weapon panel, the card of the weapon in hand, the crosshair, the red flash and the
 * counts of rounds. Most input goes through the panel as a player would use it, with a key and
 * then taps, and the results are read from the widgets and from the hero's current weapon.
 */
#include "character/hud/AmmoMelee.h"
#include "character/hud/AnimationWeapon.h"
#include "character/hud/BloodScreen.h"
#include "character/hud/Crosshair.h"
#include "content/weapons/WeaponIcons.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"
#include "playthroughs/Playthrough.h"
#include "support/AnalyticsWatch.h"

namespace {

using namespace Corvane;

class WeaponHudTest : public Playthrough {
protected:
    // The tests start in the city with a pistol and 12 rounds. It has to be owned before he
    // enters.
    WeaponHudTest() {
        Own(weapon_id::kPistol, 12);
        EnterCity();
    }

    /// Opens the panel and the page, and taps the card.
    void Choose(const char* page, const char* card) {
        hands.Press(Key::Tab);
        for (const char* name : {page, card}) {
            // The name is looked up after the wait, because the page or card must be on screen by
            // then: the result is used without a check.
            RunSeconds(0.3f);
            hands.Tap(*FindOnScreen(name));
        }
        RunSeconds(0.3f);
    }

    int WeaponInHand() const { return Hero().curWeapon->w_actual->id; }
};

TEST_F(WeaponHudTest, ThePanelIsReportedOnceAndGivesOnlyWhatHeOwnsAndCanHold) {
    const AnalyticsWatch analytics;
    Choose("Pistols", "Pistol");
    EXPECT_EQ(WeaponInHand(), weapon_id::kPistol);
    Choose("Melee", "Fists");
    EXPECT_EQ(WeaponInHand(), weapon_id::kFists);
    // The panel was opened twice, but only the first time is reported.
    EXPECT_EQ(analytics.Count("weapon_button"), 1);

    RepeatMissionManager::inst->missionOn = true;
    // He does not own the revolver, so he keeps his fists. The panel closes and time runs at its
    // normal rate.
    Choose("Pistols", "Revolver");
    EXPECT_EQ(WeaponInHand(), weapon_id::kFists);
    EXPECT_FALSE(FindOnScreen("Weapon panel"));
    EXPECT_EQ(Clock::Scale(), 1) << "The shop has opened during a mission";
    RepeatMissionManager::inst->missionOn = false;

    player.PlaceAt(content::places::kHotelWall);
    RunSeconds(0.5f);
    hands.Press(Key::Q);
    ASSERT_EQ(Hero().curState, CharState::climb);
    // On a wall he owns the pistol but cannot hold it. Unlike the refusal above, this one leaves
    // the panel open.
    Choose("Pistols", "Pistol");
    EXPECT_EQ(WeaponInHand(), weapon_id::kFists);
    EXPECT_TRUE(FindOnScreen("Weapon panel"));
}

TEST_F(WeaponHudTest, TheCardShowsTheWeaponInHandHoweverItGotThere) {
    const Image& card = *FindByType<AnimationWeapon>()->curWeap;
    // The card is kept by reference, so each call sees the icon it shows at that moment.
    const auto shows = [&card](int weapon) {
        return card.GetSprite() == content::WeaponIcon(weapon);
    };
    Choose("Pistols", "Pistol");
    ASSERT_TRUE(shows(weapon_id::kPistol));

    // Climbing puts the gun away, and stepping off the wall takes it out again.
    player.PlaceAt(content::places::kHotelWall);
    RunSeconds(0.5f);
    hands.Press(Key::Q);
    ASSERT_EQ(Hero().curState, CharState::climb);
    RunSeconds(0.5f);
    Photograph("card-while-climbing");
    EXPECT_TRUE(shows(weapon_id::kFists));
    hands.Press(Key::LeftControl);
    RunSeconds(0.5f);
    ASSERT_EQ(WeaponInHand(), weapon_id::kPistol);
    EXPECT_TRUE(shows(weapon_id::kPistol));
}

TEST_F(WeaponHudTest, TheCrosshairAndTheRedFlashRelaxAndFistsShowNoRounds) {
    Crosshair& crosshair = *FindByType<Crosshair>();
    crosshair.targetSpread->value = {400, 100};
    RunFrames();
    // One frame brings both axes to about 180, the wide one down and the narrow one up. With
    // nothing more to widen it, the cross is back at its default size after six seconds.
    EXPECT_NEAR(crosshair.targetSpread->value.x, 180, 4);
    EXPECT_NEAR(crosshair.targetSpread->value.y, 180, 4);
    RunSeconds(6);
    EXPECT_NEAR(crosshair.cross->Size().x, crosshair.defaultSpread.x, 1);

    const UiGroup& flash = *FindByType<BloodScreen>()->gridBlood;
    Hero().ExplosionHit(5, Fraction::Enemy, StatesManager::ExplosFrom::Rocket, true);
    // Read with no frame run since the hit, so the flash must start within the hit itself.
    EXPECT_GT(flash.Alpha(), 0.9f);
    RunSeconds(0.35f);
    EXPECT_LT(flash.Alpha(), 0.1f);

    auto& counts = Object::Create("Counts").Add<AmmoMelee>();
    // Wired by hand to the hero and two fresh texts, before the first frame in which it could use
    // them. The texts stay in place for fists but are fully transparent.
    counts.states = Hero();
    counts.curAmmo = Object::Create("Magazine").Add<Text>();
    counts.curCar = Object::Create("Carried").Add<Text>();
    for (const int weapon : {weapon_id::kFists, weapon_id::kPistol}) {
        Hero().EquipRuntimeWeapon(weapon);
        RunFrames(2);
        for (const Ref<Text>& count : {counts.curAmmo, counts.curCar})
            EXPECT_EQ(count->GetColor().a, weapon == weapon_id::kFists ? 0 : 1);
    }
}

}  // namespace
