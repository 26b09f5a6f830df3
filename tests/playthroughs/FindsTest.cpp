/*
 * Walks the hero up to the ammunition pickups and on to two tower roofs, then checks that every
 * weapon slot but the fists is owned and that F puts on the jetpack that belongs to each roof.
 */
#include "character/jetpack/JetPackPlayer.h"
#include "game/pickups/Item.h"
#include "game/profile/PlayerManager.h"
#include "playthroughs/Playthrough.h"

namespace {

using namespace Corvane;
namespace places = content::places;

TEST_F(Playthrough, EveryWeaponAndBothJetpacksCanBeFound) {
    const auto walkUpTo = [&](Vec3 spot) {
        player.PlaceAt({spot - kForward * 2.0f});
        EXPECT_TRUE(player.HeadFor(spot, 3, 1));
        RunSeconds(0.3f);
    };
    EnterCity();
    for (const Ref<Item>& item : FindAllByType<Item>()) {
        if (item && item->item == Items::ammo) walkUpTo(item->Owner().Position());
    }
    for (const UIWeapon& slot : PlayerManager::inst->weapons) {
        EXPECT_TRUE(slot.have || slot.ID == weapon_id::kFists) << slot.ID;
    }

    for (const int id : {0, 1}) {
        // Counts from the end of the list: id 0 takes the last roof but one and id 1 the last, so
        // that they pair with packs[0] and packs[1].
        walkUpTo(std::rbegin(places::kTowerRoofs)[1 - id].position);
        Photograph(fmt::format("jetpack-on-the-roof-{}", id));
        hands.Press(Key::F);
        RunSeconds(1.2f);
        EXPECT_EQ(Hero().jetpack->currentPack, &Hero().jetpack->packs[id]);
        hands.Press(Key::F);
        RunSeconds(1.2f);
    }
}

}  // namespace
