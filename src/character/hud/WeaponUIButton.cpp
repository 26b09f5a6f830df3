#include "character/hud/WeaponUIButton.h"

#include "character/body/StatesManager.h"
#include "character/hud/AnimationWeapon.h"
#include "game/audio/AudioManager.h"
#include "game/menus/GameMenu.h"
#include "game/profile/PlayerManager.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/shop/GunShop.h"

namespace Corvane {

void WeaponUIButton::Click() {
    int ammo = 0;
    if (PlayerManager::inst->HaveWeapon(weaponID, ammo) || weaponID == weapon_id::kFists) {
        Equip();
    } else {
        OfferInShop();
    }
}

/// Not at its start: a purchase presses the button even if its page has never been shown.
void WeaponUIButton::OnCreate() {
    player = FindByTag(tags::kPlayer)->Get<StatesManager>();
    animWeapon = Owner().GetInParents<AnimationWeapon>();
    sprite = Owner().Get<Image>()->GetSprite();
}

void WeaponUIButton::Equip() {
    if (player->states.isFlying || player->states.harpooned || player->states.isClimbing) return;
    player->EquipRuntimeWeapon(weaponID);
    // A purchase presses the button with the panel closed, and it stays closed.
    if (animWeapon->IsOpen()) animWeapon->WeaponType(0);
    animWeapon->SpriteWeapon(sprite);
    if (weaponID == weapon_id::kFists) {
        AudioManager::inst->Click();
    } else {
        AudioManager::inst->WeaponClick();
    }
}

void WeaponUIButton::OfferInShop() {
    if (animWeapon->IsOpen()) animWeapon->WeaponType(0);
    if (RepeatMissionManager::IsMissionOn()) return;
    FindByType<GameMenu>()->MenuUp();
    if (const auto shop = FindByType<GunShop>(Inactive::Include)) shop->OnOffGunShop(true);
    if (firstBtn) firstBtn->Press();
    if (shopBtn) shopBtn->Press();
}

}  // namespace Corvane
