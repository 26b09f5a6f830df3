/*
 * Opens and closes the weapon panel and its pages through flags on the animator, and shows the
 * picture of the weapon in hand. Rather than wait to be told of a change, it compares the held
 * weapon's id with the last one shown in every late frame, and looks for a picture only when they
 * differ.
 */
#include "character/hud/AnimationWeapon.h"

#include "character/body/StatesManager.h"
#include "character/hud/WeaponUIButton.h"
#include "game/Layers.h"
#include "game/audio/AudioManager.h"
#include "game/profile/SaveKeys.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"
#include "services/analytics/AnalyticsEvent.h"

namespace Corvane {

void AnimationWeapon::WeaponType() {
    animator->SetBool("WT", !animator->GetBool("WT"));
    ClosePages();
}

// Reports only the first use, which a saved flag remembers; the plain overload reports nothing.
void AnimationWeapon::WeaponType(int click) {
    if (!save::kWeaponButtonUsed.Get()) {
        save::kWeaponButtonUsed.Set(true);
        AnalyticsEvent::Send(AnalyticsEvent::WEAPON_BUTTON);
    }
    WeaponType();
    if (click == 1) AudioManager::inst->Click();
}

bool AnimationWeapon::IsOpen() const {
    return animator->GetBool("WT");
}

void AnimationWeapon::SpriteWeapon(const Sprite& sprite) {
    curWeap->SetSprite(sprite);
}

void AnimationWeapon::ReInit() {
    SpriteWeapon(fist);
    // The next frame shows whatever the reset has put in his hand.
    shownWeapon = -1;
    animator->SetBool("WT", false);
    ClosePages();
    animator->Play("Idle");
}

void AnimationWeapon::OnCreate() {
    if (!curWeap) curWeap = Owner().Get<Image>();
}

void AnimationWeapon::OnLateFrame() {
    FollowHand();
}

void AnimationWeapon::FollowHand() {
    // Looked up again each frame until the player is found.
    if (!player) {
        const Ref<Object> found = FindByTag(tags::kPlayer);
        if (found) player = found->Get<StatesManager>();
        if (!player) return;
    }
    const WeaponPtr& held = player->curWeapon->w_actual;
    const int id = held ? held->id : weapon_id::kFists;
    if (id == shownWeapon) return;
    shownWeapon = id;
    SpriteWeapon(PictureOf(id));
}

const Sprite& AnimationWeapon::PictureOf(int weaponID) {
    // Hidden pages are searched too, since the weapon may change while they are shut.
    if (buttons.empty()) buttons = Owner().GetAllInChildren<WeaponUIButton>(Inactive::Include);
    for (const Ref<WeaponUIButton>& button : buttons) {
        if (button && button->weaponID == weaponID) return button->Picture();
    }
    return fist;
}

void AnimationWeapon::ClosePages() {
    for (const char* page : {"MP", "PP", "LWP", "HWP"}) animator->SetBool(page, false);
}

void AnimationWeapon::TogglePage(const char* page) {
    // Read before ClosePages clears it; otherwise a second press would open the page again instead
    // of shutting it.
    const bool wasOpen = animator->GetBool(page);
    ClosePages();
    animator->SetBool(page, !wasOpen);
    AudioManager::inst->Click();
}

}  // namespace Corvane
